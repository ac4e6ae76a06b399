// Guards the power loss window's state without widgets: the grade list, the
// Enter chain, the Draw sequence (checks, the HK41 exponents just written, the
// five-graph question, the custom wave handed over by the entry), Reset, the
// commands refused while the entry is open, the catalogue rule for a missing
// HK41 row and a read-only file, the overflow message once per curve or ramp,
// and the entry file and print-out.
#include "power_loss_model_fixture.h"
#include "qstring_printer.h"
#include "tools/power_loss/pv_log_record.h"

#include "catalogue/records.h"
#include "common/codec/entry_file_error.h"
#include "models/update_fit_exponents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace kelmora::power_loss {
namespace {

using report::CanvasOp;
constexpr double kPi = 3.1415927;
const QString kOverflow = QStringLiteral("Overflow occured. Graph may not be accurate.");

double ct(double t) {
    return 1e-4 * t * t - 0.01 * t + 1;
}

TEST_F(PowerLossModelTest, LoadListsThePowerGradesInTableOrder) {
    EXPECT_EQ(model.grades(), (QStringList{"P1", "HK41", "OV"}));
    EXPECT_EQ(model.grade(), QStringLiteral("P1"));
    EXPECT_EQ(model.waveform(), Waveform::Sine);
    EXPECT_TRUE(model.boxesEnabled());
    EXPECT_EQ(model.graphs().graphCount, 0);
    EXPECT_EQ(model.graphs().axisMax, 0);
}

TEST_F(PowerLossModelTest, EnterChainPassesOverDisabledBoxes) {
    EXPECT_EQ(model.nextAfterEnter(Control::Frequency), Control::Grade);
    EXPECT_EQ(model.nextAfterEnter(Control::Grade), Control::AcFlux);
    EXPECT_EQ(model.nextAfterEnter(Control::AcFlux), Control::DcFlux);
    EXPECT_EQ(model.nextAfterEnter(Control::DcFlux), Control::Waveform);
    EXPECT_EQ(model.nextAfterEnter(Control::Waveform), Control::Draw);
    model.chooseWaveform(Waveform::Custom);
    EXPECT_FALSE(model.boxesEnabled());
    EXPECT_EQ(model.nextAfterEnter(Control::Grade), Control::Waveform);
}

// HK41 at 100 kHz: x = 1000 * (1e-9 * 64 * 100) = 0.0064 and
// y = 20 * (1e5)^-0.14 = 3.9905246 are written first, and the curve uses them.
TEST_F(PowerLossModelTest, SineCurveOfHk41UsesTheExponentsJustWritten) {
    sine("HK41", "100", "100", "0");
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(model.graphs().graphCount, 1);
    const double x = 0.0064;
    const double y = 20 * std::pow(10.0, -0.7);
    EXPECT_NEAR(y, 3.9905246, 1e-7);
    for (int j : {0, 26, 140}) {
        const double expected = 1.11033e9 * std::pow(1e5, x) * std::pow(0.1, y) * ct(j - 1) / 1000;
        EXPECT_NEAR(point(0, j) / expected, 1, 1e-12) << j;
    }
    const models::LossFit stored = storedHk41();
    EXPECT_DOUBLE_EQ(stored.bands[2].x, x);
    EXPECT_DOUBLE_EQ(stored.bands[0].y, y);
    EXPECT_EQ(slot(0).waveLabel, QStringLiteral("sin. wave      "));
    EXPECT_EQ(slot(0).gradeLabel, QStringLiteral("HK41           "));
    EXPECT_EQ(slot(0).freqKHz, 100);
    EXPECT_EQ(slot(0).acFlux, 100);
    EXPECT_EQ(slot(0).dcFlux, 0);
    EXPECT_EQ(slot(0).isCustom, 0);
}

// P1 at 50 kHz, AC 50, DC 45 (bias 1.03): 2 * 5e4 * 0.05^2 * CT / 1000 * 1.03;
// then at 400 kHz, AC 100, DC 0: 8 * 4e5 * 0.1^2 * CT / 1000 = 32 CT, whose
// largest point 32 * CT(139) = 49.35 raises the axis to 50.
TEST_F(PowerLossModelTest, SineCurvesBandBiasAndAxis) {
    sine("P1", "50", "50", "45");
    EXPECT_NEAR(point(0, 0), 0.25 * 1.03 * ct(-1), 1e-13);
    EXPECT_EQ(model.graphs().axisMax, 10);
    sine("P1", "400", "100", "0");
    EXPECT_NEAR(point(1, 140), 32 * ct(139), 1e-12);
    EXPECT_EQ(model.graphs().axisMax, 50);
    EXPECT_EQ(model.graphs().graphCount, 2);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PowerLossModelTest, AFailedCheckDrawsAndRewritesNothing) {
    sine("HK41", "5", "100", "0");
    EXPECT_EQ(messages(), QStringList{"Please enter a frequency greater than 10 kHz, and less "
                                      "than 2000 kHz."});
    EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Critical);
    EXPECT_EQ(model.graphs().graphCount, 0);
    EXPECT_EQ(storedHk41().bands[0].x, 0.032);
}

