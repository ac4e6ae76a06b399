#pragma once
// What the flyback design computes from: the numbers of the wizard's entries
// (each the leading number of its box, 0 for an empty one, exactly as typed:
// the design rounds where its laws do), the chosen grade and the core.

#include "models/loss_band.h"

#include <array>
#include <string>

namespace kelmora::flyback {

/// The wizard's entries as numbers.
struct FlybackInputs {
    double fKHz = 0;     ///< operating frequency, kHz
    double vi = 0;       ///< input voltage, V
    double vo = 0;       ///< output voltage, V
    double vodrop = 0;   ///< output-side drop (diode and filter), added to Vo, V
    double vidrop = 0;   ///< input-side drop (primary and switch), taken from Vi, V
    double duty = 0;     ///< duty factor of the primary
    double tAmb = 0;     ///< ambient temperature, °C
    double dTMax = 0;    ///< allowed temperature rise, K
    double creepage = 0; ///< creepage path length, mm

    bool fullyWound = true; ///< "Fully wound", else "IEC 2"
    bool foil = false;      ///< foil secondary, else wire
    int sections = 1;       ///< 1 "Simple", 2 "Split / sandwiched"

    double flux = 0;       ///< peak flux density chosen for the turns, mT
    double interleave = 0; ///< interleaving thickness, mm
    double screen = 0;     ///< screen thickness, mm

    double n1 = 0; ///< primary turns as written
    double primLayers = 0;
    double primStrands = 0;
    double n2 = 0; ///< secondary turns as shown
    double secLayers = 0;
    double secStrands = 0;

    bool supply = false; ///< internal supply required
    double supplyV = 0;  ///< minimum supply voltage, V
    double supplyLayers = 0;
    bool outputs = false;            ///< auxiliary outputs required
    int outputCount = 0;             ///< 0 to 3
    std::array<double, 3> outputV{}; ///< V
    double outputLayers = 0;

    double primWire = 0;   ///< chosen primary copper diameter, mm
    double secWire = 0;    ///< chosen secondary copper diameter, mm
    double foilT = 0;      ///< foil thickness, mm
    double supplyWire = 0; ///< mm
    double auxWire = 0;    ///< mm
    double airgap = 0;     ///< chosen air gap, mm
};

/// The seven core values, from the chosen size row or the custom boxes.
struct CoreValues {
    double ve = 0;  ///< effective volume, mm³
    double ae = 0;  ///< effective area, mm²
    double acp = 0; ///< minimum (centre-pole) area, mm²
    double bcf = 0; ///< coil-former breadth, mm
    double hw = 0;  ///< winding height, mm
    double lav = 0; ///< average turn length, mm
    double bl = 0;  ///< centre-pole leg length, mm
};

/// The chosen grade.
struct GradeData {
    std::string name;
    double muInitial = 0;
    models::LossFit fit; ///< its bands (FreqMin is the first band's start), FreqMax, BsatLimit

    double freqMinHz() const { return fit.bands[0].startHz; }
    double bsatLimitMt() const { return 1000 * fit.bsatLimitT; }
};

} // namespace kelmora::flyback
