// Each tool's design on a damaged catalogue row, chosen as the user chooses it.
#include "damaged_catalogue.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include "common/platform/guard.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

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

const QString kCalculationError = platform::kCalculationError;

// AL, L, Bpeak and Hbias of the user-defined core's record.
const std::vector<std::pair<int, int>> kUserResults{{158, 8}, {174, 8}, {206, 16}};

} // namespace

std::vector<DamagedDesign> damagedDesigns() {
    const QString etd29 = QStringLiteral("Size = 'ETD29/16/10'");
    const QString hk41 = QStringLiteral("Matname = 'HK41'");
    const auto etdMk22 = [](ProgramFixture& f) {
        return standardCore(f, QStringLiteral("ETD cores"), QStringLiteral("ETD29/16/10"),
                            QStringLiteral("MK22"));
    };
    const auto ringHk41 = [](ProgramFixture& f) {
        return standardCore(f, QStringLiteral("RING cores"), QStringLiteral("T2.5/1.5/1"),
                            QStringLiteral("HK41"));
    };
    const QString mk22 = QStringLiteral("Matname = 'MK22'");
    const auto toroidMk22 = [](ProgramFixture& f) {
        return userCore(f, QStringLiteral("Toroid, rectangular section"), {"20", "10", "5"},
                        QStringLiteral("MK22"));
    };
    return {
        {"standard cores",
         {"ETD cores", {"le", "Ae"}, etd29, "1e308"},
         kCalculationError,
         etdMk22,
         standardWindow,
         {}},
        {"standard cores",
         {"ETD cores", {"Ae"}, etd29, "NULL"},
         kCalculationError,
         etdMk22,
         standardWindow,
         {}},
        {"standard cores",
         {"Materials", {"MuInitial"}, hk41, "1e308"},
         kCalculationError,
         ringHk41,
         standardWindow,
         {}},
        {"user-defined core",
         {"Materials", {"MuInitial"}, mk22, "1e308"},
         kCalculationError,
         toroidMk22,
         userWindow,
         kUserResults},
    };
}

} // namespace kelmora::test