TEST_F(PowerLossModelTest, FiveGraphsAskBeforeTheSixth) {
    for (int i = 0; i < 5; ++i)
        sine("P1", "400", "100", "0");
    ASSERT_EQ(model.graphs().graphCount, 5);
    const platform::Message question{
        "Maximum number of graphs reached.\rIf you wish to continue, click 'OK'.\rAll "
        "previously drawn graphs will be deleted.",
        platform::Buttons::OkCancel, platform::Icon::None, ""};

    services.messages.script = {platform::Answer::Cancel};
    const LossGraphSet before = model.graphs();
    sine("P1", "50", "50", "0");
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0], question);
    EXPECT_EQ(model.graphs(), before);

    // A custom Draw asks before the entry window opens.
    services.messages.script = {platform::Answer::Cancel};
    custom("P1", typeTriangle);
    EXPECT_EQ(host.entriesShown, 0);
    EXPECT_EQ(model.graphs(), before);

    services.messages.clear();
    sine("P1", "50", "50", "0"); // OK: a new picture with this graph alone
    EXPECT_EQ(messages(), QStringList{question.text});
    EXPECT_EQ(model.graphs().graphCount, 1);
    EXPECT_EQ(model.graphs().axisMax, 10);
}

// 0 -> 200 -> 0 mT over 10 µs on P1: four ramps at 2000/(pi^2 * 2.5) kHz in
// band 1 (Cm 2, x 1, y 2), E = CT * 2 * 0.1^2 / 1000 * 2/pi^2 each; four of
// them over 1e-5 s give 16/pi^2 * CT, times the bias factor 1.17.
TEST_F(PowerLossModelTest, CustomWaveHandedOverByTheEntryIsDrawn) {
    custom("P1", typeTriangle);
    EXPECT_EQ(host.entriesShown, 1);
    EXPECT_EQ(messages(), QStringList{kComplete});
    ASSERT_EQ(model.graphs().graphCount, 1);
    EXPECT_FALSE(model.waveEntryOpen());
    EXPECT_EQ(slot(0).waveLabel, QStringLiteral("custom wave    "));
    EXPECT_EQ(slot(0).gradeLabel, QStringLiteral("P1             "));
    EXPECT_EQ(slot(0).isCustom, -1);
    EXPECT_DOUBLE_EQ(slot(0).dcFlux, 100);
    for (int j : {0, 70, 140})
        EXPECT_NEAR(point(0, j) / (16 / (kPi * kPi) * ct(j - 1) * 1.17), 1, 1e-12) << j;
    // The last ramp's pair is the one stored.
    const double fKHz = 2000 / (kPi * kPi * 2.5);
    EXPECT_DOUBLE_EQ(storedHk41().bands[1].x, 1000 * (1e-9 * 64 * fKHz));
    EXPECT_EQ(model.wave().timeMax, 2);
}

