// Guards the chart module that the program loads when it builds tool 7's
// window: the module built into the program folder makes the four pages
// (their charts and read-out labels by name, the table drawn on the chart,
// the read-out text, the note over a chart without a curve), loaded once;
// a missing module is an error naming it, not a crash.
#include "tools/power_inductor/chart_pages.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora::power_inductor;

class ChartModuleTest : public QObject {
    Q_OBJECT

private slots:
    void moduleInTheProgramFolderMakesThePages() {
        const ChartPagesEntry entry = loadChartModule(QStringLiteral(KELMORA_PROGRAM_DIR));
        QVERIFY(entry != nullptr);
        QVERIFY(loadChartModule(QStringLiteral(KELMORA_PROGRAM_DIR)) == entry); // loaded once
        QWidget parent;
        const std::unique_ptr<ChartPages> pages(entry(&parent));
        const char* const views[kTabCount] = {"chtBH", "chtMud", "chtAL", "chtI2L"};
        const char* const labels[kTabCount] = {"BHselected", "Muselected", "ALselected",
                                               "I2Lselected"};
        for (int tab = 0; tab < kTabCount; ++tab) {
            QCOMPARE(pages->page(tab)->parentWidget(), &parent);
            QCOMPARE(pages->view(tab)->objectName(), QString::fromLatin1(views[tab]));
            QVERIFY(pages->page(tab)->findChild<QLabel*>(QString::fromLatin1(labels[tab])));
        }

        pages->setNote(QStringLiteral("no curve"));
        pages->fill(2, ChartTable{{{0, 1}, {1, 2}, {2, 4}}, {{0, 3}}});
        QCOMPARE(pages->series(2, 0)->count(), 3);
        QCOMPARE(pages->series(2, 0)->at(2), QPointF(2, 4));
        QCOMPARE(pages->series(2, 1)->count(), 1);
        QCOMPARE(pages->series(2, 0)->pen().color(), currentCurveColor());
        QCOMPARE(pages->series(2, 1)->pen().color(), storedCurveColor());
        QCOMPARE(pages->view(2)->chart()->title(), QString());
        QCOMPARE(pages->view(0)->chart()->title(), QStringLiteral("no curve"));

        pages->setPointText(1, QStringLiteral("H = 12 A/m"));
        QCOMPARE(pages->page(1)->findChild<QLabel*>("Muselected")->text(),
                 QStringLiteral("H = 12 A/m"));
    }

    void missingModuleIsAnErrorNamingIt() {
        QTemporaryDir empty;
        try {
            loadChartModule(empty.path());
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(kChartModuleFile), error.what());
        }
    }
};

QTEST_MAIN(ChartModuleTest)
#include "chart_module_test.moc"
