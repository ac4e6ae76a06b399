// Guards the layout a user sees in tools 0 and 1: each window at the
// program's default size, kept as a screenshot, with no caption wider than
// its control, no value cut in its box (L at the most turns, every value box of
// tool 0 with the widest text its value takes, E notation included), no control covering
// another or the border of its frame, the "fix" caption beside its box, the
// result grid as wide as its columns with one alignment, every core type and
// row number whole in it and drawn unelided (also in the longest list), and its headers before the
// first Go, the shape drawings' letters readable; and the print-outs rendered as pictures. The
// windows of tools 2 to 7 have a test file each (<tool>_windows_test.cpp).
#include "grid_fit.h"
#include "layout_checks.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "common/numbers/number_in_width.h"
#include "shell/app_info.h"
#include "shell/app_state.h"
#include "tools/core_selection/trafo_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QtTest>

using namespace kelmora;

using test::child;
using test::enter;
using test::keepReport;
using test::renderedDrawing;

namespace {

// The faults tools 0 and 1 show today, until their layouts are mended: none.
const QList<test::KnownFault> kKnownFaults = {};

/// The widest texts of tool 0's value boxes: twelve characters at most, as
/// the windows show them (FormatSignificant with three digits from
/// 0.0000000100 up to 999999999999, the total gap in whole or tenths of µm,
/// of either sign, and a longer value in E notation in twelve characters),
/// turns of 16 bits.
QList<test::WidestValue> tool0WidestValues(bool userDefined) {
    QStringList value{"888888888888", "0.0000000888", "-88888888888"};
    for (const std::string& e : WidestENotation(12))
        value << QString::fromStdString(e);
    const QStringList turns{"32767", "-32768"};
    QList<test::WidestValue> widest;
    for (const char* box :
         {"txtMui", "txtAL", "txtL", "txtvrms", "txtFreq", "txtBpeak", "txtIdc", "txtHbias",
          "txtBbias", "txtle", "txtAe", "txtAmin", "txtVe", "txtEldivA", "txtMue"})
        widest << test::WidestValue{box, value};
    widest << test::WidestValue{"txtN", turns}
           << test::WidestValue{"txtGapTot", value + QStringList{"8888888888.8"}}
           << test::WidestValue{"txtParGap", {"0.6", "2.5"}}
           << test::WidestValue{"txtGapPos", {"middle", "end"}};
    if (!userDefined)
        return widest;
    for (int i = 0; i < 6; ++i)
        widest << test::WidestValue{QStringLiteral("txtDimensions_%1").arg(i), value};
    for (const char* box :
         {"txtleIn", "txtAeIn", "txtWinHeightIn", "txtLRod", "txtMueRod", "txtAeRod", "txtlcoil"})
        widest << test::WidestValue{box, value};
    widest << test::WidestValue{"txtNRod", {"32767"}};
    return widest;
}

} // namespace

class WindowScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void inductanceFactorWindows() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        QWidget* standard = f.main().toolWindow(0);
        QCOMPARE(f.main().size(), f.main().defaultSize());            // the program's default size
        QVERIFY(f.main().width() >= 802 && f.main().height() >= 580); // never below 12035 x 8700
        faults << test::windowFaults(f, "tool0-standard", standard);
        // A gapped core: the fix box and its caption side by side.
        const auto* fixBox = child<QCheckBox>(standard, "chkNFix");
        const auto* fix = child<QLabel>(standard, "lblFix");
        QVERIFY(fixBox->isVisible() && fix->isVisible());
        const QRect a = fixBox->geometry(), b = fix->geometry();
        QVERIFY2(std::abs(a.center().y() - b.center().y()) <= 2 && b.left() >= a.right() &&
                     b.left() - a.right() <= 8,
                 "the fix caption stands beside its box");
        // The largest design of the first core: L at the most turns, 32767.
        enter(standard, "txtN", "32767");
        QVERIFY(child<QLineEdit>(standard, "txtL")->text().size() >= 9); // 761 million µH
        faults << test::windowFaults(f, "tool0-standard-large-values", standard);
        // Every value box with the widest text it can show: no value of
        // the tool takes more than twelve characters (a longer one shows in
        // E notation), turns are 16 bits, the parasitic gap one of two, the
        // gap position a word of the catalogue.
        faults << test::widestValueFaults("tool0-standard", standard, tool0WidestValues(false));
        // A current of 1 nA is taken and shown in E notation, whole, with its
        // field strength and flux.
        f.services().messages.clear();
        enter(standard, "txtN", "100");
        enter(standard, "txtIdc", "0.000000001");
        QCOMPARE(f.services().messages.texts(), QStringList());
        QCOMPARE(child<QLineEdit>(standard, "txtIdc")->text(), QString("1.000000E-09"));
        faults << test::windowFaults(f, "tool0-standard-e-notation", standard);
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        keepReport("print-tool0-standard", f.services().printer.reports.back());

        child<QPushButton>(standard, "cmdGoUserdef")->click();
        QWidget* user = f.main().userDefinedCoreWindow();
        enter(user, "txtDimensions_0", "20");
        enter(user, "txtDimensions_1", "10");
        enter(user, "txtDimensions_2", "5");
        faults << test::windowFaults(f, "tool0-user-dimensions", user);
        faults << test::widestValueFaults("tool0-user-dimensions", user, tool0WidestValues(true));
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(2));
        keepReport("print-tool0-user", f.services().printer.reports.back());
        auto* shapes = child<QListWidget>(user, "lstShape");
        for (int i = 0; i < shapes->count(); ++i) { // every drawing, rods included
            shapes->setCurrentRow(i);
            faults << test::windowFaults(f, QStringLiteral("tool0-user-shape-%1").arg(i), user);
            if (child<QWidget>(user, "frmCalcRod")->isVisible() && i == shapes->count() - 1)
                faults << test::widestValueFaults(QStringLiteral("tool0-user-rod"), user,
                                                  tool0WidestValues(true));
        }
        child<QRadioButton>(user, "optInputtype_1")->click();
        auto* build = child<QComboBox>(user, "cboShapeType");
        build->setCurrentIndex(1); // two core halves: the gap choices come in
        emit build->activated(1);
        faults << test::windowFaults(f, "tool0-user-direct", user);
        faults << test::widestValueFaults("tool0-user-direct", user, tool0WidestValues(true));
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    // The dimension letters of every shape drawing are at least 10 pixels
    // high in the picture box that shows them (153 x 89 pixels).
    void shapeDrawingsHaveReadableLetters() {
        test::ProgramFixture f;
        auto* user = f.main().userDefinedCoreWindow();
        const QSize box = child<QLabel>(user, "imgShape")->size();
        QCOMPARE(box, QSize(153, 89));
        const QDir folder(shell::appState().AppPath);
        QStringList drawings = folder.entryList({"*.svg"});
        drawings.removeAll("sk61.svg"); // the regulator's drawing
        QVERIFY(drawings.size() >= 10);
        const QRegularExpression fontSize(QStringLiteral("font-size=\"([0-9.]+)\""));
        for (const QString& name : drawings) {
            QSvgRenderer svg(folder.filePath(name));
            QVERIFY2(svg.isValid(), qPrintable(name));
            const QSizeF view = svg.viewBoxF().size();
            const double scale = std::min(box.width() / view.width(), box.height() / view.height());
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            int sizes = 0;
            for (const QRegularExpressionMatch& m : fontSize.globalMatch(text)) {
                ++sizes;
                const double pixels = m.captured(1).toDouble() * scale;
                QVERIFY2(pixels >= 10,
                         qPrintable(QStringLiteral("%1: letters of %2 px").arg(name).arg(pixels)));
            }
            QVERIFY2(sizes > 0, qPrintable(name));
        }
    }

    void coreSelectionWindows() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(1);
        auto* trafo = qobject_cast<coresel::TrafoWindow*>(f.main().toolWindow(1));
        QVERIFY(trafo);
        QCOMPARE(trafo->font(), QApplication::font()); // the program's one font
        faults << test::windowFaults(f, "tool1-before-go", trafo);
        auto* grid = child<QTableWidget>(trafo, "Resultaat_grid");
        // Before the first Go: the headers of the type, no highlighted empty row.
        QCOMPARE(grid->horizontalHeaderItem(5)->text(), QStringLiteral("Bmax (mT)"));
        QVERIFY(grid->selectedItems().isEmpty());

        child<QLineEdit>(trafo, "Power_text")->setText("10");
        child<QLineEdit>(trafo, "frequency_text")->setText("100");
        child<QCheckBox>(trafo, "E_check")->setChecked(true);
        child<QCheckBox>(trafo, "ETD_check")->setChecked(true);
        for (int type : {1, 0}) { // Forward with 6 columns, Flyback with 8
            child<QComboBox>(trafo, "type_combo")->setCurrentIndex(type);
            trafo->go();
            QVERIFY(trafo->grid().resultCount() > 0);
            QCOMPARE(grid->columnCount(), type == 0 ? 8 : 6);
            for (int c = 0; c < grid->columnCount(); ++c) // one alignment in every column
                QCOMPARE(grid->item(0, c)->textAlignment(), grid->item(0, 0)->textAlignment());
            const QString name = type == 0 ? "flyback" : "forward";
            faults << test::windowFaults(f, "tool1-" + name, trafo);
            QCOMPARE(test::elidedGridTexts(grid), QStringList());
            child<QPushButton>(trafo, "calc_command")->click();
            QVERIFY(trafo->graphWindow());
            faults << test::windowFaults(f, "graph-" + name, trafo->graphWindow());
            f.main().fileCommands().filePrint();
            QCOMPARE(f.services().printer.drawings.size(), std::size_t(type == 0 ? 2 : 1));
            test::ProgramFixture::keep("print-graph-" + name,
                                       renderedDrawing(f.services().printer.drawings.back()));
            child<QPushButton>(trafo->graphWindow(), "CloseGraph_button")->click();
            for (int pass = 0; pass < 2; ++pass) // the window, then its frame
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!trafo->graphWindow());
        }
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        keepReport("print-tool1-list", f.services().printer.reports.back());
        // A long list of the widest type names: forward, 40 W at 100 kHz, EFD
        // and RM/ILP cores, with row numbers from 100 up.
        child<QCheckBox>(trafo, "E_check")->setChecked(false);
        child<QCheckBox>(trafo, "ETD_check")->setChecked(false);
        child<QCheckBox>(trafo, "EFD_check")->setChecked(true);
        child<QCheckBox>(trafo, "RMILP_check")->setChecked(true);
        child<QLineEdit>(trafo, "Power_text")->setText("40");
        child<QComboBox>(trafo, "type_combo")->setCurrentIndex(1);
        trafo->go();
        QVERIFY(trafo->grid().resultCount() > 0);
        faults << test::windowFaults(f, "tool1-forward-efd-rm", trafo);
        QCOMPARE(test::elidedGridTexts(grid), QStringList()); // "EFD20/10/7", not "EFD20/1…"
        grid->scrollToBottom();
        faults << test::windowFaults(f, "tool1-forward-efd-rm-end", trafo);
        // The longest list of the widest names: flyback with every family
        // (row numbers of three digits, "E64/10/50/PLT").
        for (QCheckBox* box : child<QGroupBox>(trafo, "CoreFamilyBox")->findChildren<QCheckBox*>())
            box->setChecked(true);
        child<QLineEdit>(trafo, "Power_text")->setText("1");
        child<QComboBox>(trafo, "type_combo")->setCurrentIndex(0);
        trafo->go();
        QVERIFY(trafo->grid().resultCount() > 100);
        // The new list from its first row, not where the last one stood.
        QCOMPARE(grid->rowAt(0), 0);
        faults << test::windowFaults(f, "tool1-flyback-every-family", trafo);
        QCOMPARE(test::elidedGridTexts(grid), QStringList());
        grid->scrollToBottom();
        faults << test::windowFaults(f, "tool1-flyback-every-family-end", trafo);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }
};

QTEST_MAIN(WindowScreenshotsTest)
#include "window_screenshots_test.moc"
