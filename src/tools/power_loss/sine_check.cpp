#include "tools/power_loss/sine_check.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"

namespace kelmora::power_loss {

namespace {
QString plainText(double x) {
    return QString::fromStdString(plain(x));
}
} // namespace

std::optional<QString> CheckSineEntries(const SineEntries& e, const models::LossFit& fit) {
    const double fHz = Val(e.frequencyKHz) * 1000;
    const double fMin = fit.bands[0].startHz;
    const double fMax = fit.freqMaxHz;
    if (!(fHz >= fMin && fHz <= fMax))
        return QStringLiteral("Please enter a frequency greater than") + plainText(fMin / 1000) +
               QStringLiteral(" kHz, and less than") + plainText(fMax / 1000) +
               QStringLiteral(" kHz.");
    if (e.acFluxMT.isEmpty())
        return QStringLiteral("Please enter a value for the AC flux.");
    if (e.dcFluxMT.isEmpty())
        return QStringLiteral("Please enter a value for the DC flux.");
    const double limit = 1000 * fit.bsatLimitT;
    const double ac = Val(e.acFluxMT);
    const double dc = Val(e.dcFluxMT);
    if (dc < -limit || dc > limit)
        return QStringLiteral("DCFlux cannot be greater than the saturation") + plainText(limit) +
               QStringLiteral(", or less than - saturation.");
    if (!(ac > 0))
        return QStringLiteral("ACFlux cannot be less than zero.");
    if (ac + dc > limit)
        return QStringLiteral("DCFlux + ACFlux cannot be greater than the saturation") +
               plainText(limit) + QStringLiteral(".");
    return std::nullopt;
}

} // namespace kelmora::power_loss
