// Guards what the user sees of the power inductor properties (tool 7) at the
// main window's default size, on both screens: the window at load, with a
// stored curve on each of the four chart pages and with a user-defined core,
// whole in sight, nothing cut or covering anything, every size of every shape
// whole in its list; each limit message and the window's other messages
// whole in their boxes on the screen; the window on the catalogue's largest
// core at the extremes of its design, and every value box and label with the
// widest text its format gives over the range the tool shows, nothing cut at
// any screen size or scale; and the window enlarged to the whole screen, its
// captions still beside their boxes and the loop chart's X title still at the
// right end of its axis.
#include "../tools/power_inductor/layout_anchors.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/number_in_width.h"
#include "layout_checks.h"
#include "tools/power_inductor/chart_tabs.h"
#include "tools/power_inductor/graph_export.h"
#include "tools/power_inductor/limit_messages.h"
#include "tools/power_inductor/power_inductor_state.h"
#include "tools/power_inductor/power_inductor_window.h"
#include "tools/power_inductor/size_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kelmora;
using test::child;
using test::enter;

namespace {

// A fault a window is known to show, listed until it is mended (none now;
// see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

} // namespace

class PowerInductorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void powerInductorWindow() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(7);
        auto* window = qobject_cast<power_inductor::PowerInductorWindow*>(f.main().toolWindow(7));
        QVERIFY(window);
        QCOMPARE(window->font(), QApplication::font());
        // Combo1 only takes the focus after Enter; it lies under the dimensions frame.
        const QList<const QWidget*> focusTarget{child<QComboBox>(window, "Combo1")};
        faults << test::windowFaults(f, "tool7-load", window, focusTarget);
        // Its controls need no more room than the tool area.
        const QSize area(11832 / 15, 6982 / 15);
        QCOMPARE(window->parentWidget()->minimumSizeHint().boundedTo(area),
                 window->parentWidget()->minimumSizeHint());
        // Every size of every shape whole in its list.
        auto* shapes = child<QListWidget>(window, "lstShapes");
        for (int row = shapes->count() - 1; row >= 0; --row) {
            shapes->setCurrentRow(row);
            for (const QString& fault : test::captionFaults(child<QListWidget>(window, "lstSizes")))
                faults << QStringList{"tool7-sizes: " + shapes->item(row)->text() + ": " + fault};
        }
        child<QPushButton>(window, "cmdstore")->click();
        auto* grades = child<QListWidget>(window, "lstMat");
        grades->setCurrentRow(grades->count() - 1);
        faults << test::windowFaults(f, "tool7-stored", window, focusTarget);
        for (int tab = 1; tab < 4; ++tab) {
            window->charts()->setCurrentIndex(tab);
            faults << test::windowFaults(f, QStringLiteral("tool7-tab%1").arg(tab), window,
                                         focusTarget);
        }
        child<QRadioButton>(window, "optUserdef")->click();
        QVERIFY(!shapes->isVisible());
        faults << test::windowFaults(f, "tool7-user-defined", window, focusTarget);
        // A length below 1 mm: the first limit message, as the user meets it,
        // after the messages the user-defined core brought.
        f.services().messages.script = {platform::Answer::Cancel};
        enter(window, "cboLeff", "0.99");
        QCOMPARE(f.services().messages.texts().last(), power_inductor::limitMessage(1));
        faults << test::shownMessageFaults(f, "tool7-shown");
        // The window's other messages in their boxes, each as wide as its title:
        // the export's, its question before it replaces a file, the chain's.
        const QString exportTitle = power_inductor::exportMessageTitle();
        const platform::Message others[] = {
            {power_inductor::exportCompleteMessage(), platform::Buttons::Ok,
             platform::Icon::Information, exportTitle},
            {power_inductor::exportFailedMessage(QStringLiteral("Error creating output xlsx file"),
                                                 2),
             platform::Buttons::Ok, platform::Icon::Exclamation, exportTitle},
            {power_inductor::replaceQuestion(QStringLiteral("E64_10_50_PLT.xlsx")),
             platform::Buttons::YesNo, platform::Icon::Question, exportTitle},
            {power_inductor::nothingToExportMessage(),
             platform::Buttons::Ok,
             platform::Icon::Exclamation,
             {}},
            {power_inductor::nothingToStoreMessage(),
             platform::Buttons::Ok,
             platform::Icon::Exclamation,
             {}},
            {power_inductor::nothingToPrintMessage(),
             platform::Buttons::Ok,
             platform::Icon::Exclamation,
             {}},
            {power_inductor::notAvailableMessage(),
             platform::Buttons::Ok,
             platform::Icon::Exclamation,
             {}},
            {power_inductor::permeabilityMaximumMessage(),
             platform::Buttons::Ok,
             platform::Icon::Exclamation,
             {}},
            {power_inductor::gapLimitedMessage(),
             platform::Buttons::Ok,
             platform::Icon::Exclamation,
             {}},
            {power_inductor::emptyLegLengthMessage(),
             platform::Buttons::Ok,
             platform::Icon::Exclamation,
             {}},
        };
        int n = 0;
        for (const platform::Message& m : others)
            faults << test::messageFaults(f, QStringLiteral("tool7-message%1").arg(++n), m);
        // Every limit message in its box.
        for (int id = 1; id <= power_inductor::kLimitMessageCount; ++id)
            faults << test::messageFaults(f, QStringLiteral("tool7-limit%1").arg(id),
                                          {power_inductor::limitMessage(id),
                                           power_inductor::limitMessageHasCancel(id)
                                               ? platform::Buttons::OkCancel
                                               : platform::Buttons::Ok,
                                           platform::Icon::Exclamation,
                                           {}});
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    // The catalogue's largest core, E100/60/28, in MK21 at 100 °C (µi 5125):
    // µe at its maximum (the largest AL and µe the tool shows, the 6.3 µm gap)
    // and at 5 (the longest gap), each stored; and a user-defined core with
    // the catalogue's largest dimensions typed with two decimals.
    void largestCore() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(7);
        auto* window = qobject_cast<power_inductor::PowerInductorWindow*>(f.main().toolWindow(7));
        QVERIFY(window);
        const QList<const QWidget*> focusTarget{child<QComboBox>(window, "Combo1")};
        const auto choose = [window](const char* list, const char* item) {
            auto* l = child<QListWidget>(window, list);
            const QList<QListWidgetItem*> found =
                l->findItems(QString::fromLatin1(item), Qt::MatchExactly);
            QVERIFY2(!found.isEmpty(), item);
            l->setCurrentItem(found.first());
        };
        choose("lstShapes", "E");
        choose("lstSizes", "E100/60/28");
        child<QRadioButton>(window, "opt100")->click();
        choose("lstMat", "MK21");
        child<QCheckBox>(window, "modfixind2")->click();
        f.services().messages.clear();
        f.services().messages.script = {platform::Answer::Ok};
        enter(window, "cboMue", "99999");
        QCOMPARE(f.services().messages.texts(), QStringList{power_inductor::limitMessage(13)});
        child<QPushButton>(window, "cmdstore")->click();
        faults << test::windowFaults(f, "tool7-largest-max", window, focusTarget);
        f.services().messages.clear();
        enter(window, "cboMue", "5");
        child<QPushButton>(window, "cmdstore")->click();
        faults << test::windowFaults(f, "tool7-largest-min", window, focusTarget);
        child<QRadioButton>(window, "optUserdef")->click();
        for (const auto& [box, text] : {std::pair{"cboLeff", "354.99"},
                                        {"cboAeff", "738.99"},
                                        {"cboAmin", "738.99"},
                                        {"cboLleg", "96.99"}})
            enter(window, box, QString::fromLatin1(text));
        child<QPushButton>(window, "cmdstore")->click();
        faults << test::windowFaults(f, "tool7-largest-user", window, focusTarget);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    // A user-defined core of the longest dimensions the boxes show whole,
    // typed: its leg and its effective length 99999.99 mm. The gap that
    // follows, the whole leg of some 10^8 µm, is longer than its box holds and
    // shows in E notation; every box reads as its value, and nothing is cut,
    // also in the stored frame.
    void userDefinedWidestValues() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(7);
        auto* window = qobject_cast<power_inductor::PowerInductorWindow*>(f.main().toolWindow(7));
        QVERIFY(window);
        const QList<const QWidget*> focusTarget{child<QComboBox>(window, "Combo1")};
        child<QRadioButton>(window, "optUserdef")->click();
        f.services().messages.clear();
        f.services().messages.script = {platform::Answer::Ok};
        enter(window, "cboLleg", "99999.99");
        enter(window, "cboLeff", "99999.99");
        // The held µe needs a gap longer than the leg: the gap is the leg's.
        QCOMPARE(f.services().messages.texts(), QStringList{power_inductor::gapLimitedMessage()});
        const power_inductor::PowerInductorState& s = window->state();
        QVERIFY(s.design().gapLength > 1);
        for (int b = 0; b < power_inductor::kBoxCount; ++b) {
            const auto box = static_cast<power_inductor::Box>(b);
            const QString shown =
                window->findChild<QLineEdit*>(power_inductor::boxName(box))->text();
            const QString text = s.boxText(box);
            const double value = Val(text.toStdString());
            QVERIFY2(shown == text || std::abs(Val(shown.toStdString()) - value) <= 0.05 * value,
                     qPrintable(power_inductor::boxName(box) + ": " + shown + " for " + text));
        }
        QCOMPARE(child<QLineEdit>(window, "cboLeff")->text(), QStringLiteral("99999.99"));
        QCOMPARE(child<QLineEdit>(window, "cboLleg")->text(), QStringLiteral("99999.99"));
        QVERIFY(child<QLineEdit>(window, "cboLg")->text().contains(QLatin1Char('E')));
        child<QPushButton>(window, "cmdstore")->click();
        faults << test::windowFaults(f, "tool7-user-widest", window, focusTarget);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    // Every value box and label with the widest texts its format gives over
    // the range the tool shows: dimensions to 0.01 mm up to 99999.99, µi and
    // µe 8 characters, AL and the gap to 0.1 up to 99999.9, each longer value
    // in E notation in its box, the stored values with their units, the
    // longest names of the lists, and the point read-outs in "#.##".
    void widestValues() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(7);
        auto* window = qobject_cast<power_inductor::PowerInductorWindow*>(f.main().toolWindow(7));
        QVERIFY(window);
        child<QPushButton>(window, "cmdstore")->click();
        const QList<const QWidget*> focusTarget{child<QComboBox>(window, "Combo1")};
        const QString mm2 = QString::fromUtf8(" mm\u00B2");
        const auto withENotation = [](QStringList texts, std::size_t room) {
            for (const std::string& t : WidestENotation(room))
                texts << QString::fromStdString(t);
            return texts;
        };
        const QStringList dimension = withENotation({"99999.99", "88888.88", "-8888.88"}, 8);
        const QStringList whole = withENotation({"88888888", "-8888888"}, 8);
        const QStringList tenth = withENotation({"99999.9", "88888.8", "-8888.8"}, 7);
        // The names the stored frame can show: the longest of each list.
        QString shape, size;
        for (const QString& s : window->state().shapes().items) {
            shape = s.size() > shape.size() ? s : shape;
            for (const QString& z : power_inductor::readSizeNames(s + QStringLiteral(" cores")))
                size = z.size() > size.size() ? z : size;
        }
        QList<test::WidestValue> values = {
            {"cboLeff", dimension},
            {"cboAeff", dimension},
            {"cboAmin", dimension},
            {"cboLleg", dimension},
            {"cmbMui", whole},
            {"cboMue", whole},
            {"cboAl", tenth},
            {"cboLg", tenth},
            {"value_0", {shape, "Userdefined"}},
            {"value_1", {size, "Userdefined"}},
            {"value_2", {"MK28", "HK44"}},
            {"value_3", {QString::fromUtf8("140 \u00B0C.")}},
            {"value_4", {"888.88 mm"}},
            {"value_5", {"888.88" + mm2}},
            {"value_6", {"888.88" + mm2}},
            {"value_7", {"888.88 mm"}},
            {"value_8", {"8888"}},
            {"value_9", {"8888"}},
            {"value_10", {"88888.8 nH"}},
            {"value_11", {QString::fromUtf8("88888.8 \u00B5m")}},
        };
        for (const char* readOut : {"BHselected", "Muselected", "ALselected", "I2Lselected"})
            values.append(test::WidestValue{QString::fromLatin1(readOut),
                                            {"Selected point: [-88888.88,-88888.88]"}});
        faults << test::widestValueFaults("tool7-widest", window, values, focusTarget);
        f.shoot("tool7-widest", f.main().grab().toImage());
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    void powerInductorWindowEnlarged() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(7);
        auto* window = qobject_cast<power_inductor::PowerInductorWindow*>(f.main().toolWindow(7));
        QVERIFY(window);
        const QList<const QWidget*> focusTarget{child<QComboBox>(window, "Combo1")};
        child<QPushButton>(window, "cmdstore")->click();
        QChartView* loop = window->charts()->view(0);
        const QString loopTitle = power_inductor::xAxisTitle(0);
        faults << test::windowFaults(f, "tool7-default", window, focusTarget);
        for (const QString& fault : power_inductor::test::endTitleFaults(loop, loopTitle))
            faults << QStringList{"tool7-default: " + fault};
        const power_inductor::test::CaptionPlaces before =
            power_inductor::test::captionPlaces(window);
        QVERIFY(before.size() >= 30);
        // The main window and the tool window maximised, as the user enlarges them.
        f.main().showMaximized();
        QCoreApplication::processEvents();
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QVERIFY(frame);
        frame->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY(window->width() > f.startSize().width());
        QVERIFY(window->height() > f.startSize().height() - 100);
        f.shoot("tool7-enlarged", f.main().grab().toImage());
        QStringList enlarged = test::layoutFaults(window, focusTarget);
        enlarged << power_inductor::test::movedCaptions(
            before, power_inductor::test::captionPlaces(window));
        enlarged << power_inductor::test::endTitleFaults(loop, loopTitle);
        for (const QString& fault : enlarged)
            faults << QStringList{"tool7-enlarged: " + fault};
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }
};

QTEST_MAIN(PowerInductorWindowsTest)
#include "power_inductor_windows_test.moc"
