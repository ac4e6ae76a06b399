#include "tools/power_loss/sine_check.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"

#include <functional>

namespace kelmora::power_loss {

namespace {

QString plainText(double x) {
    return QString::fromStdString(plain(x));
}

// The frequency within the grade's fit range.
std::optional<QString> frequencyCheck(double fKHz, const models::LossFit& fit) {
    const double fHz = fKHz * 1000;
    const double fMin = fit.bands[0].startHz;
    const double fMax = fit.freqMaxHz;
    if (fHz >= fMin && fHz <= fMax)
        return std::nullopt;
    return QStringLiteral("Please enter a frequency greater than") + plainText(fMin / 1000) +
           QStringLiteral(" kHz, and less than") + plainText(fMax / 1000) + QStringLiteral(" kHz.");
}

// The DC and AC flux densities within the grade's saturation limit. The AC
// flux is read once the DC rule has passed: a number beyond a double in its
// box never hides the DC flux's message.
std::optional<QString> fluxCheck(const std::function<double()>& readAc, double dc,
                                 const models::LossFit& fit) {
    const double limit = 1000 * fit.bsatLimitT;
    if (dc < -limit || dc > limit)
        return QStringLiteral("DCFlux cannot be greater than the saturation") + plainText(limit) +
               QStringLiteral(", or less than - saturation.");
    const double ac = readAc();
    if (!(ac > 0))
        return QStringLiteral("ACFlux cannot be less than zero.");
    if (ac + dc > limit)
        return QStringLiteral("DCFlux + ACFlux cannot be greater than the saturation") +
               plainText(limit) + QStringLiteral(".");
    return std::nullopt;
}

} // namespace

std::optional<QString> CheckSineEntries(const SineEntries& e, const models::LossFit& fit) {
    if (auto message = frequencyCheck(Val(e.frequencyKHz), fit))
        return message;
    if (e.acFluxMT.isEmpty())
        return QStringLiteral("Please enter a value for the AC flux.");
    if (e.dcFluxMT.isEmpty())
        return QStringLiteral("Please enter a value for the DC flux.");
    return fluxCheck([&e] { return Val(e.acFluxMT); }, Val(e.dcFluxMT), fit);
}

std::optional<QString> CheckSineValues(double fKHz, double acMT, double dcMT,
                                       const models::LossFit& fit) {
    if (auto message = frequencyCheck(fKHz, fit))
        return message;
    return fluxCheck([acMT] { return acMT; }, dcMT, fit);
}

} // namespace kelmora::power_loss
