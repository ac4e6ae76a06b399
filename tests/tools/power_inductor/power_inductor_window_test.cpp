// Guards the power inductor window as the user works it: the lists, boxes and
// options it shows from the catalogue, one calculation per click, the grade
// list at a temperature without grades (message, charts without a curve), the
// "fix" boxes, Store and Clear with the twelve labels, the point read-out from
// a click on a curve, the data-sheet button, captions that fit, and the input
// boxes' checks on Enter (focus to Combo1) and on leaving by a click or Tab,
// which read a text the user edited as typed, also one that came out as it
// was, and keep the design's value in a box only left.
#include "open_entry_file.h"
#include "paste_text.h"
#include "shell/app_state.h"
#include "tools/power_inductor/limit_messages.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>

#include <QAbstractAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::power_inductor;

// Drives a real PowerInductorWindow, built fresh by a WindowFixture for each slot, through clicks,
// key presses and pastes from QTest. It then checks the widgets' texts, the window state's
// counters and the fixture's recording services for messages, hourglass, printer, file dialogs and
// the host's data sheets. The calculations counter catches surplus recalculation, and chartFills
// catches a check that did not refill a chart. Slots that need a message answered set
// services.messages.script before the action that asks the question. Every slot starts from the
// window the fixture builds: first shape, size and grade, the 25 °C option and one calculation
// done.
class PowerInductorWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<power_inductor::test::WindowFixture> f;

    // Looks for a QLineEdit of that name first and falls back to a QLabel, so one helper reads
    // input boxes and caption labels alike; the name must belong to one of the two.
    QString text(const char* name) const {
        if (auto* e = f->child<QLineEdit>(name))
            return e->text();
        return f->child<QLabel>(name)->text();
    }
    // The window's model, whose counters and design values the tests compare before and after an
    // action.
    const PowerInductorState& state() const { return f->window->state(); }

