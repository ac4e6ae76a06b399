// Guards tool 0's entry files as the user makes them, over the shipped
// catalogue: every design saved through the File menu opens again through it
// without a message, to the same boxes, and saves again to the same bytes:
// every core type and size of the standard-core window with every grade of
// its type, as chosen first and clicked through with typed values of many
// digits, and every shape and the direct input of the user-defined-core
// window.
#include "program_fixture.h"
#include "program_helpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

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
/// second file has the first one's bytes; else what differed.
QString saveOpenSave(test::ProgramFixture& f, const QWidget* window, const QString& what) {
    const QString first = f.path(QStringLiteral("first.log"));
    const QString second = f.path(QStringLiteral("second.log"));
    f.services().messages.clear();
    if (!throughFileMenu(f, Qt::Key_S, first))
        return what + ": no save dialog";
    const QStringList saved = shownState(window);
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
};

QTEST_MAIN(InductanceFactorFilesTest)
#include "inductance_factor_files_test.moc"
