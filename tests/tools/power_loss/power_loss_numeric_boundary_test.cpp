// Guards the power loss window's state against extreme typed values: each of
// the three boxes of a sine, and each box of the custom waveform entry, typed
// with the sweep's texts on every grade, then Draw, the picture, the print-out
// and Save then Open: a Draw the laws cannot compute throws NumericError (the
// window's boundary shows its message) with the graphs as they were, and no
// drawn or printed text or position is a NaN or an infinity.
#include "fixture_catalogue.h"
#include "non_finite_text.h"
#include "recording_services.h"
#include "tools/power_loss/power_loss_model.h"
#include "tools/power_loss/pv_log_record.h"

#include "common/numbers/numeric_error.h"
#include "common/report/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace kelmora::power_loss {
namespace {

using kelmora::test::ShowsNonFinite;

/// The window as far as the model sees it: shows the waveform entry and types
/// the wave into it.
class Host : public PowerLossHost {
public:
    explicit Host(PowerLossModel& m) : model(m) {}
    void showWaveEntry() override {
        entry = std::make_unique<WaveEntryModel>(model);
        entry->onEnded = [this] { model.waveEntryEnded(); };
        entry->activate();
        if (typeWave)
            typeWave(*entry);
        if (!entry->ended())
            entry->cancel();
    }
    void pictureChanged() override {}
    PowerLossModel& model;
    std::unique_ptr<WaveEntryModel> entry;
    std::function<void(WaveEntryModel&)> typeWave;
};

std::string NonFiniteOp(const std::vector<report::CanvasOp>& ops) {
    for (const report::CanvasOp& op : ops) {
        if (ShowsNonFinite(op.text.toStdString()))
            return "draws the text " + op.text.toStdString();
        for (const QPointF& p : {op.from, op.to, op.fromTwips, op.toTwips})
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return "draws at a point that is not finite";
    }
    return {};
}

std::string NonFiniteDrawn(const PowerLossModel& m) {
    report::RecordingCanvas canvas;
    const TextMeasure measure = FixedTextMeasure(120, 240);
    GraphPen pen{canvas, measure};
    DrawLossPicture(pen, m.graphs());
    return NonFiniteOp(canvas.ops);
}

/// A Draw as the window runs it: a NumericError leaves the graphs as they were.
void Draw(PowerLossModel& m, const std::function<void()>& draw, const std::string& what) {
    const LossGraphSet before = m.graphs();
    try {
        draw();
    } catch (const NumericError&) {
        ASSERT_EQ(m.graphs(), before) << what << ": a refused Draw changed the graphs";
    }
}

struct Sweep : ::testing::Test {
    Sweep() {
        catalogue::installShared(test::OpenPowerLossCatalogue(dir));
        model.setHost(&host);
        model.load();
    }
    ~Sweep() override { catalogue::installShared(nullptr); }

    /// What the window shows after a Draw, prints, saves and opens.
    void CheckShown(const std::string& what) {
        ASSERT_EQ(NonFiniteDrawn(model), "") << what;
        services.printer.clear();
        model.PVPrint(FixedTextMeasure(120, 240));
        for (const report::RecordingCanvas& page : services.printer.drawings)
            ASSERT_EQ(NonFiniteOp(page.ops), "") << what << ", printed";
        const auto record = model.PVSave(QStringLiteral("Power loss calculation"));
        if (!record)
            return;
        PowerLossModel reopened;
        reopened.load();
        reopened.PVLoad(codec::RecordReader(*record, kPVLogRecordLength));
        ASSERT_EQ(NonFiniteDrawn(reopened), "") << what << ", reopened";
    }

    QTemporaryDir dir;
    kelmora::test::ScopedRecordingServices services;
    PowerLossModel model;
    Host host{model};
};

TEST_F(Sweep, EverySineBoxTakesExtremeTextsOnEveryGrade) {
    for (int grade = 0; grade < model.grades().size(); ++grade) {
        for (int box = 0; box < 3; ++box) {
            for (const std::string& text : kelmora::test::ExtremeTexts()) {
                const std::string what = model.grades()[grade].toStdString() + ", box " +
                                         std::to_string(box) + " = '" + text + "'";
                model.setGradeIndex(grade);
                model.chooseWaveform(Waveform::Sine);
                QString* boxes[3] = {&model.frequencyText, &model.acFluxText, &model.dcFluxText};
                const char* worked[3] = {"100", "100", "10"};
                for (int b = 0; b < 3; ++b)
                    *boxes[b] = QString::fromLatin1(b == box ? text.c_str() : worked[b]);
                Draw(
                    model, [&] { model.draw(); }, what);
                CheckShown(what);
                model.reset();
            }
        }
    }
}

TEST_F(Sweep, EveryBoxOfTheCustomWaveTakesExtremeTexts) {
    // 0 -> 200 -> 0 mT over 10 µs, one box typed otherwise.
    const std::vector<std::pair<WaveBox, const char*>> triangle = {
        {WaveBox::period(), "10"}, {WaveBox::flux(0), "0"}, {WaveBox::time(0), ".5"},
        {WaveBox::flux(1), "200"}, {WaveBox::time(1), "1"}, {WaveBox::flux(2), "0"}};
    for (int grade = 0; grade < model.grades().size(); ++grade) {
        for (std::size_t swept = 0; swept < triangle.size(); ++swept) {
            for (const std::string& text : kelmora::test::ExtremeTexts()) {
                const std::string what = model.grades()[grade].toStdString() + ", entry " +
                                         std::to_string(swept) + " = '" + text + "'";
                model.setGradeIndex(grade);
                model.chooseWaveform(Waveform::Custom);
                host.typeWave = [&](WaveEntryModel& e) {
                    for (std::size_t i = 0; i < triangle.size() && !e.ended(); ++i) {
                        const auto& [box, worked] = triangle[i];
                        e.setText(box, QString::fromLatin1(i == swept ? text.c_str() : worked));
                        e.enter(box);
                        for (int k = 0; k < kPreviewLines; ++k) {
                            const QLineF l = e.preview()[static_cast<std::size_t>(k)].line;
                            ASSERT_TRUE(std::isfinite(l.x1()) && std::isfinite(l.y1()) &&
                                        std::isfinite(l.x2()) && std::isfinite(l.y2()))
                                << what << ": preview line " << k;
                        }
                    }
                };
                Draw(
                    model, [&] { model.draw(); }, what);
                ASSERT_FALSE(model.waveEntryOpen()) << what;
                CheckShown(what);
                model.reset();
            }
        }
    }
}

} // namespace
} // namespace kelmora::power_loss
