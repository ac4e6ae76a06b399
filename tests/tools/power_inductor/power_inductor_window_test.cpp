// Guards the power inductor window as the user works it: the lists, boxes and
// options it shows from the catalogue, one calculation per click, the grade
// list at a temperature without grades (message, charts without a curve), the
// "fix" boxes, Store and Clear with the twelve labels, the point read-out from
// a click on a curve, the data-sheet button, and captions that fit.
#include "window_fixture.h"

#include <QAbstractAxis>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::power_inductor;

class PowerInductorWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<power_inductor::test::WindowFixture> f;

    QString text(const char* name) const {
        if (auto* e = f->child<QLineEdit>(name))
            return e->text();
        return f->child<QLabel>(name)->text();
    }
    const PowerInductorState& state() const { return f->window->state(); }

private slots:
    void init() { f = std::make_unique<power_inductor::test::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void showsTheCatalogueAndTheFirstCalculation() {
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Power inductor properties"));
        QCOMPARE(f->items("lstShapes"), (QStringList{"E", "Planar E"}));
        QCOMPARE(f->items("lstSizes"), (QStringList{"E1", "E2", "E3", "E4", "E5", "E6", "E7"}));
        QCOMPARE(f->items("lstMat"), (QStringList{"MK21", "MK22"}));
        QCOMPARE(f->child<QListWidget>("lstMat")->currentRow(), 0);
        const std::pair<const char*, const char*> boxes[] = {
            {"cboLeff", "24.02"}, {"cboAeff", "40"}, {"cboAmin", "39"},   {"cboLleg", "10.02"},
            {"cmbMui", "4100"},   {"cboMue", "979"}, {"cboAl", "2048.5"}, {"cboLg", "18.6"}};
        for (auto [name, shown] : boxes)
            QCOMPARE(text(name), QString::fromLatin1(shown));
        for (const char* disabled : {"cboLeff", "cboAeff", "cboAmin", "cboLleg", "cmbMui", "cboLg"})
            QVERIFY2(!f->child<QLineEdit>(disabled)->isEnabled(), disabled);
        QVERIFY(f->child<QRadioButton>("opt25")->isChecked());
        QVERIFY(f->child<QRadioButton>("optBrevandel")->isChecked());
        QVERIFY(f->child<QCheckBox>("modfixper2")->isChecked());
        QVERIFY(!f->child<QCheckBox>("modfixind2")->isChecked());
        QVERIFY(!f->child<QCheckBox>("Check1")->isVisible());
        QVERIFY(f->child<QCheckBox>("Check1")->isChecked());
        QVERIFY(!f->child<QPushButton>("cmdexport")->isEnabled());
        QCOMPARE(state().calculations(), 1);

        auto* tabs = f->window->charts();
        const char* captions[] = {"B = f (H)", "\u00B5(incr) = f (H)", "AL = f (NI)",
                                  "I\u00B2L = f (NI)"};
        const char* charts[] = {"chtBH", "chtMud", "chtAL", "chtI2L"};
        for (int tab = 0; tab < 4; ++tab) {
            QCOMPARE(tabs->tabText(tab), QString::fromUtf8(captions[tab]));
            QChartView* view = f->child<QChartView>(charts[tab]);
            QVERIFY(view);
            const auto x = view->chart()->axes(Qt::Horizontal);
            const auto y = view->chart()->axes(Qt::Vertical);
            QCOMPARE(x.front()->titleText(), xAxisTitle(tab));
            QCOMPARE(y.front()->titleText(), yAxisTitle(tab));
        }
        QCOMPARE(xAxisTitle(0), QString(67, QLatin1Char(' ')) + QStringLiteral("H[A/m]"));
        QCOMPARE(yAxisTitle(3), QString::fromUtf8("I\u00B2L [10* J]"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->series(0, 0)->count(), 1002);
        QCOMPARE(tabs->series(0, 1)->count(), 0);
    }

    void captionsFitTheirPlaces() {
        for (const QLabel* l : f->window->findChildren<QLabel*>())
            if (l->isVisibleTo(f->window.get()) && !l->text().isEmpty())
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                         qPrintable(l->text()));
        for (const QAbstractButton* b : f->window->findChildren<QAbstractButton*>())
            if (!b->text().isEmpty())
                QVERIFY2(b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) <
                             b->width(),
                         qPrintable(b->text()));
    }

    void oneCalculationPerClick() {
        f->clickRow("lstSizes", 1);
        QCOMPARE(state().calculations(), 2);
        QCOMPARE(f->items("lstMat"), QStringList{"MK21"});
        f->clickRow("lstShapes", 1);
        QCOMPARE(state().calculations(), 3);
        QCOMPARE(f->items("lstSizes"), (QStringList{"PE1", "PE2"}));
        QCOMPARE(f->items("lstMat"), (QStringList{"MK21", "MK23"}));
        f->clickRow("lstMat", 1);
        QCOMPARE(state().calculations(), 4);
        QCOMPARE(state().bhKey(), QStringLiteral("025_MK23"));
        f->clickRow("lstMat", 1); // the chosen row again: no change
        QCOMPARE(state().calculations(), 4);
        f->click("Opt140");
        QCOMPARE(state().calculations(), 5);
        QCOMPARE(f->items("lstMat"), QStringList{"MK23"});
        f->clickTab(2);
        QCOMPARE(state().calculations(), 5);
        QCOMPARE(state().currentTab(), 2);
        QCOMPARE(f->window->charts()->series(2, 0)->count(), 249);
        QVERIFY(f->services.messages.shown.empty());
    }

    void temperatureWithoutGradesClearsTheCharts() {
        f->click("Opt140");
        QCOMPARE(f->services.messages.texts(), QStringList{notAvailableMessage()});
        QCOMPARE(f->items("lstMat"), QStringList());
        auto* tabs = f->window->charts();
        QCOMPARE(tabs->series(0, 0)->count(), 0);
        QCOMPARE(tabs->view(0)->chart()->title(), noGradeNote());
        f->clickTab(1);
        QCOMPARE(tabs->series(1, 0)->count(), 0);
        f->click("opt25");
        QCOMPARE(tabs->series(1, 0)->count(), 249);
        QCOMPARE(tabs->view(1)->chart()->title(), QString());
    }

    void fixBoxesInterlock() {
        f->click("modfixind2");
        QVERIFY(!f->child<QCheckBox>("modfixper2")->isChecked());
        QVERIFY(!f->child<QLineEdit>("cboAl")->isEnabled());
        QVERIFY(f->child<QLineEdit>("cboMue")->isEnabled());
        f->click("modfixind2");
        QVERIFY(f->child<QCheckBox>("modfixper2")->isChecked());
        QVERIFY(f->child<QLineEdit>("cboAl")->isEnabled());
        QVERIFY(!f->child<QLineEdit>("cboMue")->isEnabled());
        f->click("modenbgap2");
        QVERIFY(f->child<QLineEdit>("cboLg")->isEnabled());
        QCOMPARE(state().calculations(), 1);
    }

    void userDefinedCoresHideTheCatalogue() {
        f->click("optUserdef");
        QVERIFY(!f->child<QListWidget>("lstShapes")->isVisible());
        QVERIFY(!f->child<QListWidget>("lstSizes")->isVisible());
        QVERIFY(!f->child<QPushButton>("cmdShowpdf")->isVisible());
        QVERIFY(f->child<QLineEdit>("cboLeff")->isEnabled());
        QCOMPARE(f->items("lstMat"), (QStringList{"MK21", "MK22", "MK23", "BAD"}));
        f->click("optBrevandel");
        QVERIFY(f->child<QListWidget>("lstSizes")->isVisible());
        QCOMPARE(f->items("lstMat"), (QStringList{"MK21", "MK22"}));
    }

    void storeAndClearWithTheTwelveLabels() {
        f->click("cmdstore");
        const char* values[12] = {"E",
                                  "E1",
                                  "MK21",
                                  "25 \u00B0C.",
                                  "24.02 mm",
                                  "40.00 mm\u00B2",
                                  "39.00 mm\u00B2",
                                  "10.02 mm",
                                  "4100",
                                  "979",
                                  "2048.5 nH",
                                  "18.6 \u00B5m"};
        for (int k = 0; k < 12; ++k) {
            QCOMPARE(text(qPrintable(QStringLiteral("Label1_%1").arg(k))),
                     state().storedParameters().captions[static_cast<std::size_t>(k)]);
            QCOMPARE(text(qPrintable(QStringLiteral("value_%1").arg(k))),
                     QString::fromUtf8(values[k]));
        }
        QCOMPARE(text("Label1_7"), QStringLiteral("window heigth: "));
        auto* tabs = f->window->charts();
        QCOMPARE(tabs->series(0, 1)->count(), 1002);
        f->clickRow("lstMat", 1);
        QCOMPARE(tabs->series(0, 1)->count(), 1002);
        QVERIFY(tabs->series(0, 0)->points() != tabs->series(0, 1)->points());
        QCOMPARE(text("value_2"), QStringLiteral("MK21"));
        f->click("cmdclear");
        QCOMPARE(tabs->series(0, 1)->count(), 0);
        QCOMPARE(tabs->series(0, 0)->count(), 1002);
        for (int k = 0; k < 12; ++k) {
            QCOMPARE(text(qPrintable(QStringLiteral("Label1_%1").arg(k))), QString());
            QCOMPARE(text(qPrintable(QStringLiteral("value_%1").arg(k))), QString());
        }
    }

    void pointReadOutFromAClickOnACurve() {
        const char* labels[] = {"BHselected", "Muselected", "ALselected", "I2Lselected"};
        for (int tab = 0; tab < 4; ++tab) {
            f->clickTab(tab);
            const int index = tab == 0 ? 600 : 120;
            const QPointF p = f->window->charts()->series(tab, 0)->at(index);
            QChartView* view = f->window->charts()->view(tab);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              f->pointPosition(tab, 0, index));
            const ChartPoint expected = state().chart(tab).current[static_cast<std::size_t>(index)];
            QCOMPARE(p.x(), expected.x);
            // A click selects the curve's nearest point on the screen, one of a
            // few neighbours of the point aimed at on a steep stretch.
            const QString shown = text(labels[tab]);
            QVERIFY2(shown.startsWith(QStringLiteral("Selected point: [")), qPrintable(shown));
            bool near = false;
            for (int i = index - 3; i <= index + 3; ++i) {
                const ChartPoint q = state().chart(tab).current[static_cast<std::size_t>(i)];
                near = near || shown == selectedPointText(q.x, q.y);
            }
            QVERIFY2(near, qPrintable(shown));
            // A press away from the curves blanks the read-out.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
            QCOMPARE(text(labels[tab]), QString());
        }
    }

    void datasheetButtonOpensTheSizesSheet() {
        f->clickRow("lstSizes", 4);
        QTest::mouseClick(f->child<QPushButton>("cmdShowpdf"), Qt::LeftButton);
        QCOMPARE(f->host.datasheets, QStringList{"E5.pdf"});
    }
};

QTEST_MAIN(PowerInductorWindowTest)
#include "power_inductor_window_test.moc"
