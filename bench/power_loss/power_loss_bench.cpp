// Speed of a Draw of the power loss tool with the repaint of its picture: a
// sine curve (one HK41 rewrite stored at once) and a custom wave of ten
// segments (twenty ramps, each rewriting the HK41 pair in memory, the last
// pair stored). Both must stay well under one frame (16 ms). Runs on a copy
// of the program's catalogue, so the rewrites leave it alone.
#include "catalogue/catalogue.h"
#include "common/platform/services.h"
#include "common/report/painter_canvas.h"
#include "tools/power_loss/power_loss_model.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

using namespace kelmora;
using namespace kelmora::power_loss;

namespace {

// Every message answered with its first button, as a user clicking OK.
class QuietMessages : public platform::MessageService {
public:
    platform::Answer show(const platform::Message&) override { return platform::Answer::Ok; }
};

// The window without widgets: the entry gets the wave typed at once, and the
// picture is painted onto an image of the picture box's size.
class BenchHost : public PowerLossHost {
public:
    explicit BenchHost(PowerLossModel& m) : model(m) {}
    void showWaveEntry() override {
        WaveEntryModel entry(model);
        entry.onEnded = [this] { model.waveEntryEnded(); };
        entry.activate();
        const auto type = [&entry](WaveBox box, const QString& text) {
            entry.setText(box, text);
            entry.enter(box);
        };
        type(WaveBox::period(), QStringLiteral("10"));
        type(WaveBox::flux(0), QStringLiteral("-50"));
        for (int k = 1; k <= 10; ++k) {
            type(WaveBox::time(k - 1), k == 10 ? QStringLiteral("1") : QString::number(0.1 * k));
            type(WaveBox::flux(k), QString::number(k % 2 == 1 ? 150 + 10 * k : -50));
        }
    }
    void pictureChanged() override {
        QImage image(9375 / 15, 5775 / 15, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(),
                                     QGuiApplication::font());
        SetScreenLossGraphScale(canvas);
        const QFontMetricsF metrics(QGuiApplication::font());
        const TextMeasure measure = [&metrics](const QString& text) {
            return QSizeF(metrics.horizontalAdvance(text) * 15, metrics.height() * 15);
        };
        GraphPen pen{canvas, measure, Surface::Screen};
        DrawLossPicture(pen, model.graphs());
        benchmark::DoNotOptimize(image.constBits());
    }
    PowerLossModel& model;
};

void Draw(benchmark::State& state, Waveform waveform) {
    PowerLossModel model;
    BenchHost host(model);
    model.setHost(&host);
    model.load();
    model.setGradeIndex(static_cast<int>(model.grades().indexOf(QStringLiteral("HK41"))));
    model.chooseWaveform(waveform);
    model.frequencyText = QStringLiteral("500");
    model.acFluxText = QStringLiteral("100");
    model.dcFluxText = QStringLiteral("50");
    for (auto _ : state)
        model.draw(); // the sixth Draw starts a new picture: at most five curves
    if (model.graphs().graphCount == 0)
        state.SkipWithError("nothing was drawn");
}

void SineDraw(benchmark::State& state) {
    Draw(state, Waveform::Sine);
}
BENCHMARK(SineDraw)->Unit(benchmark::kMillisecond);

void CustomDrawTenSegments(benchmark::State& state) {
    Draw(state, Waveform::Custom);
}
BENCHMARK(CustomDrawTenSegments)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Zuzaruza.db"));
    if (!QFile::copy(QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.db"), copy)) {
        fprintf(stderr, "No catalogue at %s/Zuzaruza.db: build the target catalogue_db first.\n",
                KELMORA_PROGRAM_DIR);
        return 1;
    }
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    catalogue::installShared(catalogue::Catalogue::open(copy));
    QuietMessages messages;
    platform::services().messages = &messages;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    catalogue::installShared(nullptr);
    return 0;
}