private slots:
    // A new window for each slot, so no stored curve, message or counter carries over into the
    // next test.
    void init() { f = std::make_unique<power_inductor::test::WindowFixture>(); }
    // Destroys the window and its fixture before the next init builds another.
    void cleanup() { f.reset(); }

    // Checks the default window against the fixture's catalogue.
    void showsTheCatalogueAndTheFirstCalculation() {
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Power inductor properties"));
        QCOMPARE(f->items("lstShapes"), (QStringList{"E", "Planar E"}));
        QCOMPARE(f->items("lstSizes"),
                 (QStringList{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"}));
        QCOMPARE(f->items("lstMat"), (QStringList{"MK21", "MK22"}));
        QCOMPARE(f->child<QListWidget>("lstMat")->currentRow(), 0);
        // Expected texts for the first size and grade; of these eight boxes only cboMue and cboAl
        // stay enabled, as the next loop checks.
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
        // Check1 is hidden from the user, yet it starts checked.
        QVERIFY(!f->child<QCheckBox>("Check1")->isVisible());
        QVERIFY(f->child<QCheckBox>("Check1")->isChecked());
        QVERIFY(f->child<QPushButton>("cmdexport")->isEnabled());
        // Building the window runs exactly one calculation, which the later counts build on.
        QCOMPARE(state().calculations(), 1);

        auto* tabs = f->window->charts();
        // µ and ² are UTF-8 escapes, hence QString::fromUtf8 below.
        const char* captions[] = {"B = f (H)", "\u00B5(incr) = f (H)", "AL = f (NI)",
                                  "I\u00B2L = f (NI)"};
        const char* charts[] = {"chtBH", "chtMud", "chtAL", "chtI2L"};
        for (int tab = 0; tab < 4; ++tab) {
            QCOMPARE(tabs->tabText(tab), QString::fromUtf8(captions[tab]));
            QChartView* view = f->child<QChartView>(charts[tab]);
            QVERIFY(view);
            const auto x = view->chart()->axes(Qt::Horizontal);
            const auto y = view->chart()->axes(Qt::Vertical);
            // The first axis of each orientation must carry the title the shared helpers give for
            // that tab.
            QCOMPARE(x.front()->titleText(), xAxisTitle(tab));
            QCOMPARE(y.front()->titleText(), yAxisTitle(tab));
        }
        // The H axis title is padded with 67 spaces and placed at the right end, while tab 1's
        // title is centred.
        QCOMPARE(xAxisTitle(0), QString(67, QLatin1Char(' ')) + QStringLiteral("H[A/m]"));
        QCOMPARE(xAxisTitlePlace(0), TitlePlace::RightEnd);
        QCOMPARE(xAxisTitlePlace(1), TitlePlace::Centre);
        QCOMPARE(yAxisTitle(3), QString::fromUtf8("I\u00B2L [10* J]"));
        QCOMPARE(tabs->currentIndex(), 0);
        // Series 0 is the current curve and series 1 the stored one, empty until Store is clicked.
        QCOMPARE(tabs->series(0, 0)->count(), 1002);
        QCOMPARE(tabs->series(0, 1)->count(), 0);
    }

    // Labels are checked only when visible within the window and non-empty, with <= their width;
    // buttons are checked whatever their visibility, with a strict <, and their '&' mnemonic
    // markers are removed because those do not render as characters.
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

    // Each real change of size, shape, grade or temperature costs exactly one calculation and
    // narrows the lists to what the catalogue offers.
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
        // With the default temperature and grade MK23 chosen, the state's B-H key reads 025_MK23.
        QCOMPARE(state().bhKey(), QStringLiteral("025_MK23"));
        f->clickRow("lstMat", 1); // the chosen row again: no change
        QCOMPARE(state().calculations(), 4);
        // After Planar E and MK23, 140 °C still has a grade, so unlike the next test no message
        // appears.
        f->click("Opt140");
        QCOMPARE(state().calculations(), 5);
        QCOMPARE(f->items("lstMat"), QStringList{"MK23"});
        // A tab switch only changes currentTab; no new calculation runs.
        f->clickTab(2);
        QCOMPARE(state().calculations(), 5);
        QCOMPARE(state().currentTab(), 2);
        QCOMPARE(f->window->charts()->series(2, 0)->count(), 249);
        QVERIFY(f->services.messages.shown.empty());
    }

    // From the default E shape, the 140 °C option has no grade: one message, an empty grade list,
    // an empty curve and the noGradeNote chart title.
    void temperatureWithoutGradesClearsTheCharts() {
        f->click("Opt140");
        QCOMPARE(f->services.messages.texts(), QStringList{notAvailableMessage()});
        QCOMPARE(f->items("lstMat"), QStringList());
        auto* tabs = f->window->charts();
        QCOMPARE(tabs->series(0, 0)->count(), 0);
        QCOMPARE(tabs->view(0)->chart()->title(), noGradeNote());
        // A tab opened while no grade exists stays empty too.
        f->clickTab(1);
        QCOMPARE(tabs->series(1, 0)->count(), 0);
        // Going back to 25 °C refills the open tab's curve and clears its title.
        f->click("opt25");
        QCOMPARE(tabs->series(1, 0)->count(), 249);
        QCOMPARE(tabs->view(1)->chart()->title(), QString());
    }

    // modfixind2 and modfixper2 exclude each other: fixing the inductance disables the Al box and
    // enables µe, and unfixing restores both; modenbgap2 enables the gap box. No step
    // recalculates, so calculations stays 1.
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

    // A user-defined core hides the shape and size lists and the data-sheet button, enables the
    // dimension boxes and lists all four grades including BAD; optBrevandel restores the catalogue
    // view.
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

    // Store fills twelve caption and value label pairs from the current design, with units in the
    // values, and copies the current curve into series 1.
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
        // A new grade recalculates series 0 but leaves the stored curve and the stored grade label
        // as they were.
        f->clickRow("lstMat", 1);
        QCOMPARE(tabs->series(0, 1)->count(), 1002);
        QVERIFY(tabs->series(0, 0)->points() != tabs->series(0, 1)->points());
        QCOMPARE(text("value_2"), QStringLiteral("MK21"));
        // Clear empties the stored curve and all 24 labels, while the current curve stays.
        f->click("cmdclear");
        QCOMPARE(tabs->series(0, 1)->count(), 0);
        QCOMPARE(tabs->series(0, 0)->count(), 1002);
        for (int k = 0; k < 12; ++k) {
            QCOMPARE(text(qPrintable(QStringLiteral("Label1_%1").arg(k))), QString());
            QCOMPARE(text(qPrintable(QStringLiteral("value_%1").arg(k))), QString());
        }
    }

    // For each tab, clicks at a point of the current curve and checks the read-out label, then
    // clicks off the curves.
    void pointReadOutFromAClickOnACurve() {
        const char* labels[] = {"BHselected", "Muselected", "ALselected", "I2Lselected"};
        for (int tab = 0; tab < 4; ++tab) {
            f->clickTab(tab);
            // Both indices lie inside the curves: tab 0 has 1002 points, the others 249.
            const int index = tab == 0 ? 600 : 120;
            const QPointF p = f->window->charts()->series(tab, 0)->at(index);
            QChartView* view = f->window->charts()->view(tab);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              f->pointPosition(tab, 0, index));
            // chart(tab).current is the state's copy of series 0; its x must equal the plotted
            // point's x exactly.
            const ChartPoint expected = state().chart(tab).current[static_cast<std::size_t>(index)];
            QCOMPARE(p.x(), expected.x);
            // A click selects the curve's nearest point on the screen, one of a
            // few neighbours of the point aimed at on a steep stretch.
            const QString shown = text(labels[tab]);
            QVERIFY2(shown.startsWith(QStringLiteral("Selected point: [")), qPrintable(shown));
            bool near = false;
            // Accepts the read-out of any point from index-3 to index+3, for example 117 to 123
            // when aiming at 120.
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

    // Typing 4.9 into µe and pressing Return moves focus to Combo1 and shows limit message 12.
    // With no script set, the box ends showing 5, and the Al box follows the design's recomputed
    // indFactor.
    void enterSendsTheFocusToCombo1AndRunsTheCheck() {
        auto* mue = f->child<QLineEdit>("cboMue");
        mue->setFocus();
        mue->selectAll();
        QTest::keyClicks(mue, "4.9");
        QTest::keyClick(mue, Qt::Key_Return);
        QVERIFY(f->child<QComboBox>("Combo1")->hasFocus());
        QCOMPARE(f->services.messages.texts(), QStringList{limitMessage(12)});
        QCOMPARE(mue->text(), QStringLiteral("5"));
        QCOMPARE(text("cboAl"), boxText(Box::Al, state().design().indFactor));
    }

    // Leaving a user-defined length of 0.99 by a click asks limit question 1; answering Cancel
    // restores the previous 24.02.
    void leavingByAClickRunsTheSameCheck() {
        f->click("optUserdef");
        auto* length = f->child<QLineEdit>("cboLeff");
        length->setFocus();
        length->selectAll();
        QTest::keyClicks(length, "0.99");
        f->services.messages.script = {platform::Answer::Cancel};
        QTest::mouseClick(f->child<QLineEdit>("cboAeff"), Qt::LeftButton);
        QCOMPARE(f->services.messages.texts(), QStringList{limitMessage(1)});
        QCOMPARE(length->text(), QStringLiteral("24.02"));
        // Tabbing on from a box that is left as it stands checks it again and asks nothing.
        f->services.messages.clear();
        // Even with nothing to ask, leaving the box refills chart 0 once more.
        const int fills = state().chartFills(0);
        QTest::keyClick(f->child<QLineEdit>("cboAeff"), Qt::Key_Tab);
        QVERIFY(f->services.messages.shown.empty());
        QCOMPARE(state().chartFills(0), fills + 1);
    }

    // A box the user typed, pasted or deleted in is read as typed, also where
    // the text came out as it was: "979" typed or pasted over the "979" that
    // shows the load's µe, the exact half of its maximum (978.9234), or its
    // last digit deleted and typed again, gives µe 979 whether Enter, Tab or
    // a click leaves the box; a box only left keeps the value the design holds.
    void textEditedIntoItselfIsReadAsTyped_data() {
        // Four ways of editing times three ways of leaving give twelve rows, named "edit, leave".
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("leave");
        const char* const edits[] = {"only left", "typed over itself", "pasted over itself",
                                     "a digit deleted and typed again"};
        const char* const ways[] = {"Enter", "Tab", "a click"};
        for (int edit = 0; edit < 4; ++edit)
            for (int leave = 0; leave < 3; ++leave)
                QTest::addRow("%s, %s", edits[edit], ways[leave]) << edit << leave;
    }
    // Edit 0 only clicks into the box; 1 selects all and types; 2 selects all and pastes; 3
    // presses End, Backspace and 9. Every path leaves the text at 979 before the box is left.
    void textEditedIntoItselfIsReadAsTyped() {
        QFETCH(int, edit);
        QFETCH(int, leave);
        auto* mue = f->child<QLineEdit>("cboMue");
        // The design's µe starts at exactly half its maximum, and the box shows it rounded as 979.
        const float half = state().design().effPerm;
        QCOMPARE(half, 0.5f * state().design().effPermMax);
        QCOMPARE(mue->text(), QStringLiteral("979"));
        QTest::mouseClick(mue, Qt::LeftButton);
        QVERIFY(mue->hasFocus());
        if (edit == 1 || edit == 2)
            QTest::keyClick(mue, Qt::Key_A, Qt::ControlModifier);
        if (edit == 1)
            QTest::keyClicks(mue, "979");
        if (edit == 2)
            QVERIFY(kelmora::test::pasteText(mue, QStringLiteral("979")));
        if (edit == 3) {
            QTest::keyClick(mue, Qt::Key_End);
            QTest::keyClick(mue, Qt::Key_Backspace);
            QTest::keyClick(mue, Qt::Key_9);
        }
        QCOMPARE(mue->text(), QStringLiteral("979"));
        // Leaving must run the check once, with no message, and refill chart 0 once.
        const int fills = state().chartFills(0);
        if (leave == 0)
            QTest::keyClick(mue, Qt::Key_Return);
        else if (leave == 1)
            QTest::keyClick(mue, Qt::Key_Tab);
        else
            QTest::mouseClick(f->child<QLineEdit>("cboAl"), Qt::LeftButton);
        QVERIFY(!mue->hasFocus());
        QCOMPARE(f->services.messages.texts(), QStringList());
        QCOMPARE(state().chartFills(0), fills + 1);
        const Design& d = state().design();
        // Exact float comparison, with nine significant digits in the failure text so a near miss
        // shows; an untouched box keeps the unrounded half.
        QVERIFY2(d.effPerm == (edit > 0 ? 979.0f : half),
                 qPrintable(QString::number(d.effPerm, 'g', 9)));
        // In every row the inductance factor is recomputed from the µe the design ends with.
        QCOMPARE(d.indFactor, ALFromPermeability(d.effPerm, d.dims));
        QCOMPARE(mue->text(), QStringLiteral("979"));
    }

    // With the gap enabled, 25 is entered with the keypad Enter key; the design stores 25e-6, and
    // the µe box moves away from 979 to show the new effPerm.
    void typedGapMovesTheOtherBoxes() {
        f->click("modenbgap2");
        auto* gap = f->child<QLineEdit>("cboLg");
        gap->setFocus();
        gap->selectAll();
        QTest::keyClicks(gap, "25");
        QTest::keyClick(gap, Qt::Key_Enter);
        QCOMPARE(gap->text(), QStringLiteral("25"));
        QCOMPARE(text("cboMue"), boxText(Box::Mue, state().design().effPerm));
        QVERIFY(text("cboMue") != QStringLiteral("979"));
        QCOMPARE(state().design().gapLength, 25e-6);
    }

    // A typed text longer than its box shows in E notation once the box is
    // left, with as many digits as the box holds, so that no cut of it reads
    // as another number; clicked into, the box gives the whole text back to
    // edit, and left as it stands it keeps the typed value.
    void longTextShowsInENotationAndWholeToEdit() {
        auto* al = f->child<QLineEdit>("cboAl");
        al->setFocus();
        al->selectAll();
        QTest::keyClicks(al, "1234.56789012");
        QTest::keyClick(al, Qt::Key_Return);
        QCOMPARE(f->services.messages.texts(), QStringList());
        QCOMPARE(state().boxText(Box::Al), QStringLiteral("1234.56789012"));
        QCOMPARE(al->text(), QStringLiteral("1.2E+03"));
        QTest::mouseClick(al, Qt::LeftButton);
        QVERIFY(al->hasFocus());
        QCOMPARE(al->text(), QStringLiteral("1234.56789012"));
        QTest::keyClick(al, Qt::Key_Return);
        QCOMPARE(al->text(), QStringLiteral("1.2E+03"));
        QCOMPARE(state().design().indFactor, static_cast<float>(1234.56789012e-9));
        QCOMPARE(f->services.messages.texts(), QStringList());
    }

    // Saves a user-defined design with a stored curve and tab 2 open after setting CurrentTool to
    // 7, then changes all of that before reopening the file.
    void savedDesignOpensAgain() {
        shell::appState().CurrentTool = 7;
        f->click("optUserdef");
        auto* length = f->child<QLineEdit>("cboLeff");
        length->setFocus();
        length->selectAll();
        QTest::keyClicks(length, "30");
        QTest::keyClick(length, Qt::Key_Return);
        f->click("cmdstore");
        f->clickTab(2);
        const QString path = f->dir.filePath("design.log");
        f->window->save(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The saved file must have exactly this size and begin with the title followed by 15
        // spaces.
        QCOMPARE(bytes.size(), 26764);
        QVERIFY(bytes.startsWith(QByteArray("Power inductor properties") + QByteArray(15, ' ')));

        f->click("optBrevandel");
        f->click("cmdclear");
        f->clickTab(0);
        // Zeroes the hourglass count so the check below sees only the open's own hourglass, which
        // must be begun once and ended.
        f->services.hourglass.begun = 0;
        kelmora::test::openEntryFile(*f->window, path);
        QCOMPARE(f->services.hourglass.begun, 1);
        QCOMPARE(f->services.hourglass.depth, 0);
        // Reopening restores the core option, the length, the open tab and its stored 249-point
        // curve; the shape caption comes back while value_0 stays empty.
        QVERIFY(f->child<QRadioButton>("optUserdef")->isChecked());
        QCOMPARE(text("cboLeff"), QStringLiteral("30"));
        QCOMPARE(f->window->charts()->currentIndex(), 2);
        QCOMPARE(f->window->charts()->series(2, 1)->count(), 249);
        QCOMPARE(text("Label1_0"), QStringLiteral("shape: "));
        QCOMPARE(text("value_0"), QString());
    }

    // A file holding only the title and 100 spaces yields one critical "error" message and leaves
    // the length box and the chosen size row 4 unchanged.
    void badFileGivesOneMessageAndChangesNothing() {
        const QString path = f->dir.filePath("short.log");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Power inductor properties") + QByteArray(100, ' '));
        file.close();
        f->clickRow("lstSizes", 4);
        const QString length = text("cboLeff");
        f->services.messages.clear();
        kelmora::test::openEntryFile(*f->window, path);
        QCOMPARE(f->services.messages.shown.size(), std::size_t(1));
        QCOMPARE(f->services.messages.shown[0].text,
                 QStringLiteral("Wrong log file or file corrupted"));
        QCOMPARE(f->services.messages.shown[0].title, QStringLiteral("error"));
        QCOMPARE(f->services.messages.shown[0].icon, platform::Icon::Critical);
        QCOMPARE(text("cboLeff"), length);
        QCOMPARE(f->child<QListWidget>("lstSizes")->currentRow(), 4);
        f->services.messages.clear();
        // A missing file gives its own message and still leaves no hourglass open.
        kelmora::test::openEntryFile(*f->window, f->dir.filePath("missing.log"));
        QCOMPARE(f->services.messages.texts(), QStringList{"File not found"});
        QCOMPARE(f->services.hourglass.depth, 0);
    }

    // The file dialog answers a name without an extension, and export writes curves.xlsx and
    // reports completion.
    void exportButtonAndFilePrint() {
        f->services.fileDialogs.answers = {f->dir.filePath("curves")};
        QTest::mouseClick(f->child<QPushButton>("cmdexport"), Qt::LeftButton);
        QVERIFY(QFile::exists(f->dir.filePath("curves.xlsx")));
        QCOMPARE(f->services.messages.texts(), QStringList{"Data export complete"});
        // Print draws one page into the fake printer containing the first chart's caption.
        f->window->print();
        QCOMPARE(f->services.printer.drawings.size(), std::size_t(1));
        QVERIFY(f->services.printer.drawings[0].texts().contains("B = f (H)"));
        // Printing writes no workbook.
        QCOMPARE(QDir(f->dir.path()).entryList({"*.xls*"}, QDir::Files),
                 QStringList{"curves.xlsx"});
    }

    // Size row 4 is E5, whose sheet name E5.pdf is handed to the host.
    void datasheetButtonOpensTheSizesSheet() {
        f->clickRow("lstSizes", 4);
        QTest::mouseClick(f->child<QPushButton>("cmdShowpdf"), Qt::LeftButton);
        QCOMPARE(f->host.datasheets, QStringList{"E5.pdf"});
    }

    // A box holds the 25 characters of its entry-file field: a paste that
    // would make its text longer leaves the text, and the design's, as they
    // were; one that fits is taken whole.
    void pasteBeyondTheFieldIsRefusedWhole_data() {
        // Each row's typed and pasted texts sum to 25 characters or more: 7 + 18 = 25 fits whole,
        // while 7 + 19 = 26 or an emptied box given 26 characters leaves the text unchanged.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* title, Box box, const char* typed, const char* pasted,
                            const char* shown) {
            QTest::newRow(title) << static_cast<int>(box) << typed << pasted << shown;
        };
        row("AL too long for the emptied box", Box::Al, "", "2048.567890123456789012345", "");
        row("AL with no room left after its widest text", Box::Al, "88888.8", "0123456789012345678",
            "88888.8");
        row("AL filling the room left", Box::Al, "88888.8", "012345678901234567",
            "88888.8012345678901234567");
        row("Mue too long for the emptied box", Box::Mue, "", "979.0000000000000000000001", "");
        row("Mue with no room left after its widest text", Box::Mue, "88888888",
            ".00000000000000001", "88888888");
        row("Mue fitting the emptied box exactly", Box::Mue, "", "979.000000000000000000001",
            "979.000000000000000000001");
    }

    // Empties the box with Select All and Delete, types the row's text, pastes, then requires the
    // widget and the state's box text to both equal the expected text.
    void pasteBeyondTheFieldIsRefusedWhole() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        const auto b = static_cast<Box>(box);
        if (b == Box::Mue)
            f->click("modfixind2"); // µe is typed in while the inductance is fixed
        // Finds the line edit by the name boxName gives for the row's box; it must exist and be
        // enabled before typing.
        auto* e = f->window->findChild<QLineEdit*>(boxName(b));
        QVERIFY(e && e->isEnabled());
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, typed);
        QVERIFY(kelmora::test::pasteText(e, pasted));
        QCOMPARE(e->text(), shown);
        QCOMPARE(state().boxText(b), shown);
    }
};

QTEST_MAIN(PowerInductorWindowTest)
#include "power_inductor_window_test.moc"
