#include "tools/inductance_factor/al_display.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"
#include "common/numbers/numeric_error.h"
#include "tools/inductance_factor/al_box_rules.h"

#include <cmath>

namespace kelmora::inductance_factor {

std::string TurnsText(double N) {
    double whole = std::nearbyint(N);
    if (whole == 0)
        whole = 0; // no "-0"
    return Format(whole, "###0");
}

std::string Significant3(double x) {
    return FormatSignificant(x, 3);
}

std::string BpeakText(const ALCoreData& d) {
    return d.Bpeak > kSaturationBpeakMt ? "Satur." : Significant3(d.Bpeak);
}

std::string BbiasText(const ALCoreData& d) {
    return d.Bbias > kSaturationBbiasT ? "Satur." : Significant3(1000 * d.Bbias);
}

std::vector<std::string> ChainTexts(const ALCoreData& d, const char* gapMask) {
    std::vector<std::string> texts{
        Significant3(d.le),   Significant3(d.Ae),    Significant3(d.Ve),   Significant3(d.C1),
        Significant3(d.Amin), Significant3(d.mue),   Significant3(d.AL),   Significant3(d.L / 1000),
        TurnsText(d.N),       Significant3(d.Vrms),  Significant3(d.freq), BpeakText(d),
        Significant3(d.Idc),  Significant3(d.Hbias), BbiasText(d),         Significant3(d.mui)};
    if (d.gapped) {
        texts.push_back(Format(1000 * d.lg, gapMask));
        texts.push_back(Format(1000 * d.parGap, "###0.0"));
    }
    return texts;
}

void RequireShowable(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        if (t.size() > kWidestValueText)
            throw NumericError("a value is too long for its box: " + t.substr(0, 20));
}

double TakenShowable(const BoxRule& rule, double typed, const char* mask) {
    const double v = Taken(rule, typed);
    RequireShowable({mask ? Format(v, mask) : Significant3(v)});
    return v;
}

} // namespace kelmora::inductance_factor