TEST_F(PowerLossModelTest, CancelledEntryDrawsNothing) {
    sine("P1", "400", "100", "0");
    custom("P1", [](WaveEntryModel& e) {
        type(e, WaveBox::period(), "10");
        type(e, WaveBox::flux(0), "50");
    });
    ASSERT_TRUE(model.waveEntryOpen());
    EXPECT_EQ(model.ReadBaclim(), 0.4);
    host.entry->cancel();
    EXPECT_FALSE(model.waveEntryOpen());
    EXPECT_FALSE(model.waveCompleted());
    EXPECT_EQ(model.graphs().graphCount, 1);
    EXPECT_EQ(slot(1).waveLabel, QStringLiteral("custom wave    "));
    EXPECT_TRUE(slot(1).gradeLabel.isEmpty());
    EXPECT_TRUE(messages().isEmpty());
    // The values handed over stay until a later entry overwrites them.
    EXPECT_EQ(model.wave().periodUs, 10);
    EXPECT_EQ(model.wave().flux[0], 50);
}

TEST_F(PowerLossModelTest, CommandsWaitForTheEntryToEnd) {
    sine("P1", "400", "100", "0");
    custom("P1", [](WaveEntryModel&) {});
    ASSERT_TRUE(model.waveEntryOpen());
    const LossGraphSet before = model.graphs();
    model.draw();
    model.reset();
    EXPECT_EQ(host.entriesShown, 1);
    EXPECT_EQ(model.graphs(), before);
    EXPECT_EQ(model.frequencyText, QStringLiteral("400"));
    EXPECT_FALSE(model.PVSave(kHeader).has_value());
    EXPECT_FALSE(model.PVLoad(codec::RecordReader(EncodePVLogRecord({}, kHeader), 7193)));
    model.PVPrint(FixedTextMeasure(96, 195));
    EXPECT_EQ(messages(), QStringList(3, kWaveEntryOpen));
    EXPECT_TRUE(services.printer.drawings.empty());
    EXPECT_EQ(model.graphs(), before);
    host.entry->cancel();
    model.reset();
    EXPECT_EQ(model.graphs().graphCount, 0);
}

TEST_F(PowerLossModelTest, ResetClearsTheGraphsButKeepsChoicesAndWaveLabels) {
    sine("P1", "400", "100", "0");
    sine("HK41", "300", "100", "10");
    custom("P1", [](WaveEntryModel& e) { e.cancel(); });
    model.reset();
    const LossGraphSet& g = model.graphs();
    EXPECT_EQ(g.graphCount, 0);
    EXPECT_EQ(g.axisMax, 0);
    const QString blanks(15, QLatin1Char(' '));
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(slot(i).gradeLabel, blanks) << i;
        EXPECT_EQ(slot(i).freqKHz, 0);
        EXPECT_EQ(slot(i).acFlux, 0);
        EXPECT_EQ(slot(i).dcFlux, 0);
        EXPECT_EQ(slot(i).isCustom, 0);
        EXPECT_EQ(point(i, 140), 0);
    }
    EXPECT_EQ(slot(0).waveLabel, QStringLiteral("sin. wave      "));
    EXPECT_EQ(slot(2).waveLabel, QStringLiteral("custom wave    "));
    EXPECT_TRUE(slot(3).gradeLabel.isEmpty()); // beyond the count: untouched
    EXPECT_TRUE(model.frequencyText.isEmpty());
    EXPECT_TRUE(model.acFluxText.isEmpty());
    EXPECT_TRUE(model.dcFluxText.isEmpty());
    EXPECT_EQ(model.waveform(), Waveform::Custom);
    EXPECT_FALSE(model.boxesEnabled());
    EXPECT_EQ(model.grade(), QStringLiteral("P1"));
}

TEST_F(PowerLossModelTest, WithoutAnHk41RowTheDrawingGoesOn) {
    open({false});
    sine("P1", "400", "100", "0");
    custom("P1", typeTriangle);
    EXPECT_EQ(messages(), QStringList{kComplete});
    EXPECT_EQ(model.graphs().graphCount, 2);
}

// A catalogue that cannot be written: one message for the run, the pair kept
// in memory, so HK41's second curve uses the exponents of its own frequency.
TEST_F(PowerLossModelTest, ReadOnlyCatalogueToldOnceAndThePairKeptInMemory) {
    open({true, catalogue::Access::ReadOnly});
    sine("HK41", "100", "100", "0");
    sine("HK41", "200", "100", "0");
    custom("HK41", typeTriangle);
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Exclamation);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("cannot be written")));
    EXPECT_EQ(messages()[1], kComplete);
    EXPECT_EQ(model.graphs().graphCount, 3);
    const double x = 1000 * (1e-9 * 64 * 200);
    const double y = 20 * std::pow(2e5, -0.14);
    const double expected = 1.11033e9 * std::pow(2e5, x) * std::pow(0.1, y) * ct(25) / 1000;
    EXPECT_NEAR(point(1, 26) / expected, 1, 1e-12);
    EXPECT_EQ(storedHk41().bands[0].x, 0.032);
}

