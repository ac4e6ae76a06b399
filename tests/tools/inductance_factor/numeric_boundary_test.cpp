// Guards the window boundary of the inductance factor windows: a numeric error
// from a typed value shows "Calculation error" (from an entry file, the file's
// refusal), keeps the previous state and leaves the window usable; every
// numeric box typed with extreme texts shows no NaN or infinity and never
// ends the program.
#include "open_entry_file.h"
#include "recording_services.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/standard_core_window.h"
#include "tools/inductance_factor/user_core_window.h"
#include "window_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

using namespace kelmora;
using namespace kelmora::inductance_factor;

namespace {

// Each box is typed with these in turn: values near both ends of the double range, a negative
// zero, zero, a negative value, a text that is no number and the empty text; 1e308 lies close to
// the largest double, so most products with it overflow.
const QStringList kExtremeTexts{"1e-200", "1e200", "-0", "1e308", "0", "-1", "abc", ""};

// Replaces the whole text of a box without pressing Return, so the box acts on it only when it
// loses focus or gets Return later; selectAll makes the typed keys overwrite the old text.
void type(QLineEdit* b, const QString& text) {
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, text);
    // keyClicks with an empty text types nothing and would leave the selected old text in place;
    // Delete removes it so the box really ends up empty.
    if (text.isEmpty())
        QTest::keyClick(b, Qt::Key_Delete);
}

// Return is the key that makes a box act on its text at once, rather than on leaving it.
void enter(QLineEdit* b, const QString& text) {
    type(b, text);
    QTest::keyClick(b, Qt::Key_Return);
}

// qFatal ends the whole run when no box has this name, since every later step would use the null
// pointer.
QLineEdit* box(QWidget& w, const QString& name) {
    auto* b = w.findChild<QLineEdit*>(name);
    if (!b)
        qFatal("no box %s", qPrintable(name));
    return b;
}

