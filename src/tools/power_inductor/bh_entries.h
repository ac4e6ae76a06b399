#pragma once
// What a power inductor entry file holds of the window: the list positions,
// the temperature and core options, the box texts, the "fix" boxes, the tab,
// the titles of the stored-graph frame and the stored comparison curve.

#include "tools/power_inductor/chart_data.h"
#include "tools/power_inductor/value_boxes.h"

#include <QString>

#include <array>

namespace kelmora::power_inductor {

enum class Temperature { C25, C100, C140 };
enum class CoreSource { Catalogue, UserDefined };

/// The titles Label1(0..7) of the stored-graph frame that the file keeps.
inline constexpr int kSavedCaptions = 8;

struct BHEntries {
    int shape = 0; ///< position in the shape list (-1 none)
    int size = 0;  ///< position in the size list of that shape
    int grade = 0; ///< position in the grade list of that size, temperature and core source
    Temperature temperature = Temperature::C25;
    CoreSource source = CoreSource::Catalogue;
    std::array<QString, kBoxCount> texts; ///< in Box order, without the record's padding
    bool fixPermeability = true;          ///< modfixper2
    bool enableGap = false;               ///< modenbgap2
    bool fixInductance = false;           ///< modfixind2
    std::array<QString, kSavedCaptions> captions;
    int tab = 0;
    StoredCurve stored;

    bool operator==(const BHEntries&) const = default;
};

} // namespace kelmora::power_inductor
