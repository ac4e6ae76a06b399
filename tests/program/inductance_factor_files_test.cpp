// Guards tool 0's entry files as the user makes them, over the shipped
// catalogue: every design saved through the File menu opens again through it
// without a message, to the same boxes, and saves again to the same bytes:
// every core type and size of the standard-core window with every grade of
// its type, as chosen first and clicked through with typed values of many
// digits, and every shape and the direct input of the user-defined-core
// window; turns solved from L and typed fractional turns, which the file keeps
// as they are, as does Enter in the standard window's N box unchanged, while
// the rod's N box makes them whole, and "12" typed over the "12" shown and
// left by Tab is taken (worked by hand for E13/7/4 in HK42 and a rod); a
// value typed and not left, saved and printed through the File menu as the
// box shows it; and numbers at
// the top and the bottom of a double typed into the boxes that take them.
#include "program_fixture.h"
#include "program_helpers.h"

#include "common/numbers/leading_number.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/standard_core_window.h"
#include "tools/inductance_factor/user_core_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

#include <cmath>

using namespace kelmora;

using test::child;
using test::enter;
using test::type;

namespace {

/// Everything a window shows in its boxes, lists and choices.
QStringList shownState(const QWidget* w) {
    QStringList shown;
    for (const QLineEdit* b : w->findChildren<QLineEdit*>())
        shown << b->objectName() + "=" + b->text() + (b->isEnabled() ? "" : " (off)");
    for (const QListWidget* l : w->findChildren<QListWidget*>())
        shown << l->objectName() + "@" + QString::number(l->currentRow());
    for (const QComboBox* c : w->findChildren<QComboBox*>())
        shown << c->objectName() + "#" + QString::number(c->currentIndex());
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isCheckable())
            shown << b->objectName() + (b->isChecked() ? "*" : "");
    return shown;
}

/// File Save or File Open through the menu's shortcut, the dialog answered
/// with `path`; false when no dialog came.
bool throughFileMenu(test::ProgramFixture& f, Qt::Key key, const QString& path) {
    auto& dialogs = f.services().fileDialogs;
    const std::size_t asked = dialogs.requests.size();
    dialogs.answers.push_back(path);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f.main();
    QTest::keyClick(target, key, Qt::ControlModifier);
    return dialogs.requests.size() == asked + 1;
}

/// Saves the design in front, opens it again and saves it again, all through
/// the File menu: "" when nothing was said, the boxes came back and the
/// second file has the first one's bytes; else what differed. A µi typed
/// clears the grade list's selection, and Open selects the grade the file
/// names again: `gradeRow`, where not -1.
QString saveOpenSave(test::ProgramFixture& f, const QWidget* window, const QString& what,
                     int gradeRow = -1) {
    const QString first = f.path(QStringLiteral("first.log"));
    const QString second = f.path(QStringLiteral("second.log"));
    f.services().messages.clear();
    if (!throughFileMenu(f, Qt::Key_S, first))
        return what + ": no save dialog";
    QStringList saved = shownState(window);
    if (gradeRow >= 0)
        saved.replaceInStrings(QStringLiteral("lstMatGrade@-1"),
                               QStringLiteral("lstMatGrade@%1").arg(gradeRow));
    const QByteArray bytes = test::bytesOf(first);
    if (!throughFileMenu(f, Qt::Key_O, first))
        return what + ": no open dialog";
    if (!f.services().messages.shown.empty())
        return what + ": Open said " + f.services().messages.texts().join(" / ");
    const QStringList opened = shownState(window);
    if (opened != saved) {
        for (int i = 0; i < saved.size(); ++i)
            if (i >= opened.size() || saved[i] != opened[i])
                return what + ": " + saved[i] + " opened as " + opened.value(i);
        return what + ": the boxes differ";
    }
    if (!throughFileMenu(f, Qt::Key_S, second))
        return what + ": no second save dialog";
    if (bytes.isEmpty() || test::bytesOf(second) != bytes)
        return what + ": the second save wrote other bytes";
    return {};
}

