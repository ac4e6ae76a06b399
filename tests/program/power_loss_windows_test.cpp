// Guards what the user sees of the power loss calculation (tool 6) at the
// main window's default size, on both screens: the window at load, with two
// graphs (one of a custom wave) and with five, whole in sight, nothing cut or
// covering anything, every legend clear of the plot and whole in the picture;
// the custom waveform entry whole on the screen; the print-out, painted in
// the program's font as a printer paints it, with its legend clear of the
// plot and on the page; the enlarged window giving its new room to the graph,
// not to the inputs and buttons, with the legend still clear.
#include "layout_checks.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "common/report/painter_canvas.h"
#include "common/report/print_service.h"
#include "tools/power_loss/loss_graph_picture.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/wave_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace kelmora;
using test::child;
using test::enter;

namespace {

// A fault a window is known to show, listed until it is mended (none now;
// see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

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
};

QTEST_MAIN(PowerLossWindowsTest)
#include "power_loss_windows_test.moc"
