#include "tools/inductor/size_design.h"

#include "common/numbers/gapped_core.h"

namespace kelmora::inductor {

namespace {

enum class Fit { Wire, NoWire, TooThick };

DesignOutcome stopped(DesignStop stop, int status, std::string message, int passes) {
    return {status, stop, std::move(message), passes};
}

/// The fringing factor and µe of the present gap; a failing routine leaves
/// them as they were.
void muAtGap(ChokeDesign& d) {
    if (CalcFringeFactor(d.totalGap, d.coreAe, d.legLength, d.gapPosition, d.gapMode, d.faceCount,
                         d.fringeFactor) == 0)
        CalcMuEff(d.mui, d.totalGap, d.fringeFactor, d.coreLe, d.mue);
}

/// Permeability and gap of the size at Bs (T): without a ground gap the
/// parasitic gap alone; with one the gap for the largest allowed permeability,
/// never below the parasitic gap.
void permeabilityAndGap(ChokeDesign& d, double bs) {
    if (d.gapMode == 0) {
        d.totalGap = d.parasiticGap();
        muAtGap(d);
        return;
    }
    d.mue = CalcMaxPermeability(d, bs);
    CalcGapLength(d.mue, d.mui, d.coreLe, d.coreAe, d.legLength, d.gapPosition, d.gapMode,
                  d.faceCount, d.totalGap, d.fringeFactor);
    if (d.parasiticGap() > d.totalGap) {
        d.totalGap = d.parasiticGap();
        muAtGap(d);
    }
}

/// AL, turns, the wires and the winding of the size read last.
Fit designSize(ChokeDesign& d, std::span<const Wire> wires, std::string& message) {
    d.alValue = CalcAL(d.gappable ? d.mue : d.mui, d.coreAe, d.coreLe);
    d.minWireDiam = CalcMinWireDiam(d);
    CalcTurns(d);
    const SizeRow& g = d.geometry;
    if (d.ring())
        d.maxWireDiam = d.windingType == 0
                            ? ToroidSingleLayerDiam(d, g.id)
                            : ToroidFullWoundDiam(d, d.windHeight, d.fillFactor, g.id);
    else
        d.maxWireDiam = CoilFormerWireDiam(d, d.fillFactor, g.bcf);
    if (!(d.maxWireDiam > d.minWireDiam))
        return Fit::NoWire;
    const WireChoice choice = SelectWire(wires, d.maxWireDiam, d.minWireDiam);
    if (!wires.empty()) {
        d.wireOuter = choice.wire.dout;
        d.wireCopper = choice.wire.dcu;
    }
    if (choice.walk == WireWalk::TooThickAll) {
        message = WireTooThickMessage(choice.wire);
        return Fit::TooThick;
    }
    if (choice.walk == WireWalk::NoneFits)
        return Fit::NoWire;
    int built = 0;
    if (!d.ring())
        built = WindingLengthCoilFormer(d, d.fillFactor, g.a, g.b, g.r, g.bcf);
    else if (d.windingType == 0)
        built = WindingLengthToroidSingle(d, g.od, g.id, g.h);
    else
        built = WindingLengthToroidFull(d, d.fillFactor, g.od, g.id, g.h);
    if (built != 0)
        return Fit::NoWire;
    CalcWindingTemp(d);
    return Fit::Wire;
}

/// The volume stage of a search without a ground gap: the first size whose
/// Veff holds the required volume becomes the minimum size. A failing gap
/// routine ends the stage at that size.
void volumeStage(ChokeDesign& d, double bs) {
    if (d.gappable)
        d.totalGap = d.parasiticGap();
    while (!d.sizes.eof()) {
        ReadChokeSizeRecord(d);
        double mu = d.mui;
        if (d.gappable) {
            if (CalcFringeFactor(d.totalGap, d.coreAe, d.legLength, d.gapPosition, d.gapMode,
                                 d.faceCount, d.fringeFactor) != 0 ||
                CalcMuEff(d.mui, d.totalGap, d.fringeFactor, d.coreLe, d.mue) != 0)
                return;
            mu = d.mue;
        }
        d.reqVolume = CalcRequiredVolume(d, mu, bs);
        if (d.coreVe >= d.reqVolume) {
            d.minSizeName = d.sizeName;
            d.sizeIndex = 0;
            return;
        }
        d.sizes.moveNext();
    }
}

bool accepted(const ChokeDesign& d) {
    return !d.runaway && d.tempOper < d.tmax && d.rdc < d.rdcMax;
}

} // namespace

std::string EndOfTableMessage(const std::string& sizeName) {
    return "larger core size than " + sizeName + " not available";
}

std::string NoSolutionMessage() {
    return "There is no solution for this core size\rChoose a larger or free (not fixed) core "
           "size";
}

std::string RunawayMessage() {
    return "The winding of this core size heats up without limit (thermal runaway)\rChoose a "
           "larger or free (not fixed) core size";
}

bool ReadChokeSizeRecord(ChokeDesign& d) {
    if (d.sizes.eof())
        return false;
    const SizeRow& row = d.sizes.current();
    d.sizeName = row.name;
    d.coreLe = row.le;
    d.coreAe = row.ae;
    d.coreAmin = row.amin;
    d.coreVe = row.ve;
    d.legLength = row.leg;
    d.datasheetName = row.datasheetFile;
    d.windHeight = d.ring() ? row.id / 4 : row.hw;
    d.geometry = row;
    return true;
}

DesignOutcome SearchCoreSize(ChokeDesign& d, std::span<const Wire> wires) {
    double t = d.tamb;
    for (int passes = 1;; ++passes) {
        d.minSizeName.clear();
        d.sizes.moveFirst();
        const double bs = Finite(BsatAtTemp(d, t) / 1e3);
        if (d.gapMode == 0)
            volumeStage(d, bs);
        for (;;) {
            if (!ReadChokeSizeRecord(d))
                return stopped(DesignStop::EndOfTable, -1, EndOfTableMessage(d.sizeName), passes);
            if (d.gapMode != 0) {
                // The smallest gapped size is the first whose largest allowed
                // permeability exceeds 50.
                d.mue = 0;
                while (d.mue <= kLeastGappedMue) {
                    d.mue = CalcMaxPermeability(d, bs);
                    if (d.mue <= kLeastGappedMue) {
                        d.sizes.moveNext();
                        if (!ReadChokeSizeRecord(d))
                            return stopped(DesignStop::EndOfTable, -1,
                                           EndOfTableMessage(d.sizeName), passes);
                    }
                }
            }
            permeabilityAndGap(d, bs);
            if (d.gapMode != 0 && d.mue > kLeastGappedMue && d.minSizeName.empty()) {
                d.minSizeName = d.sizeName;
                d.sizeIndex = 0;
            }
            std::string message;
            const Fit fit = designSize(d, wires, message);
            if (fit == Fit::TooThick)
                return stopped(DesignStop::WireTooThick, 0, message, passes);
            if (fit == Fit::Wire && accepted(d))
                break;
            d.sizes.moveNext();
            ++d.sizeIndex;
        }
        // A size list must start somewhere: when no size met the magnetic
        // limit before the accepted one (a gap routine failed on every size),
        // the list starts at the designed size.
        if (d.minSizeName.empty()) {
            d.minSizeName = d.sizeName;
            d.sizeIndex = 0;
        }
        if (d.tempOper > t) {
            t = d.tempOper;
            continue;
        }
        return {CalcBbias(d), DesignStop::None, {}, passes};
    }
}

DesignOutcome DesignFixedSize(ChokeDesign& d, std::span<const Wire> wires) {
    double t = d.tamb;
    for (int passes = 1;; ++passes) {
        const double bs = Finite(BsatAtTemp(d, t) / 1e3);
        if (!ReadChokeSizeRecord(d))
            return stopped(DesignStop::EndOfTable, -1, EndOfTableMessage(d.sizeName), passes);
        permeabilityAndGap(d, bs);
        std::string message;
        const Fit fit = designSize(d, wires, message);
        if (fit == Fit::TooThick)
            return stopped(DesignStop::WireTooThick, 0, message, passes);
        if (fit == Fit::NoWire)
            return stopped(DesignStop::NoSolution, 0, NoSolutionMessage(), passes);
        if (d.runaway)
            return stopped(DesignStop::Runaway, 0, RunawayMessage(), passes);
        if (d.tempOper > t) {
            t = d.tempOper;
            continue;
        }
        return {CalcBbias(d), DesignStop::None, {}, passes};
    }
}

} // namespace kelmora::inductor