/// A click on a list entry as the user makes it (`twice`: a double click).
void clickEntry(QListWidget* list, int row, bool twice = false) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void clickButton(const QWidget* window, const char* name) {
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

QString shown(const QWidget* window, const char* box) {
    return child<QLineEdit>(window, box)->text();
}

/// The row of `text` in `list`; ends the test program when there is none.
int rowOf(const QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no entry %s", qPrintable(text));
    return list->row(found.first());
}

/// Direct input of two core halves in the user-defined window.
void directTwoHalves(QWidget* w) {
    auto* direct = child<QRadioButton>(w, "optInputtype_1");
    QTest::mouseClick(direct, Qt::LeftButton, {}, QPoint(8, direct->height() / 2));
    QVERIFY(direct->isChecked());
    auto* build = child<QComboBox>(w, "cboShapeType");
    build->setFocus();
    QTest::keyClick(build, Qt::Key_Down);
    QCOMPARE(build->currentIndex(), 1);
    enter(w, "txtleIn", "29.7");
    enter(w, "txtAeIn", "12.4");
    enter(w, "txtWinHeightIn", "9.2");
}

} // namespace

class InductanceFactorFilesTest : public QObject {
    Q_OBJECT

private slots:
    void everyStandardCoreChoiceOpensAgainAsSaved() {
        test::ProgramFixture f;
        QWidget* w = f.main().toolWindow(0);
        auto* types = child<QListWidget>(w, "lstShape");
        auto* sizes = child<QListWidget>(w, "lstSize");
        auto* grades = child<QListWidget>(w, "lstMatGrade");
        // Every core type and size of the catalogue, twice: chosen on the
        // window's own values, the grade with a double click, and clicked
        // through after typing values of many digits, with Go; each size with
        // a grade of its type not taken yet, so that every grade comes.
        QSet<QString> sizesSeen, gradesSeen, gradesListed;
        int designs = 0;
        for (const bool typed : {false, true}) {
            if (typed) {
                clickEntry(types, 0, true); // a gapped type
                enter(w, "txtGapTot", "12.3456789012");
                enter(w, "txtN", "1234");
                enter(w, "txtvrms", "1.23456789012");
                enter(w, "txtFreq", "123.456789012");
                enter(w, "txtIdc", "0.0123456789012");
            }
            for (int t = 0; t < types->count(); ++t) {
                clickEntry(types, t);
                for (int s = 0; s < sizes->count(); ++s) {
                    clickEntry(sizes, s);
                    // A grade of this type not taken yet, where the size has one.
                    const QString type = types->item(t)->text();
                    const int n = grades->count();
                    int g = s % n;
                    for (int k = 0; k < n; ++k)
                        gradesListed << type + " " + grades->item(k)->text();
                    for (int k = 0; k < n; ++k)
                        if (!gradesSeen.contains(type + " " + grades->item((s + k) % n)->text())) {
                            g = (s + k) % n;
                            break;
                        }
                    clickEntry(grades, g, !typed);
                    if (typed)
                        clickButton(w, "cmdGo");
                    const QString what =
                        type + " " + sizes->item(s)->text() + " " + grades->item(g)->text();
                    sizesSeen << type + " " + sizes->item(s)->text();
                    gradesSeen << type + " " + grades->item(g)->text();
                    const QString fault = saveOpenSave(f, w, what);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault));
                    ++designs;
                }
            }
        }
        QVERIFY2(sizesSeen.size() > 100, qPrintable(QString::number(sizesSeen.size())));
        QCOMPARE(gradesSeen, gradesListed);
        QCOMPARE(designs, 2 * int(sizesSeen.size()));
    }

    void everyUserDefinedShapeOpensAgainAsSaved() {
        test::ProgramFixture f;
        clickButton(f.main().toolWindow(0), "cmdGoUserdef");
        QWidget* w = f.main().userDefinedCoreWindow();
        auto* shapes = child<QListWidget>(w, "lstShape");
        // Dimensions of many digits that each shape of the catalogue takes;
        // rods and two-part cores get their own values too.
        struct Shape {
            QStringList dimensions;
            bool rod = false;
            bool gapped = false;
        };
        const QMap<QString, Shape> catalogue{
            {"Toroid, rectangular section", {{"20.1234567891", "10.9876543219", "5.55555555555"}}},
            {"Toroid, chamfered edges",
             {{"20.1234567891", "10.7654321987", "5.43219876543", "0.51234567891",
               "0.52345678912"}}},
            {"Toroid, curved faces",
             {{"20.1234567891", "10.9876543219", "5.55555555555", "4.44444444444"}}},
            {"U core pair",
             {{"40.1234567891", "20.4567891234", "30.7891234567", "20.1112223334", "10.2223334445"},
              false,
              true}},
            {"Two-hole core",
             {{"20.1234567891", "10.4567891234", "4.78912345678", "10.1112223334"}}},
            {"E core pair",
             {{"40.1234567891", "8.45678912345", "30.7891234567", "20.1112223334", "10.2223334445",
               "10.3334445556"},
              false,
              true}},
            {"Rod", {{"10.1234567891", "100.456789123"}, true}},
            {"Tube", {{"10.1234567891", "5.45678912345", "100.789123456"}, true}},
            {"Bar", {{"10.1234567891", "5.45678912345", "100.789123456"}, true}},
            {"Rod with flats", {{"10.1234567891", "8.45678912345", "100.789123456"}, true}},
        };
        auto typeValues = [&](bool gapped) {
            if (gapped)
                enter(w, "txtGapTot", "23.4567891234");
            enter(w, "txtN", "123");
            enter(w, "txtvrms", "1.23456789012");
            enter(w, "txtFreq", "12.3456789012");
            enter(w, "txtIdc", "0.0123456789012");
        };
        for (int i = 0; i < shapes->count(); ++i) {
            const QString name = shapes->item(i)->text();
            QVERIFY2(catalogue.contains(name), qPrintable(name + ": a shape this test lacks"));
            const Shape& shape = catalogue[name];
            clickEntry(shapes, i);
            for (int d = 0; d < shape.dimensions.size(); ++d) {
                const QByteArray box = "txtDimensions_" + QByteArray::number(d);
                if (d + 1 < shape.dimensions.size())
                    type(w, box.constData(), shape.dimensions[d]);
                else
                    enter(w, box.constData(), shape.dimensions[d]);
            }
            if (shape.rod) {
                enter(w, "txtlcoil", "45.6789123456");
                enter(w, "txtNRod", "77");
            } else {
                typeValues(shape.gapped);
            }
            QCOMPARE(f.services().messages.texts(), QStringList());
            const QString fault = saveOpenSave(f, w, name);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        // Direct input, a closed core and then two halves with a spacer at
        // the end of the leg.
        auto* direct = child<QRadioButton>(w, "optInputtype_1");
        QTest::mouseClick(direct, Qt::LeftButton, {}, QPoint(8, direct->height() / 2));
        QVERIFY(direct->isChecked());
        enter(w, "txtleIn", "45.6789123456");
        enter(w, "txtAeIn", "23.4567891234");
        typeValues(false);
        f.services().messages.clear();
        QString fault = saveOpenSave(f, w, QStringLiteral("direct input, closed core"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (const char* choice : {"cboShapeType", "cboGapType", "cboGapPosIn"}) {
            auto* combo = child<QComboBox>(w, choice);
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(combo->currentIndex(), 1);
        }
        enter(w, "txtWinHeightIn", "12.3456789012");
        typeValues(true);
        QCOMPARE(f.services().messages.texts(), QStringList());
        fault = saveOpenSave(f, w, QStringLiteral("direct input, two halves"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // E13/7/4 in HK42: the gap raised to 2·0.0025 mm gives F = 1.0116584,
    // µe = 1385.2869 and AL = 1.256637·µe/(29.7/12.4) = 726.79981 nH. 100 µH
    // needs N = √(100000/AL) = 11.729854 turns: the box shows 12, L stays
    // 100 µH and Bpeak = 1e6·1 V/(N·4.44288·10 kHz·12.4 mm²) = 154.7 mT
    // (12 whole turns would give 104.7 µH and 151.3 mT).
    void turnsSolvedFromLAreTheRootAndTheFileKeepsThem() {
        test::ProgramFixture f;
        QWidget* w = f.main().toolWindow(0);
        auto* design = qobject_cast<inductance_factor::StandardCoreWindow*>(w);
        QVERIFY(design);
        auto* sizes = child<QListWidget>(w, "lstSize");
        QCOMPARE(sizes->currentItem()->text(), QString("E13/7/4"));
        auto* grades = child<QListWidget>(w, "lstMatGrade");
        clickEntry(grades, rowOf(grades, "HK42"), true);
        f.services().messages.clear();
        enter(w, "txtL", "100");
        QCOMPARE(f.services().messages.texts(), QStringList());
        QCOMPARE(design->core().N, std::sqrt(design->core().L / design->core().AL));
        QVERIFY(std::abs(design->core().N - 11.729854) < 1e-6);
        // L is N·(1e6·µ0·µe·N)/C1 again, from the real root.
        QCOMPARE(shown(w, "txtN"), QString("12"));
        QCOMPARE(shown(w, "txtL"), QString("100"));
        QVERIFY(std::abs(design->core().L - 100000) < 1e-9);
        QCOMPARE(shown(w, "txtBpeak"), QString("155"));
        const double solved = design->core().N;
        // The file holds the real turns, and opens to them.
        QString fault = saveOpenSave(f, w, QStringLiteral("L 100 µH"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const inductance_factor::ALStandardRecord saved =
            inductance_factor::decodeALStandard(test::bytesOf(f.path("first.log")));
        QCOMPARE(saved.N, solved);
        QCOMPARE(design->core().N, solved);
        QCOMPARE(shown(w, "txtL"), QString("100"));
        // Leaving the N box untouched, Go, and Enter in the untouched N box
        // keep the turns held bit for bit, not the 12 it shows; 12 typed
        // turns give 104.7 µH and 151.3 mT.
        child<QLineEdit>(w, "txtN")->setFocus();
        clickButton(w, "cmdGo");
        QVERIFY(design->core().N == solved);
        QCOMPARE(shown(w, "txtL"), QString("100"));
        child<QLineEdit>(w, "txtN")->setFocus();
        QTest::keyClick(child<QLineEdit>(w, "txtN"), Qt::Key_Return);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY(design->core().N == solved);
        QCOMPARE(shown(w, "txtN"), QString("12"));
        QCOMPARE(shown(w, "txtL"), QString("100"));
        QCOMPARE(shown(w, "txtBpeak"), QString("155"));
        fault = saveOpenSave(f, w, QStringLiteral("Enter in N of 11.73"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(inductance_factor::decodeALStandard(test::bytesOf(f.path("first.log"))).N ==
                solved);
        // "12" typed over the "12" shown is typed turns, taken on leaving the
        // box by Tab as on Enter: 144·AL = 104659.17 nH and 151.3 mT.
        type(w, "txtN", "12");
        QTest::keyClick(child<QLineEdit>(w, "txtN"), Qt::Key_Tab);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY(design->core().N == 12.0);
        QVERIFY2(std::abs(design->core().L - 104659.17) < 0.01,
                 qPrintable(QString::number(design->core().L, 'g', 17)));
        QVERIFY2(std::abs(design->core().Bpeak - 151.27) < 0.01,
                 qPrintable(QString::number(design->core().Bpeak, 'g', 17)));
        QCOMPARE(shown(w, "txtL"), QString("105"));
        QCOMPARE(shown(w, "txtBpeak"), QString("151"));
        // Typed turns are used as typed: 2.5²·AL = 4.54 µH (2 turns give 2.91).
        enter(w, "txtN", "2.5");
        QCOMPARE(shown(w, "txtN"), QString("2"));
        QCOMPARE(shown(w, "txtL"), QString("4.54"));
        fault = saveOpenSave(f, w, QStringLiteral("N 2.5"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(design->core().N, 2.5);
        QCOMPARE(f.services().messages.texts(), QStringList());

        // A file that stores the turns 100 µH needs, to 15 digits, opens to L
        // 100 µH (99999.99999999999 nH, shown "100.0").
        inductance_factor::ALStandardRecord stored = saved;
        stored.N = 11.7298537433660;
        const QString path = f.path(QStringLiteral("stored.log"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(inductance_factor::encodeALStandard(stored));
        }
        test::fileMenu(f, "mnuFileOpen", path);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QCOMPARE(design->core().N, 11.7298537433660);
        QCOMPARE(shown(w, "txtN"), QString("12"));
        QCOMPARE(Val(shown(w, "txtL")), 100.0);
        QCOMPARE(shown(w, "txtBpeak"), QString("155"));
    }

    // A rod of 10 x 100 mm in SK61 (µi 2000) wound over 50 mm: Nd = 0.020286,
    // µrod = 2000/(1999·Nd + 1) = 48.133, Arod = 78.540 mm², k(0.5) =
    // 1.6472; 1000 µH needs √(1000·1000·100/(k·µrod·Arod)) = 126.7235 turns.
    // Enter in the N box, untouched, makes them whole as typed turns are:
    // 127 turns give k·µrod·127²·Arod/(1000·100) = 1004.3685 µH ("1004").
    void rodTurnsSolvedFromLAreTheRootAndTheFileKeepsThem() {
        test::ProgramFixture f;
        clickButton(f.main().toolWindow(0), "cmdGoUserdef");
        QWidget* w = f.main().userDefinedCoreWindow();
        auto* design = qobject_cast<inductance_factor::UserCoreWindow*>(w);
        QVERIFY(design);
        auto* shapes = child<QListWidget>(w, "lstShape");
        clickEntry(shapes, rowOf(shapes, "Rod"));
        type(w, "txtDimensions_0", "10");
        enter(w, "txtDimensions_1", "100");
        auto* grades = child<QListWidget>(w, "lstMatGrade");
        clickEntry(grades, rowOf(grades, "SK61"), true);
        enter(w, "txtlcoil", "50");
        f.services().messages.clear();
        enter(w, "txtLRod", "1000");
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY(std::abs(design->rod().N - 126.7235) < 1e-4);
        QCOMPARE(design->rod().L, 1000.0);
        QCOMPARE(shown(w, "txtNRod"), QString("127"));
        QCOMPARE(shown(w, "txtLRod"), QString("1000"));
        const double solved = design->rod().N;
        QString fault = saveOpenSave(f, w, QStringLiteral("rod L 1000 µH"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(design->rod().N, solved);
        QCOMPARE(shown(w, "txtLRod"), QString("1000"));

        child<QLineEdit>(w, "txtNRod")->setFocus();
        QTest::keyClick(child<QLineEdit>(w, "txtNRod"), Qt::Key_Return);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY(design->rod().N == 127.0);
        QVERIFY2(std::abs(design->rod().L - 1004.3685) < 1e-4,
                 qPrintable(QString::number(design->rod().L, 'g', 17)));
        QCOMPARE(shown(w, "txtNRod"), QString("127"));
        QCOMPARE(shown(w, "txtLRod"), QString("1004"));
        fault = saveOpenSave(f, w, QStringLiteral("rod N 127"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(inductance_factor::decodeALUserDef(test::bytesOf(f.path("first.log"))).NRod ==
                127.0);
        QVERIFY(std::abs(design->rod().L - 1004.3685) < 1e-4);
    }

    // A value typed into a box and not left (File Save and File Print from
    // the keyboard or the menu leave the focus in the box) is checked as
    // leaving the box would check it before the file is written or the
    // report printed: both hold what the box shows, in both windows. A
    // typing the check refuses gives its message, and the file keeps the
    // design's value, which the box shows again.
    void aValueTypedAndNotLeftIsSavedAndPrintedAsShown() {
        test::ProgramFixture f;
        QWidget* standard = f.main().toolWindow(0);
        const platform::Message refusal{"Value should be greater than  0", platform::Buttons::Ok,
                                        platform::Icon::Critical, ""};
        for (const bool isUser : {false, true}) {
            QWidget* w = standard;
            if (isUser) {
                clickButton(standard, "cmdGoUserdef");
                w = f.main().userDefinedCoreWindow();
                directTwoHalves(w);
            }
            QCOMPARE(shown(w, "txtFreq"), QString("10.0"));
            const double freq = [&] {
                f.services().messages.clear();
                type(w, "txtFreq", "123");
                const QString path = f.path(QStringLiteral("typed.log"));
                if (!throughFileMenu(f, Qt::Key_S, path))
                    return -1.0;
                const QByteArray bytes = test::bytesOf(path);
                return isUser ? inductance_factor::decodeALUserDef(bytes).freq
                              : inductance_factor::decodeALStandard(bytes).freq;
            }();
            QCOMPARE(f.services().messages.texts(), QStringList());
            QCOMPARE(freq, 123.0);
            QCOMPARE(shown(w, "txtFreq"), QString("123"));
            QString fault = saveOpenSave(f, w, QStringLiteral("f typed 123"));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(shown(w, "txtFreq"), QString("123"));

            // Print through the menu bar's File menu, the focus left in the box.
            type(w, "txtvrms", "45.6");
            f.services().messages.clear();
            f.services().messages.script.push_back(platform::Answer::Ok);
            f.services().printer.clear();
            QMenuBar* bar = f.main().menuBar();
            auto* file = f.main().findChild<QMenu*>("mnuFile");
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(file->menuAction()).center());
            QTRY_VERIFY(file->isVisible());
            QAction* print = f.main().findChild<QAction*>("mnuFilePrint");
            QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(print).center());
            QTRY_COMPARE(f.services().printer.reports.size(), std::size_t(1));
            QCOMPARE(f.services().messages.texts(),
                     QStringList{"Do you want to print this calculation, selection or design?"});
            const QString printed =
                QString::fromStdString(f.services().printer.reports.back().toText());
            QVERIFY2(printed.contains("45.6 V") && printed.contains("123 kHz"),
                     qPrintable(printed));
            QCOMPARE(shown(w, "txtvrms"), QString("45.6"));

            // A typing the check refuses: its message, and the file keeps 123.
            type(w, "txtFreq", "0");
            f.services().messages.clear();
            const QString refused = f.path(QStringLiteral("refused.log"));
            QVERIFY(throughFileMenu(f, Qt::Key_S, refused));
            QCOMPARE(f.services().messages.shown, std::vector<platform::Message>{refusal});
            const QByteArray bytes = test::bytesOf(refused);
            QCOMPARE(isUser ? inductance_factor::decodeALUserDef(bytes).freq
                            : inductance_factor::decodeALStandard(bytes).freq,
                     123.0);
            QCOMPARE(shown(w, "txtFreq"), QString("123"));
        }
    }

    // The top and the bottom of a double, typed into each box that takes
    // them without a message on these designs, show in E notation; saved and
    // opened through the File menu they come back, and save again, alike.
    void extremeNumbersTypedOpenAgainAsSaved() {
        const QString big = QStringLiteral("1.5e308");
        const QString largest = QStringLiteral("1.7976931348623157e308");
        const QString smallest = QStringLiteral("4.9406564584124654e-324");
        struct Typed {
            const char* box;
            QStringList texts;
        };
        const QList<Typed> standardBoxes = {
            {"txtMui", {big, largest}},
            {"txtGapTot", {big, largest, smallest}},
            {"txtBbias", {big, largest, smallest}},
            {"txtHbias", {big, smallest}},
            {"txtIdc", {smallest}},
            {"txtvrms", {smallest}},
            {"txtBpeak", {smallest}},
            {"txtL", {smallest}},
            {"txtAL", {smallest}},
        };
        QList<Typed> userBoxes = standardBoxes;
        // Twice a window height past the largest double leaves no fringing factor.
        userBoxes << Typed{"txtWinHeightIn", {smallest}};
        test::ProgramFixture f;
        auto run = [&](QWidget* w, const QList<Typed>& boxes, const QString& where) {
            for (const Typed& t : boxes) {
                for (const QString& text : t.texts) {
                    const QString what = where + " " + t.box + " " + text;
                    const int grade = child<QListWidget>(w, "lstMatGrade")->currentRow();
                    f.services().messages.clear();
                    enter(w, t.box, text);
                    clickButton(w, "cmdGo");
                    QVERIFY2(f.services().messages.shown.empty(),
                             qPrintable(what + ": " + f.services().messages.texts().join(" / ")));
                    // As many digits as the twelve characters of the box hold, of
                    // the three significant ones its format writes.
                    const QByteArray box(t.box);
                    if (text == big && (box == "txtMui" || box == "txtGapTot"))
                        QCOMPARE(shown(w, t.box), QString("1.50000E+308"));
                    if (text == smallest && (box == "txtvrms" || box == "txtIdc"))
                        QCOMPARE(shown(w, t.box), QString("4.94000E-324"));
                    for (const QLineEdit* b : w->findChildren<QLineEdit*>())
                        QVERIFY2(b->text().size() <= 12,
                                 qPrintable(what + ": " + b->objectName() + " " + b->text()));
                    const bool mui = QByteArray(t.box) == "txtMui";
                    const QString fault = saveOpenSave(f, w, what, mui ? grade : -1);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault));
                    // The next number on the design as it was.
                    if (mui)
                        clickEntry(child<QListWidget>(w, "lstMatGrade"), grade, true);
                    else
                        enter(w, t.box, "1");
                }
            }
        };
        QWidget* standard = f.main().toolWindow(0);
        run(standard, standardBoxes, QStringLiteral("standard"));
        clickButton(standard, "cmdGoUserdef");
        QWidget* user = f.main().userDefinedCoreWindow();
        directTwoHalves(user);
        run(user, userBoxes, QStringLiteral("direct input"));
    }
};

QTEST_MAIN(InductanceFactorFilesTest)
#include "inductance_factor_files_test.moc"
