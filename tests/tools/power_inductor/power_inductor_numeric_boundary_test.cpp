// Guards the power inductor window's state against extreme typed values: each
// box typed with the sweep's texts and left (the limit questions answered OK
// and Cancel), on a catalogue core with µe, AL or the gap held and on a
// user-defined core, then the curve stored, every tab shown, the Graphs page
// and Save then Open: nothing escapes, no box, read-out, stored label, chart
// point or page entry is a NaN or an infinity, and the saved file opens again
// with each box showing the value its design holds.
#include "fixture_catalogue.h"
#include "non_finite_text.h"
#include "recording_services.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/graph_sheet.h"
#include "tools/power_inductor/power_inductor_state.h"

#include "common/codec/entry_file_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>

namespace kelmora::power_inductor {
namespace {

using kelmora::test::ShowsNonFinite;

// Hands the text to ShowsNonFinite in its std::string form, so only the shown text is judged and
// nothing is parsed into a number here.
bool Shows(const QString& t) {
    return ShowsNonFinite(t.toStdString());
}

// Returns a description of the first non-finite thing it finds, in this order: boxes, then each
// tab's read-out and chart points, then stored parameters, then the note. An empty string means
// none was found, which the test compares against "".
std::string NonFiniteShown(const PowerInductorState& s) {
    for (int b = 0; b < kBoxCount; ++b)
        if (Shows(s.boxText(static_cast<Box>(b))))
            return boxName(static_cast<Box>(b)).toStdString() + " shows " +
                   s.boxText(static_cast<Box>(b)).toStdString();
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (Shows(s.pointText(tab)))
            return "the read-out shows " + s.pointText(tab).toStdString();
        // Each chart is checked over two series, and its points are tested as numbers with
        // std::isfinite rather than as text.
        for (int series = 0; series < 2; ++series)
            for (const ChartPoint& p : s.chart(tab).series(series))
                if (!std::isfinite(p.x) || !std::isfinite(p.y))
                    return "chart " + std::to_string(tab) + " has a point that is not finite";
    }
    for (const QString& v : s.storedParameters().values)
        if (Shows(v))
            return "a stored parameter shows " + v.toStdString();
    if (Shows(s.curveNote()))
        return "the note shows " + s.curveNote().toStdString();
    return {};
}

// Follows the same empty-means-nothing-found contract for the Graphs page. Without a stored curve
// the page is not built and nothing is checked.
std::string NonFiniteOnPage(const PowerInductorState& s) {
    if (!s.design().hasCurve)
        return {};
    const GraphSheet sheet = graphSheet(s);
    for (const auto* column : {&sheet.labels, &sheet.current, &sheet.stored})
        for (const QString& entry : *column)
            if (Shows(entry))
                return "the page shows " + entry.toStdString();
    // value() reports through its bool whether a cell holds a number, and only such cells are
    // tested, so blank cells never count as faults.
    for (int row = kFirstDataRow; row <= kLastDataRow; ++row)
        for (int column = 0; column < kDataColumns; ++column) {
            double v = 0;
            if (sheet.value(row, column, v) && !std::isfinite(v))
                return "the page has a value that is not finite in row " + std::to_string(row);
        }
    return {};
}

struct Setting {
    const char* name;
    std::function<void(PowerInductorState&)> setUp;
};

// Each setUp runs after load() and before the first store. The first entry leaves the loaded
// design as it is.
const Setting kSettings[] = {
    {"µe held", [](PowerInductorState&) {}},
    {"AL held", [](PowerInductorState& s) { s.clickFixInductance(true); }},
    {"gap typed", [](PowerInductorState& s) { s.clickEnableGap(true); }},
    {"user-defined core",
     [](PowerInductorState& s) { s.chooseCoreSource(CoreSource::UserDefined); }},
    {"140 °C",
     [](PowerInductorState& s) {
         s.chooseTemperature(Temperature::C140);
         s.clickGrade(0);
     }},
    {"user-defined core with the areas of E8, below their typed limit",
     [](PowerInductorState& s) {
         // The size is picked while the catalogue is still the core source, and only afterwards
         // does the source change to user-defined.
         s.clickSize(7);
         s.chooseCoreSource(CoreSource::UserDefined);
     }},
};

// The parameters are an index into kSettings and whether the limit questions are answered Cancel
// (true) or OK (false).
struct Sweep : ::testing::TestWithParam<std::tuple<int, bool>> {
    // Each test gets its own temporary directory holding the fixture catalogue, installed as the
    // shared one. The destructor uninstalls it so it cannot outlive the test. Both members are
    // constructed before this body runs.
    Sweep() { catalogue::installShared(test::OpenFixtureCatalogue(dir)); }
    ~Sweep() override { catalogue::installShared(nullptr); }
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
};

// A fresh state is loaded for every box and text pair, so the result of one text cannot carry over
// into the next.
TEST_P(Sweep, EveryBoxTakesExtremeTexts) {
    const auto [setting, cancel] = GetParam();
    for (int b = 0; b < kBoxCount; ++b) {
        const Box box = static_cast<Box>(b);
        for (const std::string& text : kelmora::test::ExtremeTexts()) {
            const std::string what = std::string(kSettings[setting].name) + ", " +
                                     boxName(box).toStdString() + " = '" + text + "'" +
                                     (cancel ? ", Cancel" : ", OK");
            PowerInductorState s;
            s.load();
            kSettings[setting].setUp(s);
            s.clickStore();
            services.messages.script.assign(8, cancel ? platform::Answer::Cancel
                                                      : platform::Answer::Ok);
            // Eight identical answers were queued just above, so every limit question that leaving
            // the box raises, up to eight, gets the same answer.
            s.typeBoxText(box, QString::fromStdString(text));
            s.leaveBox(box);
            // Clearing the script leaves no scripted answer for anything asked later in the run.
            services.messages.script.clear();
            ASSERT_EQ(NonFiniteShown(s), "") << what;
            // Storing again after the change makes the stored parameters and the Graphs page
            // reflect the typed value.
            s.clickStore();
            for (int tab = 0; tab < kTabCount; ++tab) {
                s.clickTab(tab);
                // Selecting point 10 of both series on each tab fills in each read-out before the
                // check.
                s.selectPoint(tab, 0, 10);
                s.selectPoint(tab, 1, 10);
            }
            ASSERT_EQ(NonFiniteShown(s), "") << what << ", stored";
            ASSERT_EQ(NonFiniteOnPage(s), "") << what;
            const BHEntries saved =
                DecodeBHLogRecord(EncodeBHLogRecord(s.entries(), "Power inductor"));
            // The save round-trips in memory through encode and decode, and a freshly loaded state
            // restores it.
            PowerInductorState reopened;
            reopened.load();
            // Whatever the window shows after an answer, it saves a file that opens again.
            ASSERT_NO_THROW(reopened.restore(saved)) << what << ": its own file is refused";
            ASSERT_EQ(NonFiniteShown(reopened), "") << what << ", reopened";
            for (int r = 0; r < kBoxCount; ++r) {
                const Box shown = static_cast<Box>(r);
                // showsValue compares each box's text with the value the reopened design holds.
                ASSERT_TRUE(showsValue(shown, reopened.boxText(shown), reopened.boxValue(shown)))
                    << what << ", reopened: " << boxName(shown).toStdString() << " shows "
                    << reopened.boxText(shown).toStdString();
            }
        }
    }
}

// Combine yields every setting with both answers: six settings times two makes twelve runs, each
// over every box and every extreme text.
INSTANTIATE_TEST_SUITE_P(Settings, Sweep,
                         ::testing::Combine(::testing::Range(0, int(std::size(kSettings))),
                                            ::testing::Bool()));

} // namespace
} // namespace kelmora::power_inductor