TEST_F(PowerLossModelTest, OverflowToldOncePerCurveAndOncePerRamp) {
    sine("OV", "100", "100", "0");
    EXPECT_EQ(messages(), QStringList{kOverflow});
    EXPECT_EQ(point(0, 0), 1e23);
    EXPECT_EQ(point(0, 140), 1e23);
    EXPECT_EQ(model.graphs().axisMax, 1.1e23);

    services.messages.clear();
    custom("OV", typeTriangle); // four ramps
    EXPECT_EQ(messages(), (QStringList{kComplete, kOverflow, kOverflow, kOverflow, kOverflow}));
    EXPECT_EQ(point(1, 70), 1e23);
}

TEST_F(PowerLossModelTest, EntryFileRoundTripAndABadRecordChangesNothing) {
    sine("P1", "400", "100", "0");
    sine("P1", "50", "50", "45");
    custom("HK41", typeTriangle);
    const LossGraphSet drawn = model.graphs();
    const QByteArray saved = *model.PVSave(kHeader);
    model.reset();
    model.frequencyText = "123";
    ASSERT_TRUE(model.PVLoad(codec::RecordReader(saved, kPVLogRecordLength)));
    EXPECT_EQ(model.graphs().graphCount, 3);
    EXPECT_EQ(model.graphs().curves, drawn.curves);
    EXPECT_EQ(model.graphs().axisMax, drawn.axisMax);
    EXPECT_EQ(model.frequencyText, QStringLiteral("123"));
    EXPECT_EQ(*model.PVSave(kHeader), saved);

    QByteArray bad = saved;
    bad[40] = 9;
    const LossGraphSet before = model.graphs();
    EXPECT_THROW(model.PVLoad(codec::RecordReader(bad, kPVLogRecordLength)), codec::EntryFileError);
    EXPECT_EQ(model.graphs(), before);

    // A following Draw adds its graph to the loaded ones.
    sine("P1", "400", "100", "0");
    EXPECT_EQ(model.graphs().graphCount, 4);
}

TEST_F(PowerLossModelTest, PrintOutIsTheGraphAloneInLineWidthTwo) {
    const TextMeasure measure = FixedTextMeasure(96, 195);
    model.PVPrint(measure);
    EXPECT_EQ(messages(), QStringList{"Please draw a graph before bolprinting."});
    EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(services.printer.drawings.empty());

    services.messages.clear();
    sine("P1", "400", "100", "0");
    model.PVPrint(measure);
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(services.printer.drawings.size(), 1u);
    const report::RecordingCanvas& page = services.printer.drawings[0];
    for (const CanvasOp& op : page.ops)
        EXPECT_EQ(op.lineWidth, 2);
    // Grid, frame, curve, legend line; no heading, date or time.
    EXPECT_EQ(page.opsOf(CanvasOp::Kind::Line).size(), 23u + 4 + 140 + 1);
    const QStringList texts = page.texts();
    EXPECT_EQ(texts.size(), 15 + 2 + 11 + 3);
    EXPECT_EQ(texts.mid(17, 11), (QStringList{" 50", " 45", " 40", " 35", " 30", " 25", " 20",
                                              " 15", " 10", " 5", " 0"}));
    EXPECT_EQ(texts.mid(28), (QStringList{"P1", "sin. wave 400 kHz", " 100/ 0 mT"}));
    // The value labels stand 150 twips left of the plot on paper.
    const auto labels = page.opsOf(CanvasOp::Kind::Text);
    EXPECT_EQ(labels[17].from, QPointF(750 - 3 * 96 - 150, 902));
    EXPECT_EQ(labels[17].fromTwips, labels[17].from); // twips from the printable corner
}

} // namespace
} // namespace kelmora::power_loss
