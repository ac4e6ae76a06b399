// Guards what the user sees of the power loss calculation (tool 6) at the
// main window's default size, on both screens: the window at load, with two
// graphs (one of a custom wave) and with five, whole in sight, nothing cut or
// covering anything, every legend clear of the plot and whole in the picture;
// the custom waveform entry whole on the screen; the print-out, painted in
// the program's font as a printer paints it, with its legend clear of the
// plot and on the page; the enlarged window giving its new room to the graph,
// not to the inputs and buttons, with the legend still clear; every number
// box holding any number whole, also after Draw. And numbers beyond a double,
// absurd ones or the ends of a double (1e309, -1e309, 1e300, 1e-320, 1.5e308,
// the largest double, the smallest subnormal), typed into
// every box of the window and of the waveform entry, and stored in every
// number of its entry file: the program's "Calculation error" or the box's
// own message with the picture kept, or what the boxes show drawn; File Save
// and File Open over the shipped catalogue agreeing with the boxes. Every
// command button of both windows pressed by a click, Enter and its
// accelerator.
#include "layout_checks.h"
#include "press_button.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "common/numbers/leading_number.h"
#include "common/report/painter_canvas.h"
#include "common/report/print_service.h"
#include "tools/power_loss/loss_graph_picture.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/pv_log_record.h"
#include "tools/power_loss/wave_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cstring>
#include <limits>

using namespace kelmora;
using test::child;
using test::enter;

