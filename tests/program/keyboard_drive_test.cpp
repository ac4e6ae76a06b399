// Guards the tools with result grids used by the keyboard alone, over the
// shipped catalogue: core selection and the magnetic regulator shown from the
// main window's strip by keys, every input tabbed to in its order and typed,
// the calculation run, Tab into the grid, the arrow keys moving its current
// cell, Tab out of it to the next control and Shift+Tab back (before, a grid
// kept Tab and Shift+Tab for its cells and never let the focus go), core
// selection's Go, Graph Pthr(f) and Data sheet reached by Tab after the
// inputs and pressed by Space (before, only their accelerators reached
// them), then Ctrl+S, Ctrl+O of the saved file and Ctrl+P, the focus in a
// control of the window in front after every key.
#include "keyboard_drive.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using namespace kelmora;
using test::child;

namespace {

const char* const kFamilies[] = {"E_check",  "EI_Check",  "EPlannar_check",  "EplannarPLT_check",
                                 "EC_check", "EFD_check", "EP_check",        "EPX_Check",
                                 "EQ_check", "ER_check",  "ERplannar_check", "ETD_check",
                                 "P_check",  "PI_check",  "PT_check",        "PTS_check",
                                 "PQ_check", "RMI_check", "RMILP_check",     "U_Check",
                                 "UI_check", "Ring_check"};

/// The grid's current cell, (-1, -1) for none.
QPoint currentCell(const QAbstractItemView* grid) {
    const QModelIndex i = grid->currentIndex();
    return i.isValid() ? QPoint(i.column(), i.row()) : QPoint(-1, -1);
}

/// With the focus in `grid` (its rows listed), the window's last control:
/// the arrow keys move its current cell, Tab leaves it for the main window's
/// buttons and Shift+Tab comes back to the cell it left, and on to `before`.
void arrowsThenOut(test::KeyDrive& keys, const QAbstractItemView* grid, const char* before) {
    QVERIFY(grid->model()->rowCount() > 2);
    QVERIFY(grid->model()->columnCount() > 2);
    keys.key(Qt::Key_Down);
    const QPoint down = currentCell(grid);
    QVERIFY(down.y() >= 0);
    keys.key(Qt::Key_Down);
    QCOMPARE(currentCell(grid), down + QPoint(0, 1));
    keys.key(Qt::Key_Right);
    QCOMPARE(currentCell(grid), down + QPoint(1, 1));
    keys.key(Qt::Key_Left);
    keys.key(Qt::Key_Up);
    QCOMPARE(currentCell(grid), down);
    keys.key(Qt::Key_Down);
    const QPoint left = currentCell(grid);
    keys.tabOutToStrip();
    keys.backTab(grid->objectName().toLatin1().constData());
    QCOMPARE(currentCell(grid), left);
    keys.backTab(before);
}

} // namespace

class KeyboardDriveTest : public QObject {
    Q_OBJECT

private slots:
    void coreSelection() {
        test::ProgramFixture f;
        test::KeyDrive keys(f);
        QWidget* trafo = keys.showTool(1, "Power_text");
        QVERIFY(!QTest::currentTestFailed());
        keys.typeOver(QStringLiteral("10"));
        keys.tab("maxpower_text");
        keys.tab("frequency_text");
        keys.typeOver(QStringLiteral("100"));
        for (const char* next : {"temperature_text", "temprise_text", "creepage_text",
                                 "Copperfill_text", "duty_text", "type_combo", "ferite_list"})
            keys.tab(next);
        for (const char* family : kFamilies) {
            keys.tab(family);
            if (QByteArray(family) == "ETD_check")
                keys.key(Qt::Key_Space);
        }
        // The commands after the inputs, the grid after the commands.
        keys.tab("Go_Command");
        keys.key(Qt::Key_Space);
        QCOMPARE(f.services().messages.texts(), QStringList());
        auto* grid = child<QTableWidget>(trafo, "Resultaat_grid");
        keys.tab("calc_command");
        keys.tab("Datasheet_button");
        keys.tab("Resultaat_grid");
        arrowsThenOut(keys, grid, "Datasheet_button");
        const int rows = grid->rowCount();

        // The data sheet of the core of the current row.
        keys.key(Qt::Key_Space);
        QCOMPARE(f.services().documents.opened.size(), 1);
        QVERIFY2(f.services().documents.opened.first().contains(QLatin1String("ETD")),
                 qPrintable(f.services().documents.opened.first()));
        keys.backTab("calc_command");
        keys.backTab("Go_Command");
        keys.backTab("Ring_check");

        const QString path = f.path(QStringLiteral("keys-trafo.log"));
        keys.save(path);
        keys.open(path);
        QCOMPARE(grid->rowCount(), rows);
        keys.print();
        QCOMPARE(f.services().messages.texts(),
                 QStringList{QStringLiteral(
                     "Do you want to print this calculation, selection or design?")});

        // The graph of the current core, in a window of its own in front.
        // The graph of the current core in a window of its own, printed, and
        // closed back to the window of the inputs.
        keys.tabTo("calc_command");
        keys.keyInto(Qt::Key_Space, "TrafoGrafiek_form");
        keys.print();
        QCOMPARE(keys.focusName(), QStringLiteral("CloseGraph_button"));
        keys.keyInto(Qt::Key_Return, "trafo");
    }

    void regulator() {
        test::ProgramFixture f;
        test::KeyDrive keys(f);
        QWidget* regulator = keys.showTool(5, "lstSize");
        QVERIFY(!QTest::currentTestFailed());
        auto* rings = child<QListWidget>(regulator, "lstSize");
        const int ring = rings->currentRow();
        keys.key(Qt::Key_Down);
        QCOMPARE(rings->currentRow(), ring + 1);
        keys.key(Qt::Key_Up);
        QCOMPARE(rings->currentRow(), ring);
        const std::pair<const char*, const char*> inputs[] = {
            {"txtVoltage", "20"}, {"txtVoltageOut", "5"}, {"txtCurrent", "2"},
            {"txtFreq", "100"},   {"txtperiod", ""},      {"txtton", ""},
            {"txtduty", "0.45"},  {"txtTa", ""},          {"txtdT", ""}};
        for (const auto& [box, text] : inputs) {
            keys.tab(box);
            if (*text != '\0')
                keys.typeOver(QString::fromLatin1(text));
        }
        QCOMPARE(f.services().messages.texts(), QStringList());
        keys.tab("grdOutput");
        arrowsThenOut(keys, child<QTableView>(regulator, "grdOutput"), "txtdT");

        const QString path = f.path(QStringLiteral("keys-regulator.log"));
        keys.save(path);
        keys.open(path);
        QCOMPARE(child<QLineEdit>(regulator, "txtduty")->text().trimmed(), QStringLiteral("0.45"));
        keys.print();
        QCOMPARE(f.services().messages.texts(),
                 QStringList{QStringLiteral(
                     "Do you want to print this calculation, selection or design?")});
    }
};

QTEST_MAIN(KeyboardDriveTest)
#include "keyboard_drive_test.moc"
