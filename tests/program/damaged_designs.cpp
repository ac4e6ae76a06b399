// Each tool's design on a damaged catalogue row, chosen as the user chooses it.
#include "damaged_catalogue.h"
#include "forward_user.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include "tools/forward/forward_window.h"

#include "common/platform/guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <optional>

namespace kelmora::test {

namespace {

/// A click on a list entry as the user makes it.
void clickEntry(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no entry %s in %s", qPrintable(text), qPrintable(list->objectName()));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

void clickButton(const QWidget* window, const char* name) {
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

QWidget* showTool(ProgramFixture& f, int tool) {
    clickButton(&f.main(), qPrintable(QStringLiteral("cmdMain%1").arg(tool)));
    return f.main().toolWindow(tool);
}

// Tool 0's standard window: the type, the size and the grade, then Go.
QWidget* standardCore(ProgramFixture& f, const QString& type, const QString& size,
                      const QString& grade) {
    QWidget* w = showTool(f, 0);
    clickEntry(child<QListWidget>(w, "lstShape"), type);
    clickEntry(child<QListWidget>(w, "lstSize"), size);
    clickEntry(child<QListWidget>(w, "lstMatGrade"), grade);
    clickButton(w, "cmdGo");
    return w;
}

// Tool 0's user-defined window: the shape, its dimensions, the grade, then Go.
QWidget* userCore(ProgramFixture& f, const QString& shape, const QStringList& dimensions,
                  const QString& grade) {
    clickButton(showTool(f, 0), "cmdGoUserdef");
    QWidget* w = f.main().userDefinedCoreWindow();
    clickEntry(child<QListWidget>(w, "lstShape"), shape);
    // Enter in a dimension calculates: the last one takes it.
    for (int d = 0; d < dimensions.size(); ++d) {
        const QString box = QStringLiteral("txtDimensions_%1").arg(d);
        if (d + 1 < dimensions.size())
            type(w, qPrintable(box), dimensions[d]);
        else
            enter(w, qPrintable(box), dimensions[d]);
    }
    clickEntry(child<QListWidget>(w, "lstMatGrade"), grade);
    clickButton(w, "cmdGo");
    return w;
}

QWidget* userWindow(ProgramFixture& f) {
    return f.main().userDefinedCoreWindow();
}

QWidget* standardWindow(ProgramFixture& f) {
    return f.main().toolWindow(0);
}

// Core selection: the powers, the frequency, the grade and the ETD family
// alone, then Go.
QWidget* coreSelection(ProgramFixture& f, const QString& grade) {
    QWidget* w = showTool(f, 1);
    enter(w, "Power_text", QStringLiteral("20"));
    enter(w, "frequency_text", QStringLiteral("100"));
    clickEntry(child<QListWidget>(w, "ferite_list"), grade);
    for (QCheckBox* family : w->findChildren<QCheckBox*>())
        if (family->isChecked() != (family->objectName() == QStringLiteral("ETD_check")))
            QTest::mouseClick(family, Qt::LeftButton, {}, QPoint(4, family->height() / 2));
    clickButton(w, "Go_Command");
    return w;
}

QWidget* coreSelectionWindow(ProgramFixture& f) {
    return f.main().toolWindow(1);
}

// The inductor: the type, the grade, L and the current, then Go, which
// looks for the smallest size that carries them.
QWidget* inductor(ProgramFixture& f, const QString& type, const QString& grade) {
    QWidget* w = showTool(f, 4);
    clickEntry(child<QListWidget>(w, "lstShape"), type);
    clickEntry(child<QListWidget>(w, "lstMatGrade"), grade);
    enter(w, "txtL", QStringLiteral("0.1"));
    enter(w, "txtCurrent", QStringLiteral("1"));
    clickButton(w, "cmdGo");
    return w;
}

QWidget* inductorWindow(ProgramFixture& f) {
    return f.main().toolWindow(4);
}

// The magnetic regulator: its example inputs typed, then the ring clicked.
QWidget* regulator(ProgramFixture& f, const QString& ring) {
    QWidget* w = showTool(f, 5);
    for (const auto& [box, text] :
         std::vector<std::pair<const char*, QString>>{{"txtVoltage", "20"},
                                                      {"txtVoltageOut", "5"},
                                                      {"txtCurrent", "2"},
                                                      {"txtFreq", "100"},
                                                      {"txtduty", "0.45"}})
        enter(w, box, text);
    clickEntry(child<QListWidget>(w, "lstSize"), ring);
    return w;
}

QWidget* regulatorWindow(ProgramFixture& f) {
    return f.main().toolWindow(5);
}

// The power loss: a sine graph of the first grade drawn, then one of `grade`.
QWidget* powerLoss(ProgramFixture& f, const QString& grade) {
    QWidget* w = showTool(f, 6);
    const auto draw = [w] {
        enter(w, "frequency_text", QStringLiteral("100"));
        enter(w, "ACFlux_text", QStringLiteral("100"));
        enter(w, "DCFlux_text", QStringLiteral("50"));
        clickButton(w, "Draw_button");
    };
    draw();
    auto* grades = child<QComboBox>(w, "Ferite_combo");
    const int row = grades->findText(grade);
    if (row < 0)
        qFatal("no grade %s", qPrintable(grade));
    grades->setCurrentIndex(row);
    emit grades->activated(row);
    draw();
    return w;
}

QWidget* powerLossWindow(ProgramFixture& f) {
    return f.main().toolWindow(6);
}

// The forward: its design entered step by step into ETD34/17/11 in MK22 and
// continued to the result sheet.
QWidget* forwardDesign(ProgramFixture& f) {
    auto* w = dynamic_cast<forward::ForwardWindow*>(showTool(f, 3));
    if (!w)
        qFatal("the button did not bring the forward");
    forward::test::ForwardUser(*w).enter({});
    return w;
}

QWidget* forwardWindow(ProgramFixture& f) {
    return f.main().toolWindow(3);
}

const QString kCalculationError = platform::kCalculationError;

// AL, L, Bpeak and Hbias of the user-defined core's record.
const std::vector<std::pair<int, int>> kUserResults{{158, 8}, {174, 8}, {206, 16}};

} // namespace

std::vector<DamagedDesign> damagedDesigns() {
    const QString etd29 = QStringLiteral("Size = 'ETD29/16/10'");
    const QString hk41 = QStringLiteral("Matname = 'HK41'");
    const QString mk22 = QStringLiteral("Matname = 'MK22'");
    std::vector<DamagedDesign> designs;
    // The calculation's failure message, and what Open of the file then says
    // (by default the same).
    const auto add = [&](const QString& tool, const Damage& damage, const auto& choose,
                         const auto& window, const QString& failure = kCalculationError,
                         std::optional<QStringList> opened = {},
                         std::vector<std::pair<int, int>> notReadBack = {}) {
        designs.push_back({tool, damage, failure, choose, window,
                           opened.value_or(QStringList{failure}), true, notReadBack});
    };

    const auto etdMk22 = [](ProgramFixture& f) {
        return standardCore(f, QStringLiteral("ETD cores"), QStringLiteral("ETD29/16/10"),
                            QStringLiteral("MK22"));
    };
    const auto ringHk41 = [](ProgramFixture& f) {
        return standardCore(f, QStringLiteral("RING cores"), QStringLiteral("T2.5/1.5/1"),
                            QStringLiteral("HK41"));
    };
    add("standard cores", {"ETD cores", {"le", "Ae"}, etd29, "1e308"}, etdMk22, standardWindow);
    add("standard cores", {"ETD cores", {"Ae"}, etd29, "NULL"}, etdMk22, standardWindow);
    add("standard cores", {"Materials", {"MuInitial"}, hk41, "1e308"}, ringHk41, standardWindow);

    const auto toroidMk22 = [](ProgramFixture& f) {
        return userCore(f, QStringLiteral("Toroid, rectangular section"), {"20", "10", "5"},
                        QStringLiteral("MK22"));
    };
    add("user-defined core", {"Materials", {"MuInitial"}, mk22, "1e308"}, toroidMk22, userWindow,
        kCalculationError, {}, kUserResults);

    const auto searchMk22 = [](ProgramFixture& f) {
        return coreSelection(f, QStringLiteral("MK22"));
    };
    for (const auto& [table, column, row, value] : std::vector<std::array<QString, 4>>{
             {"ETD cores", "lav", etd29, "NULL"},
             {"ETD cores", "hw", etd29, "1e308"},
         })
        add("core selection", {table, {column}, row, value}, searchMk22, coreSelectionWindow);
    const auto etdChoke = [](ProgramFixture& f) {
        return inductor(f, QStringLiteral("ETD cores"), QStringLiteral("MK22"));
    };
    // Open restores the entries and the choice; it designs only a size the
    // file holds, and a failed Go left none.
    add("inductor", {"ETD cores", {"Ae"}, etd29, "NULL"}, etdChoke, inductorWindow,
        kCalculationError, QStringList{});
    const QString t10 = QStringLiteral("Size = 'T10/6/4'");
    const auto ringT10 = [](ProgramFixture& f) { return regulator(f, QStringLiteral("T10/6/4")); };
    // A ring no design can use is never taken: the click says so and keeps
    // the ring before, which the file holds and Open restores in silence.
    for (const char* column : {"le", "Veff", "Height"})
        add("regulator", {"Ring cores", {column}, t10, "1e308"}, ringT10, regulatorWindow,
            kCalculationError, QStringList{});
    // A graph of laws that overflow is drawn with the tool's warning, and
    // kept as drawn; Open draws it again from the file, without a word.
    const auto lossMk22 = [](ProgramFixture& f) { return powerLoss(f, QStringLiteral("MK22")); };
    for (const char* column : {"Band1Cm", "Band1Ct0"}) {
        add("power loss", {"Materials", {column}, mk22, "1e308"}, lossMk22, powerLossWindow,
            QStringLiteral("Overflow occured. Graph may not be accurate."), QStringList{});
        designs.back().holdsChoice = false;
    }
    // The losses of step 7 fail: its Continue says so and leaves the wizard
    // at step 7, which saves the entries.
    const QString etd34 = QStringLiteral("Size = 'ETD34/17/11'");
    add("forward", {"ETD cores", {"lav"}, etd34, "1e308"}, forwardDesign, forwardWindow);
    add("forward", {"ETD cores", {"bl"}, etd34, "NULL"}, forwardDesign, forwardWindow);
    return designs;
}

} // namespace kelmora::test
