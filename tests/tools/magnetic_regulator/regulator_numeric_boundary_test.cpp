// Guards the regulator's window state against extreme typed values: each input
// box of the worked example typed with the sweep's texts, then the other ring
// chosen, the print-out and Save then Open: an edit the laws cannot show
// throws NumericError (the window's boundary shows its message) with the state
// as it was, and no box, tool tip, warning, grid cell or printed line shows a
// NaN or an infinity.
#include "common/numbers/numeric_error.h"
#include "non_finite_text.h"
#include "regulator_fixture.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_report.h"
#include "tools/magnetic_regulator/regulator_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelmora::regulator {
namespace {

using kelmora::test::ShowsNonFinite;

RegulatorState Loaded() {
    RegulatorState s;
    s.Load(
        {{"T10", test::ExampleRing()}, {"T20", RingDataFromMillimetres(50, 32, 1600, 20, 12, 8)}});
    return s;
}

void TypeExample(RegulatorState& s) {
    s.Type(Box::Voltage, "20");
    s.Type(Box::VoltageOut, "5");
    s.Type(Box::Current, "2");
    s.Type(Box::Freq, "100");
    s.Type(Box::Duty, "0.45");
}

std::string NonFiniteShown(const RegulatorState& s) {
    for (int i = 0; i < kBoxCount; ++i) {
        const Box b = static_cast<Box>(i);
        if (ShowsNonFinite(s.text(b)) || ShowsNonFinite(s.toolTip(b)))
            return std::string(BoxName(b)) + " shows " + s.text(b) + " (tip " + s.toolTip(b) + ")";
    }
    if (ShowsNonFinite(s.dutyWarning().caption) || ShowsNonFinite(s.nWarning().caption))
        return "a warning shows " + s.dutyWarning().caption + " / " + s.nWarning().caption;
    for (int r = 0; r < s.grid().rows(); ++r)
        for (int c = 0; c < s.grid().columns(); ++c)
            if (ShowsNonFinite(s.grid().text(r, c)))
                return "the grid shows " + std::string(s.grid().text(r, c));
    return {};
}

std::vector<std::string> Texts(const RegulatorState& s) {
    std::vector<std::string> t;
    for (int i = 0; i < kBoxCount; ++i)
        t.push_back(s.text(static_cast<Box>(i)));
    return t;
}

/// Runs an action as the window does: a NumericError leaves the state as it was.
void Act(RegulatorState& s, const std::function<void()>& action, const std::string& what) {
    const std::vector<std::string> before = Texts(s);
    try {
        action();
    } catch (const NumericError&) {
        ASSERT_EQ(Texts(s), before) << what << ": a refused edit changed the boxes";
    }
    ASSERT_EQ(NonFiniteShown(s), "") << what;
}

TEST(RegulatorNumericBoundary, EveryInputBoxTakesExtremeTexts) {
    for (int i = 0; i < kBoxCount; ++i) {
        const Box box = static_cast<Box>(i);
        if (!IsInputBox(box))
            continue;
        for (const std::string& text : kelmora::test::ExtremeTexts()) {
            const std::string what = std::string(BoxName(box)) + " = '" + text + "'";
            RegulatorState s = Loaded();
            TypeExample(s);
            Act(
                s, [&] { s.Type(box, text); }, what);
            Act(
                s, [&] { s.SelectSize(1); }, what + ", the other ring");
            try {
                const std::string printed =
                    BuildRegulatorReport(
                        ReportInputOf(s, QDateTime(QDate(2024, 5, 1), QTime(9, 0)), {}))
                        .toText();
                ASSERT_FALSE(ShowsNonFinite(printed)) << what << ": the print-out shows\n"
                                                      << printed;
            } catch (const NumericError&) {
                // The window's Print shows its calculation message.
            }
            const RegulatorRecord saved = DecodeRegulatorRecord(
                EncodeRegulatorRecord(BuildRegulatorRecord(s, "Magnetic regulator")), 2);
            RegulatorState reopened = Loaded();
            Act(
                reopened, [&] { reopened.ApplyRegulatorRecord(saved.ToroidIndex, saved.inputs); },
                what + ", reopened");
        }
    }
}

} // namespace
} // namespace kelmora::regulator