namespace {

// A fault a window is known to show, listed until it is mended (none now;
// see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

// The widest texts of the value boxes: whatever number the user types, in
// any form the box holds (24 characters, as many as the longest exact text of
// a double): a flux of 0.000000001 mT, the largest double, the smallest
// subnormal, 24 digits, a sign and 23 digits; and the values of the tool's
// range (a frequency up to 10 MHz with three decimals, flux densities up to
// the saturation with three decimals and a sign, a period in µs as wide as a
// frequency, a time as a fraction with six decimals).
const QStringList kAnyNumber = {"0.000000001",
                                "1.7976931348623157e308",
                                "-1.7976931348623157e+308",
                                "4.9406564584124654e-324",
                                "888888888888888888888888",
                                "+88888888888888888888888",
                                "-88888888888888888888888",
                                "10000.000",
                                "-888.888"};
const QList<test::WidestValue> kWidestLossValues = {
    {"frequency_text", kAnyNumber},
    {"ACFlux_text", kAnyNumber},
    {"DCFlux_text", kAnyNumber},
};
QList<test::WidestValue> widestWaveValues() {
    QList<test::WidestValue> values{{"PeriodTime_text", kAnyNumber}};
    for (int i = 0; i < 10; ++i)
        values.push_back({QStringLiteral("t1_text(%1)").arg(i), kAnyNumber});
    for (int k = 0; k <= 10; ++k)
        values.push_back({QStringLiteral("B0_text(%1)").arg(k), kAnyNumber});
    return values;
}
const QList<test::WidestValue> kWidestWaveValues = widestWaveValues();

// A printer that paints each drawing onto a page as the program's printer
// does (the application's font, the page as the surface) and keeps it.
class PaintingPrinter : public platform::PrintService {
public:
    bool printReport(const report::Report&) override { return false; }
    bool printDrawing(const std::function<void(report::Canvas&)>& draw) override {
        page = QImage(static_cast<int>(kPage.width() / 15), static_cast<int>(kPage.height() / 15),
                      QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(),
                                     QGuiApplication::font());
        canvas.setSurfaceTwips(kPage);
        draw(canvas);
        return true;
    }
    // The printable area of A4 with margins of 10 mm.
    static constexpr QSizeF kPage{10772, 15704};
    QImage page;
};

/// The print-out's faults: the legend against the plot and the page's right
/// edge, on the part of the page the graph takes (down to its temperature
/// caption).
QStringList printFaults(test::ProgramFixture& f, const QString& name) {
    PaintingPrinter printer;
    platform::PrintService* const saved = platform::services().printer;
    platform::services().printer = &printer;
    f.main().fileCommands().filePrint();
    platform::services().printer = saved;
    if (printer.page.isNull())
        return {name + QStringLiteral(": nothing printed")};
    test::ProgramFixture::keep(name, printer.page);
    return test::drawnLegendFaults(name, printer.page.copy(0, 0, printer.page.width(), 6300 / 15));
}

/// The window's faults and its graph's legend against the drawn picture.
QStringList graphFaults(test::ProgramFixture& f, const QString& name,
                        power_loss::PowerLossWindow* loss) {
    QStringList faults = test::windowFaults(f, name, loss);
    auto* picture = loss->findChild<power_loss::LossGraphPicture*>();
    if (!picture)
        return faults << name + QStringLiteral(": no graph picture");
    test::ProgramFixture::keep(name + "-picture", picture->grab().toImage());
    return faults << test::drawnLegendFaults(name, picture->grab().toImage());
}

/// The main window enlarged to the screen's available area and the tool's
/// child window to the whole tool area: the picture takes all the room it
/// gained, the inputs' frame and the buttons keep their size, and the graph
/// is drawn as well as at the default size.
QStringList enlargedFaults(test::ProgramFixture& f, const QString& name,
                           power_loss::PowerLossWindow* loss) {
    auto* picture = loss->findChild<power_loss::LossGraphPicture*>();
    auto* sub = qobject_cast<QMdiSubWindow*>(loss->parentWidget());
    if (!picture || !sub)
        return {name + QStringLiteral(": no graph picture or child window")};
    const QStringList fixed{"Frame1", "Draw_button", "Reset_button"};
    QMap<QString, QSize> before;
    for (const QString& control : fixed)
        before[control] = loss->findChild<QWidget*>(control)->size();
    const QSize pictureBefore = picture->size();
    const QSize windowBefore = loss->size();
    const QRect room = f.main().screen()->availableGeometry();
    f.main().resize(room.size() - (f.main().frameGeometry().size() - f.main().size()));
    QCoreApplication::processEvents();
    sub->setGeometry(f.main().mdiArea()->viewport()->rect());
    QCoreApplication::processEvents();
    const QSize grown = loss->size() - windowBefore;
    QStringList faults;
    if (grown.width() < 100 || grown.height() < 100)
        faults << QStringLiteral("%1: the window grew by only %2 x %3")
                      .arg(name)
                      .arg(grown.width())
                      .arg(grown.height());
    for (const QString& control : fixed)
        if (loss->findChild<QWidget*>(control)->size() != before[control])
            faults << QStringLiteral("%1: %2 changed its size with the window").arg(name, control);
    if (picture->size() != pictureBefore + grown)
        faults << QStringLiteral("%1: the picture grew by %2 x %3 of the window's %4 x %5")
                      .arg(name)
                      .arg(picture->width() - pictureBefore.width())
                      .arg(picture->height() - pictureBefore.height())
                      .arg(grown.width())
                      .arg(grown.height());
    const QImage drawn = picture->grab().toImage();
    f.shoot(name, f.main().grab().toImage());
    test::ProgramFixture::keep(name + "-picture", drawn);
    for (const QString& fault : test::layoutFaults(loss))
        faults << name + QStringLiteral(": ") + fault;
    faults << test::drawnLegendFaults(name, drawn);
    return faults;
}

const QString kCalculationError = QStringLiteral("Calculation error");

/// File Save and then File Open of the picture through the main window's
/// menu, with the picture reset in between: "" when the file opens again
/// without a message, shows the same graphs and saves the same bytes again.
QString reopenFaults(test::ProgramFixture& f, power_loss::PowerLossWindow* loss,
                     const QString& what) {
    const auto menu = [&](const char* item, const QString& path) {
        f.services().fileDialogs.answers = {path};
        test::child<QAction>(&f.main(), item)->trigger();
    };
    const power_loss::LossGraphSet saved = loss->model().graphs();
    const QString first = f.path(QStringLiteral("first.log"));
    const QString second = f.path(QStringLiteral("second.log"));
    f.services().messages.clear();
    menu("mnuFileSave", first);
    QTest::mouseClick(child<QPushButton>(loss, "Reset_button"), Qt::LeftButton);
    menu("mnuFileOpen", first);
    menu("mnuFileSave", second);
    if (!f.services().messages.shown.empty())
        return what + ": " + f.services().messages.texts().join('|');
    if (!(loss->model().graphs() == saved))
        return what + QStringLiteral(": the reopened picture differs");
    if (test::bytesOf(first).size() != 7193 || test::bytesOf(second) != test::bytesOf(first))
        return what + QStringLiteral(": the second save gave other bytes");
    return {};
}

// The top of a double and its smallest subnormal, as typed and as stored.
const char* const kHigh = "1.5e308";
const char* const kHighest = "1.7976931348623157e308";
const char* const kLowest = "4.9406564584124654e-324";
constexpr double kDoubleMax = std::numeric_limits<double>::max();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();

/// The sine boxes and Draw as the user types and presses them.
void drawSine(power_loss::PowerLossWindow* loss, const QString& f, const QString& ac,
              const QString& dc) {
    child<QComboBox>(loss, "Waveform_Combo")->setCurrentIndex(0);
    enter(loss, "frequency_text", f);
    enter(loss, "ACFlux_text", ac);
    enter(loss, "DCFlux_text", dc);
    QTest::mouseClick(child<QPushButton>(loss, "Draw_button"), Qt::LeftButton);
}

using test::Press;

const char* pressName(Press how) {
    switch (how) {
    case Press::Mouse:
        return "clicked";
    case Press::Enter:
        return "Enter";
    case Press::Space:
        return "Space";
    case Press::Accelerator:
        break;
    }
    return "accelerator";
}

} // namespace

class PowerLossWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void powerLossWindows() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(6);
        auto* loss = qobject_cast<power_loss::PowerLossWindow*>(f.main().toolWindow(6));
        QVERIFY(loss);
        QCOMPARE(loss->font(), QApplication::font());
        faults << test::windowFaults(f, "tool6-load", loss);
        faults << test::widestValueFaults("tool6-load", loss, kWidestLossValues);
        enter(loss, "frequency_text", "100");
        enter(loss, "ACFlux_text", "100");
        enter(loss, "DCFlux_text", "50");
        child<QPushButton>(loss, "Draw_button")->click();
        QCOMPARE(loss->model().graphs().graphCount, 1);
        // A custom wave typed into the entry window, shown before it completes.
        child<QComboBox>(loss, "Waveform_Combo")->setCurrentIndex(1);
        child<QPushButton>(loss, "Draw_button")->click();
        power_loss::WaveWindow* wave = loss->waveWindow();
        QVERIFY(wave);
        const std::pair<const char*, const char*> steps[] = {
            {"PeriodTime_text", "10"}, {"B0_text(0)", "-50"}, {"t1_text(0)", ".3"},
            {"B0_text(1)", "250"},     {"t1_text(1)", ".6"},  {"B0_text(2)", "100"}};
        for (const auto& [name, text] : steps)
            enter(wave, name, QString::fromLatin1(text));
        faults << test::windowFaults(f, "tool6-custom-waveform", wave);
        faults << test::widestValueFaults("tool6-custom-waveform", wave, kWidestWaveValues);
        enter(wave, "t1_text(2)", "1");
        enter(wave, "B0_text(3)", "-50");
        QCOMPARE(loss->model().graphs().graphCount, 2);
        faults << graphFaults(f, "tool6-two-graphs", loss);
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.drawings.size(), std::size_t(1));
        test::ProgramFixture::keep("print-tool6-loss-density",
                                   test::renderedDrawing(f.services().printer.drawings.back()));
        faults << printFaults(f, "print-tool6-two-graphs");
        // Five graphs, the most a picture holds, the longest frequency last.
        child<QComboBox>(loss, "Waveform_Combo")->setCurrentIndex(0);
        for (const char* frequency : {"30", "150", "199.99"}) {
            enter(loss, "frequency_text", QString::fromLatin1(frequency));
            child<QPushButton>(loss, "Draw_button")->click();
        }
        QCOMPARE(loss->model().graphs().graphCount, 5);
        faults << graphFaults(f, "tool6-five-graphs", loss);
        faults << printFaults(f, "print-tool6-five-graphs");
        faults << enlargedFaults(f, "tool6-enlarged", loss);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }
    // A flux typed with many digits, drawn: its box shows it whole, not the
    // digits after its point alone ("000000001" reads as 1).
    void aLongTypedNumberStaysWholeAfterDraw() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(6);
        auto* loss = qobject_cast<power_loss::PowerLossWindow*>(f.main().toolWindow(6));
        QVERIFY(loss);
        drawSine(loss, "100.000000001", "0.000000001", "-0.000000001");
        QCOMPARE(loss->model().graphs().graphCount, 1);
        QCOMPARE(child<QLineEdit>(loss, "ACFlux_text")->text(), QStringLiteral("0.000000001"));
        faults << test::windowFaults(f, "tool6-long-typed-numbers", loss);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    // Overflowing and absurd numbers typed into each box of a sine: Draw
    // shows the program's "Calculation error" or the box's own message and
    // keeps the picture, or draws what the boxes show; the boxes keep what
    // was typed, and the picture goes through File Save and File Open whole.
    void typedOverflowingAndAbsurdSineTexts() {
        test::ProgramFixture f;
        f.main().showTool(6);
        auto* loss = qobject_cast<power_loss::PowerLossWindow*>(f.main().toolWindow(6));
        QVERIFY(loss);
        QCOMPARE(loss->model().grade(), QStringLiteral("MK21")); // 25 to 200 kHz, 400 mT
        const QString frequency =
            QStringLiteral("Please enter a frequency greater than 25 kHz, and less than 200 kHz.");
        const struct {
            const char* box;
            const char* text;
            QString message; // "" : drawn
        } rows[] = {
            {"frequency_text", "1e309", kCalculationError},
            {"frequency_text", "-1e309", kCalculationError},
            {"frequency_text", "1e300", frequency},
            {"frequency_text", "1e-320", frequency},
            {"ACFlux_text", "1e309", kCalculationError},
            {"ACFlux_text", "-1e309", kCalculationError},
            {"ACFlux_text", "1e300", "DCFlux + ACFlux cannot be greater than the saturation 400."},
            {"ACFlux_text", "1e-320", ""},
            {"DCFlux_text", "1e309", kCalculationError},
            {"DCFlux_text", "-1e309", kCalculationError},
            {"DCFlux_text", "1e300",
             "DCFlux cannot be greater than the saturation 400, or less than - saturation."},
            {"DCFlux_text", "1e-320", ""},
            // The top of a double and the smallest subnormal as 1e300 and 1e-320.
            {"frequency_text", kHigh, frequency},
            {"frequency_text", kHighest, frequency},
            {"frequency_text", kLowest, frequency},
            {"ACFlux_text", kHigh, "DCFlux + ACFlux cannot be greater than the saturation 400."},
            {"ACFlux_text", kHighest, "DCFlux + ACFlux cannot be greater than the saturation 400."},
            {"ACFlux_text", kLowest, ""},
            {"DCFlux_text", kHigh,
             "DCFlux cannot be greater than the saturation 400, or less than - saturation."},
            {"DCFlux_text", kHighest,
             "DCFlux cannot be greater than the saturation 400, or less than - saturation."},
            {"DCFlux_text", kLowest, ""},
        };
        for (const auto& row : rows) {
            const QString what = QStringLiteral("%1 = %2").arg(row.box, row.text);
            QTest::mouseClick(child<QPushButton>(loss, "Reset_button"), Qt::LeftButton);
            drawSine(loss, "100", "100", "50");
            QCOMPARE(loss->model().graphs().graphCount, 1);
            const power_loss::LossGraphSet before = loss->model().graphs();
            QStringList texts{"100", "100", "50"};
            const char* boxes[] = {"frequency_text", "ACFlux_text", "DCFlux_text"};
            for (int b = 0; b < 3; ++b)
                if (QString::fromLatin1(boxes[b]) == row.box)
                    texts[b] = QString::fromLatin1(row.text);
            f.services().messages.clear();
            drawSine(loss, texts[0], texts[1], texts[2]);
            const QStringList expected =
                row.message.isEmpty() ? QStringList{} : QStringList{row.message};
            QVERIFY2(f.services().messages.texts() == expected,
                     qPrintable(what + ": " + f.services().messages.texts().join('|')));
            if (row.message == kCalculationError)
                QCOMPARE(f.services().messages.shown[0].title, QStringLiteral("Error"));
            for (int b = 0; b < 3; ++b)
                QCOMPARE(child<QLineEdit>(loss, boxes[b])->text(), texts[b]);
            const power_loss::LossGraphSet& now = loss->model().graphs();
            if (row.message.isEmpty()) {
                QVERIFY2(now.graphCount == 2, qPrintable(what));
                const power_loss::LossGraph& g = now.graphs[1];
                QCOMPARE(g.freqKHz, Val(texts[0]));
                QCOMPARE(g.acFlux, Val(texts[1]));
                QCOMPARE(g.dcFlux, Val(texts[2]));
            } else {
                QVERIFY2(now == before, qPrintable(what));
            }
            const QString reopened = reopenFaults(f, loss, what);
            QVERIFY2(reopened.isEmpty(), qPrintable(reopened));
        }
    }

    // The same texts typed into each box of the custom waveform entry, in the
    // place of one value of the triangle 0 -> 200 -> 0 mT over 10 us: the box
    // keeps a refused text with the entry open at it and the picture as it
    // was, and takes the value of the triangle typed over it; an accepted
    // text is drawn, or the wave it makes is the calculation error.
    void typedOverflowingAndAbsurdWaveTexts() {
        test::ProgramFixture f;
        f.main().showTool(6);
        auto* loss = qobject_cast<power_loss::PowerLossWindow*>(f.main().toolWindow(6));
        QVERIFY(loss);
        const std::pair<const char*, const char*> triangle[] = {
            {"PeriodTime_text", "10"}, {"B0_text(0)", "0"}, {"t1_text(0)", ".5"},
            {"B0_text(1)", "200"},     {"t1_text(1)", "1"}, {"B0_text(2)", "0"}};
        const QString saturation =
            QStringLiteral("Please enter a value less than the saturation 400");
        const QString firstTime =
            QStringLiteral("please enter a value greater than zero, and less than one.");
        const struct {
            int step;
            const char* text;
            QString refusal; // "" : accepted
            QString end;     // the message after the complete cycle's
        } rows[] = {
            {0, "1e309", kCalculationError, ""},
            {0, "-1e309", kCalculationError, ""},
            {0, "1e300", "", kCalculationError},
            {0, "1e-320", "The period time has to be greater than 0.001", ""},
            {1, "1e309", kCalculationError, ""},
            {1, "-1e309", kCalculationError, ""},
            {1, "1e300", saturation, ""},
            {1, "1e-320", "", ""},
            {2, "1e309", kCalculationError, ""},
            {2, "-1e309", kCalculationError, ""},
            {2, "1e300", firstTime, ""},
            {2, "1e-320", firstTime, ""},
            {3, "1e309", kCalculationError, ""},
            {3, "-1e309", kCalculationError, ""},
            {3, "1e300", saturation, ""},
            {3, "1e-320", "", ""},
            {4, "1e309", kCalculationError, ""},
            {4, "-1e309", kCalculationError, ""},
            {4, "1e300", "Time  1 has to be less than 1", ""},
            {4, "1e-320", "Time  1 has to be greater than time 0", ""},
            {5, "1e309", kCalculationError, ""},
            {5, "-1e309", kCalculationError, ""},
            {5, "1e300", saturation, ""},
            {5, "1e-320", "", ""},
            {0, kHigh, "", kCalculationError},
            {0, kHighest, "", kCalculationError},
            {0, kLowest, "The period time has to be greater than 0.001", ""},
            {1, kHigh, saturation, ""},
            {1, kHighest, saturation, ""},
            {1, kLowest, "", ""},
            {2, kHigh, firstTime, ""},
            {2, kHighest, firstTime, ""},
            {2, kLowest, firstTime, ""},
            {3, kHigh, saturation, ""},
            {3, kHighest, saturation, ""},
            {3, kLowest, "", ""},
            {4, kHigh, "Time  1 has to be less than 1", ""},
            {4, kHighest, "Time  1 has to be less than 1", ""},
            {4, kLowest, "Time  1 has to be greater than time 0", ""},
            {5, kHigh, saturation, ""},
            {5, kHighest, saturation, ""},
            {5, kLowest, "", ""},
        };
        for (const auto& row : rows) {
            const QString what = QStringLiteral("%1 = %2").arg(triangle[row.step].first, row.text);
            QTest::mouseClick(child<QPushButton>(loss, "Reset_button"), Qt::LeftButton);
            drawSine(loss, "100", "100", "50");
            QCOMPARE(loss->model().graphs().graphCount, 1);
            child<QComboBox>(loss, "Waveform_Combo")->setCurrentIndex(1);
            QTest::mouseClick(child<QPushButton>(loss, "Draw_button"), Qt::LeftButton);
            QPointer<power_loss::WaveWindow> wave = loss->waveWindow();
            QVERIFY2(wave, qPrintable(what));
            QTRY_VERIFY2(QApplication::activeWindow() == wave, qPrintable(what));
            power_loss::LossGraphSet before = loss->model().graphs();
            f.services().messages.clear();
            for (int step = 0; step < 6; ++step) {
                const auto& [name, worked] = triangle[step];
                QVERIFY2(wave, qPrintable(what + " at " + name));
                auto* box = child<QLineEdit>(wave, name);
                QVERIFY2(box->hasFocus(), qPrintable(what + " at " + name));
                if (step == row.step) {
                    enter(wave, name, QString::fromLatin1(row.text));
                    if (!row.refusal.isEmpty()) {
                        QVERIFY2(f.services().messages.texts() == QStringList{row.refusal},
                                 qPrintable(what + ": " + f.services().messages.texts().join('|')));
                        if (row.refusal == kCalculationError)
                            QCOMPARE(f.services().messages.shown[0].title, QStringLiteral("Error"));
                        QVERIFY2(wave && box->isEnabled() && box->hasFocus(), qPrintable(what));
                        QCOMPARE(box->text(), QString::fromLatin1(row.text));
                        QVERIFY2(loss->model().waveEntryOpen(), qPrintable(what));
                        before.graphs[1].waveLabel = loss->model().graphs().graphs[1].waveLabel;
                        QVERIFY2(loss->model().graphs() == before, qPrintable(what));
                        f.services().messages.clear();
                        enter(wave, name, QString::fromLatin1(worked));
                    }
                } else {
                    enter(wave, name, QString::fromLatin1(worked));
                }
            }
            QTRY_VERIFY2(!wave, qPrintable(what));
            QStringList messages{"You have entered a complete cycle."};
            if (!row.end.isEmpty())
                messages << row.end;
            QVERIFY2(f.services().messages.texts() == messages,
                     qPrintable(what + ": " + f.services().messages.texts().join('|')));
            QCOMPARE(loss->model().graphs().graphCount, row.end == kCalculationError ? 1 : 2);
            const QString reopened = reopenFaults(f, loss, what);
            QVERIFY2(reopened.isEmpty(), qPrintable(reopened));
        }
    }
    // The same numbers stored in each number of a saved picture (a double
    // cannot hold 1e309, so the file holds an infinity): File Open refuses
    // whatever typing refuses, with the one message of every tool and the
    // picture as it was, and opens what typing takes, which then saves the
    // same bytes again.
    void storedOverflowingAndAbsurdNumbers() {
        test::ProgramFixture f;
        f.main().showTool(6);
        auto* loss = qobject_cast<power_loss::PowerLossWindow*>(f.main().toolWindow(6));
        QVERIFY(loss);
        // A sine graph and a custom one (mean 100 mT) on MK21, 400 mT.
        drawSine(loss, "100", "100", "50");
        child<QComboBox>(loss, "Waveform_Combo")->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(loss, "Draw_button"), Qt::LeftButton);
        QPointer<power_loss::WaveWindow> wave = loss->waveWindow();
        QVERIFY(wave);
        QTRY_VERIFY(QApplication::activeWindow() == wave);
        for (const auto& [name, text] : {std::pair{"PeriodTime_text", "10"},
                                         {"B0_text(0)", "0"},
                                         {"t1_text(0)", ".5"},
                                         {"B0_text(1)", "200"},
                                         {"t1_text(1)", "1"},
                                         {"B0_text(2)", "0"}})
            enter(wave, name, QString::fromLatin1(text));
        QTRY_VERIFY(!wave);
        QCOMPARE(loss->model().graphs().graphCount, 2);
        const QString picture = f.path(QStringLiteral("picture.log"));
        f.services().fileDialogs.answers = {picture};
        test::child<QAction>(&f.main(), "mnuFileSave")->trigger();
        const QByteArray saved = test::bytesOf(picture);
        QCOMPARE(saved.size(), 7193);

        const double inf = std::numeric_limits<double>::infinity();
        // Where the numbers of slot g stand: 41 + 56 g, then 30 bytes of labels.
        const int sine = 41 + 30;
        const int custom = 41 + 56 + 30;
        const struct {
            const char* field;
            int at;
            double value;
            bool opens;
        } rows[] = {
            {"frequency", sine, inf, false},
            {"frequency", sine, -inf, false},
            {"frequency", sine, 1e300, false},
            {"frequency", sine, 1e-320, false},
            {"DC flux", sine + 8, inf, false},
            {"DC flux", sine + 8, -inf, false},
            {"DC flux", sine + 8, 1e300, false},
            {"DC flux", sine + 8, 1e-320, true},
            {"AC flux", sine + 16, inf, false},
            {"AC flux", sine + 16, -inf, false},
            {"AC flux", sine + 16, 1e300, false},
            {"AC flux", sine + 16, 1e-320, true},
            {"custom mean", custom + 8, inf, false},
            {"custom mean", custom + 8, -inf, false},
            {"custom mean", custom + 8, 1e300, false},
            {"custom mean", custom + 8, 1e-320, false},
            {"frequency", sine, 1.5e308, false},
            {"frequency", sine, kDoubleMax, false},
            {"frequency", sine, kSubnormal, false},
            {"DC flux", sine + 8, 1.5e308, false},
            {"DC flux", sine + 8, kDoubleMax, false},
            {"DC flux", sine + 8, kSubnormal, true},
            {"AC flux", sine + 16, 1.5e308, false},
            {"AC flux", sine + 16, kDoubleMax, false},
            {"AC flux", sine + 16, kSubnormal, true},
            {"custom mean", custom + 8, 1.5e308, false},
            {"custom mean", custom + 8, kDoubleMax, false},
            {"custom mean", custom + 8, kSubnormal, false},
        };
        for (const auto& row : rows) {
            const QString what = QStringLiteral("%1 = %2").arg(row.field).arg(row.value);
            QByteArray bytes = saved;
            std::uint64_t bits = 0;
            std::memcpy(&bits, &row.value, sizeof bits);
            for (int i = 0; i < 8; ++i)
                bytes[row.at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
            const QString path = f.path(QStringLiteral("stored.log"));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
            out.close();
            QTest::mouseClick(child<QPushButton>(loss, "Reset_button"), Qt::LeftButton);
            const power_loss::LossGraphSet before = loss->model().graphs();
            f.services().messages.clear();
            f.services().fileDialogs.answers = {path};
            test::child<QAction>(&f.main(), "mnuFileOpen")->trigger();
            if (!row.opens) {
                QVERIFY2(f.services().messages.texts() ==
                             QStringList{"Wrong log file or file corrupted"},
                         qPrintable(what + ": " + f.services().messages.texts().join('|')));
                QVERIFY2(loss->model().graphs() == before, qPrintable(what));
                continue;
            }
            QVERIFY2(f.services().messages.shown.empty(),
                     qPrintable(what + ": " + f.services().messages.texts().join('|')));
            QCOMPARE(loss->model().graphs().graphCount, 2);
            const QString again = f.path(QStringLiteral("again.log"));
            f.services().fileDialogs.answers = {again};
            test::child<QAction>(&f.main(), "mnuFileSave")->trigger();
            QVERIFY2(test::bytesOf(again) == bytes, qPrintable(what));
        }
    }
    // Each command button of the power loss window and of the waveform entry
    // pressed by a click, by Enter and by its accelerator: Draw with empty
    // boxes shows the first rule's message, Draw with "Custom" opens the
    // entry, Reset clears the picture and the boxes; the entry's Cancel ends
    // it with nothing drawn, its Reset starts it again.
    void everyCommandButtonPressedAsAUserDoes() {
        test::ProgramFixture f;
        f.main().showTool(6);
        auto* loss = qobject_cast<power_loss::PowerLossWindow*>(f.main().toolWindow(6));
        QVERIFY(loss);
        auto* draw = child<QPushButton>(loss, "Draw_button");
        auto* reset = child<QPushButton>(loss, "Reset_button");
        auto* waveform = child<QComboBox>(loss, "Waveform_Combo");
        const auto openEntry = [&](Press how) -> QPointer<power_loss::WaveWindow> {
            waveform->setCurrentIndex(1);
            test::pressButton(draw, how);
            QPointer<power_loss::WaveWindow> wave = loss->waveWindow();
            for (int i = 0; i < 200 && wave && QApplication::activeWindow() != wave; ++i)
                QTest::qWait(10);
            return wave && QApplication::activeWindow() == wave ? wave : nullptr;
        };
        for (Press how : {Press::Mouse, Press::Enter, Press::Accelerator}) {
            const QString what = QString::fromLatin1(pressName(how));
            // Draw, the sine boxes empty: the frequency rule of MK21.
            waveform->setCurrentIndex(0);
            f.services().messages.clear();
            test::pressButton(draw, how);
            QVERIFY2(f.services().messages.shown.size() == 1, qPrintable(what));
            const platform::Message& first = f.services().messages.shown[0];
            QCOMPARE(first.text, QStringLiteral("Please enter a frequency greater than 25 kHz, "
                                                "and less than 200 kHz."));
            QCOMPARE(first.icon, platform::Icon::Critical);
            QCOMPARE(first.shownTitle(), QStringLiteral("Orvantix Kelmora 2010"));
            QCOMPARE(loss->model().graphs().graphCount, 0);

            // Reset after a graph: no graph, empty boxes, the waveform kept.
            drawSine(loss, "100", "100", "50");
            QCOMPARE(loss->model().graphs().graphCount, 1);
            f.services().messages.clear();
            test::pressButton(reset, how);
            QVERIFY2(loss->model().graphs().graphCount == 0, qPrintable(what));
            for (const char* box : {"frequency_text", "ACFlux_text", "DCFlux_text"})
                QVERIFY2(child<QLineEdit>(loss, box)->text().isEmpty(), qPrintable(what));
            QVERIFY(f.services().messages.shown.empty());

            // Draw with "Custom" opens the entry; its Cancel ends it, nothing drawn.
            QPointer<power_loss::WaveWindow> wave = openEntry(how);
            QVERIFY2(wave, qPrintable(what + ": no waveform entry"));
            enter(wave, "PeriodTime_text", "10");
            test::pressButton(child<QPushButton>(wave, "Cancel_button"), how);
            QTRY_VERIFY2(!wave, qPrintable(what));
            QVERIFY(!loss->model().waveEntryOpen());
            QCOMPARE(loss->model().graphs().graphCount, 0);

            // The entry's Reset: every box empty again, the period first.
            wave = openEntry(Press::Mouse);
            QVERIFY(wave);
            enter(wave, "PeriodTime_text", "10");
            enter(wave, "B0_text(0)", "5");
            QVERIFY(child<QLineEdit>(wave, "t1_text(0)")->hasFocus());
            test::pressButton(child<QPushButton>(wave, "Reset_button"), how);
            QVERIFY2(wave, qPrintable(what));
            auto* period = child<QLineEdit>(wave, "PeriodTime_text");
            QTRY_VERIFY2(period->hasFocus(), qPrintable(what));
            QVERIFY(period->isEnabled() && period->text().isEmpty());
            for (const char* box : {"B0_text(0)", "t1_text(0)"}) {
                QVERIFY2(child<QLineEdit>(wave, box)->text().isEmpty(), qPrintable(what));
                QVERIFY2(!child<QLineEdit>(wave, box)->isEnabled(), qPrintable(what));
            }
            QVERIFY(f.services().messages.shown.empty());
            QTest::mouseClick(child<QPushButton>(wave, "Cancel_button"), Qt::LeftButton);
            QTRY_VERIFY(!wave);
        }
    }
};

QTEST_MAIN(PowerLossWindowsTest)
#include "power_loss_windows_test.moc"
