// Guards the checks of a sine graph: their order, their exact messages with
// the grade's limits, the bounds that pass, a frequency less than half a
// hertz outside the range, which must be refused so that every accepted
// frequency has a loss band, and a number beyond a double read only where
// the checks reach its box, so that it never hides a message before it.
#include "qstring_printer.h"
#include "tools/power_loss/sine_check.h"

#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

namespace kelmora::power_loss {
namespace {

models::LossFit grade() {
    models::LossFit fit;
    fit.bands[0].startHz = 25000;
    fit.bands[1].startHz = 100000;
    fit.bands[2].startHz = 300000;
    fit.freqMaxHz = 500000;
    fit.bsatLimitT = 0.4;
    return fit;
}

TEST(CheckSineEntries, MessagesInOrder) {
    const QString range =
        QStringLiteral("Please enter a frequency greater than 25 kHz, and less than 500 kHz.");
    struct Case {
        SineEntries entries;
        QString message; // empty: passes
    };
    const Case cases[] = {
        {{"100", "100", "0"}, ""},
        {{"25", "100", "0"}, ""},
        {{"500", "100", "0"}, ""},
        {{"24.9", "100", "0"}, range},
        {{"", "", ""}, range},
        {{"500.1", "", ""}, range},
        // Within half a hertz of the range: rounds into it, but has no band.
        {{"24.9996", "100", "0"}, range},
        {{"500.0004", "100", "0"}, range},
        {{"1e300", "100", "0"}, range},
        {{"100", "", "0"}, "Please enter a value for the AC flux."},
        {{"100", "100", ""}, "Please enter a value for the DC flux."},
        {{"100", "", ""}, "Please enter a value for the AC flux."},
        {{"100", "1", "400.5"},
         "DCFlux cannot be greater than the saturation 400, or less than - saturation."},
        {{"100", "1", "-401"},
         "DCFlux cannot be greater than the saturation 400, or less than - saturation."},
        {{"100", "0", "0"}, "ACFlux cannot be less than zero."},
        {{"100", "mT", "0"}, "ACFlux cannot be less than zero."},
        {{"100", "-5", "0"}, "ACFlux cannot be less than zero."},
        {{"100", "1", "400"}, "DCFlux + ACFlux cannot be greater than the saturation 400."},
        {{"100", "0.0001", "400"}, "DCFlux + ACFlux cannot be greater than the saturation 400."},
        {{"100", "399", "-400"}, ""},
    };
    for (const Case& c : cases) {
        const auto message = CheckSineEntries(c.entries, grade());
        EXPECT_EQ(message.value_or(QString()), c.message)
            << c.entries.frequencyKHz.toStdString() << " " << c.entries.acFluxMT.toStdString()
            << " " << c.entries.dcFluxMT.toStdString();
    }
}

// A rule broken before the box that holds a number beyond a double gives its
// message; where the checks reach that box first, the numeric error, which
// the window shows as the calculation error.
TEST(CheckSineEntries, ANumberBeyondADoubleIsReadWhereItsCheckIsReached) {
    const QString range =
        QStringLiteral("Please enter a frequency greater than 25 kHz, and less than 500 kHz.");
    const QString dc = QStringLiteral(
        "DCFlux cannot be greater than the saturation 400, or less than - saturation.");
    for (const QString& beyond : {QStringLiteral("1e309"), QStringLiteral("-1e309")}) {
        struct Case {
            SineEntries entries;
            QString message; // empty: the numeric error
        };
        const Case cases[] = {
            {{"24", beyond, "0"}, range},
            {{"24", "100", beyond}, range},
            {{"100", "", beyond}, "Please enter a value for the AC flux."},
            {{"100", beyond, ""}, "Please enter a value for the DC flux."},
            {{"100", beyond, "401"}, dc},
            {{"100", beyond, "-401"}, dc},
            {{beyond, "100", "0"}, ""},
            {{"100", "100", beyond}, ""},
            {{"100", beyond, "0"}, ""},
        };
        for (const Case& c : cases) {
            const std::string what = c.entries.frequencyKHz.toStdString() + " " +
                                     c.entries.acFluxMT.toStdString() + " " +
                                     c.entries.dcFluxMT.toStdString();
            if (c.message.isEmpty()) {
                EXPECT_THROW(CheckSineEntries(c.entries, grade()), NumericError) << what;
                continue;
            }
            try {
                EXPECT_EQ(CheckSineEntries(c.entries, grade()).value_or(QString()), c.message)
                    << what;
            } catch (const NumericError&) {
                ADD_FAILURE() << what << ": the numeric error";
            }
        }
    }
}

TEST(CheckSineEntries, EveryAcceptedFrequencyHasABand) {
    for (double f : {24.9996, 24.9999999, 25.0, 250.0, 500.0, 500.0004}) {
        const QString text = QString::number(f, 'g', 12);
        const bool passed = !CheckSineEntries({text, "10", "0"}, grade());
        EXPECT_EQ(passed, models::SelectLossBand(f * 1000, grade()).has_value()) << f;
    }
}

} // namespace
} // namespace kelmora::power_loss