// Waiting until the window is active lets the focus changes made by typing reach the boxes; a
// failed wait is recorded and returns from this helper only.
void show(QWidget& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

/// The name of a box that shows a NaN or an infinity, or "".
QString boxShowingNonFinite(QWidget& w) {
    // The text is lowered first, so "NaN", "nan", "inf" and "-Inf" all match; the first such box
    // is named with its text for the failure message.
    for (QLineEdit* b : w.findChildren<QLineEdit*>()) {
        const QString t = b->text().toLower();
        if (t.contains("nan") || t.contains("inf"))
            return b->objectName() + " shows " + b->text();
    }
    return {};
}

// True only when every listed rod field is finite; L and N are in the list so an overflow in
// either result is caught.
bool finite(const RodCoilData& r) {
    for (double v : {r.lrod, r.Arod, r.Nd, r.murod, r.lcoil, r.L, r.N})
        if (!std::isfinite(v))
            return false;
    return true;
}

/// The boxes the user can type into now.
QList<QLineEdit*> typeableBoxes(QWidget& w) {
    // Visibility is judged against the window rather than the screen; disabled and read-only boxes
    // are left out, since keys would not change them.
    QList<QLineEdit*> boxes;
    for (QLineEdit* b : w.findChildren<QLineEdit*>())
        if (b->isVisibleTo(&w) && b->isEnabled() && !b->isReadOnly())
            boxes << b;
    return boxes;
}

// Turns the window's own record into a two-dimension rod with a second dimension of 100, a 50 mm
// coil and 100 turns; callers vary only the first dimension.
QByteArray rodRecordWithDimension(UserCoreWindow& w, double first) {
    ALUserDefRecord r = w.record();
    r.shapeIndex = 2; // the rod of the fixture
    r.rodMode = true;
    r.dimCount = 2;
    r.dimensions = {first, 100, 0, 0, 0, 0};
    r.lcoil = 50;
    r.NRod = 100;
    return encodeALUserDef(r);
}

// WriteOnly truncates any earlier file; a failed open stops this helper only.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class NumericBoundaryTest : public QObject {
    Q_OBJECT

private slots:
    void rodDimensionNearTheSmallestDoubleIsACalculationError() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        // Row 2 of the shape list is the rod in the fixture's catalogue.
        w.findChild<QListWidget*>("lstShape")->setCurrentRow(2); // the rod
        services.messages.clear();
        // Kept to show that the failed calculation leaves L as it was.
        const RodCoilData before = w.rod();
        // The first is taken while the second is missing; with the second
        // the rod's demagnetisation factor overflows, and the second goes back.
        enter(box(w, "txtDimensions_0"), "1e-200");
        // The tiny value is taken and shown in exponent form while the second dimension is still
        // 0.
        QCOMPARE(box(w, "txtDimensions_0")->text(), QString("1.00000E-200"));
        enter(box(w, "txtDimensions_1"), "5");
        // The messages come in this order: the first Return finds the second dimension missing,
        // the second Return meets the overflow.
        QCOMPARE(services.messages.texts(),
                 (QStringList{"fill in all dimensions", "Calculation error"}));
        QCOMPARE(services.messages.shown[1].title, QString("Error"));
        QCOMPARE(services.messages.shown[1].icon, platform::Icon::Critical);
        QVERIFY(finite(w.rod()));
        QCOMPARE(w.rod().L, before.L);
        QCOMPARE(boxShowingNonFinite(w), QString());
        // The second dimension went back to the empty one; a sound rod
        // calculates.
        QCOMPARE(w.dimensions()[0], 1e-200);
        // The refused second dimension is back at 0, while the first keeps its 1e-200.
        QCOMPARE(w.dimensions()[1], 0.0);
        services.messages.clear();
        // The first box is typed without Return and the second with it, so both values are in
        // place before the one calculation runs.
        type(box(w, "txtDimensions_0"), "10");
        enter(box(w, "txtDimensions_1"), "100");
        QCOMPARE(services.messages.texts(), QStringList());
        // A 10 mm rod has π·10²/4 = 78.54 mm², shown to one decimal as 78.5.
        QCOMPARE(box(w, "txtAeRod")->text(), QString("78.5")); // a 10 mm rod
    }

    void openOfARodThatCannotBeShownKeepsTheWindowUsable() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        // Only the third box gets Return, so the toroid is calculated once with all three
        // dimensions.
        type(box(w, "txtDimensions_0"), "20"); // a toroid
        type(box(w, "txtDimensions_1"), "10");
        enter(box(w, "txtDimensions_2"), "5");
        const ALUserDefRecord before = w.record();
        // Kept so that Go afterwards can be shown to give the same AL again.
        const QString shownAL = box(w, "txtAL")->text();
        const QString path = fixture.path("tiny.log");
        // A rod with a first dimension of 1e-200 mm; the file's layout is sound and only its
        // calculation fails.
        writeFile(path, rodRecordWithDimension(w, 1e-200));
        services.messages.clear();
        // The dry run of Open meets the numeric error: the file is refused.
        QVERIFY(!kelmora::test::openEntryFile(w, path));
        QCOMPARE(services.messages.texts(), QStringList{"Wrong log file or file corrupted"});
        QCOMPARE(boxShowingNonFinite(w), QString());
        QVERIFY(w.record() == before);
        // The window is still in toroid mode: nothing of the refused file was applied.
        QVERIFY(!w.rodMode());
        // Go works again (the window is not left busy).
        services.messages.clear();
        // Go with no message and the same AL shows the window still acts after the refused Open.
        QTest::mouseClick(w.findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
        QVERIFY(services.messages.shown.empty());
        QCOMPARE(box(w, "txtAL")->text(), shownAL);
    }

    void printAfterARodThatOverflowsPrintsThePreviousState() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        type(box(w, "txtDimensions_0"), "20");
        type(box(w, "txtDimensions_1"), "10");
        enter(box(w, "txtDimensions_2"), "5");
        const QString path = fixture.path("huge.log");
        // Encoding and decoding gives the record as it would be read back, so the change to NRod
        // starts from the stored values.
        ALUserDefRecord r = decodeALUserDef(rodRecordWithDimension(w, 10));
        r.NRod = 1e300; // L grows past the largest double
        writeFile(path, encodeALUserDef(r));
        services.messages.clear();
        // The refused Open must leave the toroid in place for the print that follows.
        QVERIFY(!kelmora::test::openEntryFile(w, path));
        w.print();
        QCOMPARE(services.messages.texts(), QStringList{"Wrong log file or file corrupted"});
        QCOMPARE(services.printer.reports.size(), std::size_t{1});
        const std::string text = services.printer.reports.back().toText();
        QVERIFY(text.find("Dimension C") != std::string::npos); // the toroid
        // No rod lines in the report means nothing of the refused rod reached the printed state.
        QVERIFY(text.find("Rod area") == std::string::npos);
    }

    void everyBoxOfTheUserDefinedWindowTakesExtremeTexts_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("direct");
        // Each row gives a row of the shape list and whether the direct-input choice is taken; the
        // last row is the toroid with direct input.
        QTest::newRow("toroid") << 0 << false;
        QTest::newRow("two halves") << 1 << false;
        QTest::newRow("rod") << 2 << false;
        QTest::newRow("direct input") << 0 << true;
    }
    void everyBoxOfTheUserDefinedWindowTakesExtremeTexts() {
        QFETCH(int, shape);
        QFETCH(bool, direct);
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        w.findChild<QListWidget*>("lstShape")->setCurrentRow(shape);
        if (direct) {
            // On its round mark: the button takes clicks on its mark and caption only.
            auto* option = w.findChild<QRadioButton*>("optInputtype_1");
            // x = 8 lies near the left edge where the mark sits, halfway down the button.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            QVERIFY(w.directInput());
        }
        // Empty or zero boxes get 10 first, so each extreme text meets otherwise calculable values
        // rather than a calculation already failing because of another box.
        for (QLineEdit* b : typeableBoxes(w))
            if (b->text().isEmpty() || b->text() == "0")
                enter(b, "10");
        // The list is read again after the filling, so it reflects the boxes as they stand now.
        for (QLineEdit* b : typeableBoxes(w)) {
            for (const QString& text : kExtremeTexts) {
                enter(b, text);
                QTest::mouseClick(w.findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
                QVERIFY2(
                    boxShowingNonFinite(w).isEmpty(),
                    qPrintable(b->objectName() + " = " + text + ": " + boxShowingNonFinite(w)));
                // Both what the boxes show and the stored core and rod values are checked, since a
                // non-finite value could be stored without being shown.
                QVERIFY2(w.core().allFinite() && finite(w.rod()),
                         qPrintable(b->objectName() + " = " + text));
            }
            // A print after each box's texts checks that whatever state those texts left also
            // prints without ending the program.
            w.print();
        }
    }

    void everyBoxOfTheStandardWindowTakesExtremeTexts_data() {
        QTest::addColumn<int>("shape");
        QTest::newRow("E cores") << 0;
        QTest::newRow("rings") << 1;
    }
    void everyBoxOfTheStandardWindowTakesExtremeTexts() {
        QFETCH(int, shape);
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        QListWidget* shapes = w.findChild<QListWidget*>("lstShape");
        shapes->setCurrentRow(shape);
        // setCurrentRow alone loads the shape's lists; the double click on the item's centre also
        // shows the loaded shape anew.
        QTest::mouseDClick(shapes->viewport(), Qt::LeftButton, {},
                           shapes->visualItemRect(shapes->currentItem()).center());
        for (QLineEdit* b : typeableBoxes(w)) {
            for (const QString& text : kExtremeTexts) {
                enter(b, text);
                QTest::mouseClick(w.findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
                QVERIFY2(
                    boxShowingNonFinite(w).isEmpty(),
                    qPrintable(b->objectName() + " = " + text + ": " + boxShowingNonFinite(w)));
                // The standard window has no rod, so only the core values are checked.
                QVERIFY2(w.core().allFinite(), qPrintable(b->objectName() + " = " + text));
            }
            w.print();
        }
    }
};

// Creates the application object and runs every private slot, each _data row as its own case.
QTEST_MAIN(NumericBoundaryTest)
#include "numeric_boundary_test.moc"
