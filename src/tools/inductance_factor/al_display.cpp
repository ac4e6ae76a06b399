/*
 * Builds the texts that the inductance factor value boxes show: three significant digits, whole
 * turns or a gap mask, and "Satur." for flux densities above their limits. ChainTexts passes each
 * text through InBox.
 */
#include "tools/inductance_factor/al_display.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"
#include "common/numbers/number_in_width.h"
#include "tools/inductance_factor/al_units.h"

#include <cmath>

namespace kelmora::inductance_factor {

std::string InBox(std::string_view text) {
    return NumberInWidth(text, kValueBoxCharacters);
}

std::string TurnsText(double N) {
    // Under the default rounding mode, nearbyint sends halves to even: 2.5 gives 2 and 3.5 gives
    // 4.
    double whole = std::nearbyint(N);
    if (whole == 0)
        whole = 0; // no "-0"
    return Format(whole, "###0");
}

std::string Significant3(double x) {
    return FormatSignificant(x, 3);
}

std::string BpeakText(const ALCoreData& d) {
    // The test is strictly greater: exactly 400 mT still shows as a number.
    return d.Bpeak > kSaturationBpeakMt ? "Satur." : Significant3(d.Bpeak);
}

std::string BbiasText(const ALCoreData& d) {
    // The limit is compared in tesla, and the text is shown in millitesla.
    return d.Bbias > kSaturationBbiasT ? "Satur."
                                       : Significant3(ToBox(BoxUnit::MilliteslaOfTesla, d.Bbias));
}

std::string GapText(const ALCoreData& d, const char* mask) {
    return Format(ToBox(BoxUnit::MicrometreOfMillimetre, d.lg), mask);
}

std::string ParasiticGapText(const ALCoreData& d) {
    return Format(ToBox(BoxUnit::MicrometreOfMillimetre, d.parGap), "###0.0");
}

std::vector<std::string> ChainTexts(const ALCoreData& d, const char* gapMask) {
    std::vector<std::string> texts{
        Significant3(d.le),   Significant3(d.Ae),
        Significant3(d.Ve),   Significant3(d.C1),
        Significant3(d.Amin), Significant3(d.mue),
        Significant3(d.AL),   Significant3(ToBox(BoxUnit::MicrohenryOfNanohenry, d.L)),
        TurnsText(d.N),       Significant3(d.Vrms),
        Significant3(d.freq), BpeakText(d),
        Significant3(d.Idc),  Significant3(d.Hbias),
        BbiasText(d),         Significant3(d.mui)};
    // A closed core gets no gap texts, so its list holds 16 entries and a gapped core's list holds
    // 18.
    if (d.gapped) {
        texts.push_back(GapText(d, gapMask));
        texts.push_back(ParasiticGapText(d));
    }
    for (std::string& t : texts)
        t = InBox(t);
    return texts;
}

std::vector<std::string> WidestBoxTexts() {
    // The samples for RoomOfColumn are twelve eights, a minus sign with eleven eights, and a small
    // fraction.
    std::string negative(kValueBoxCharacters, '8');
    negative.front() = '-';
    return RoomOfColumn({std::string(kValueBoxCharacters, '8'), negative, "0.0000000888"}).texts;
}

} // namespace kelmora::inductance_factor
