// Guards what a typed value leaves in both tool 0 windows: a value whose
// calculation is not finite is a numeric error that shows "Calculation error"
// once and keeps the window as it was before the value, also where the value
// is stored without a calculation (so that the file saved then opens again);
// and a refused or ignored text does not stay in its box beside the value the
// calculation uses.
#include "open_entry_file.h"
#include "recording_services.h"
#include "tools/inductance_factor/standard_core_window.h"
#include "tools/inductance_factor/user_core_window.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::inductance_factor;

namespace {

QLineEdit* box(QWidget& w, const char* name) {
    auto* b = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no box %s", name);
    return b;
}

void type(QWidget& w, const char* name, const QString& text) {
    QLineEdit* b = box(w, name);
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, text);
}

void enter(QWidget& w, const char* name, const QString& text) {
    type(w, name, text);
    QTest::keyClick(box(w, name), Qt::Key_Return);
}

// Types the text and leaves the box for the Go button.
void leave(QWidget& w, const char* name, const QString& text) {
    type(w, name, text);
    w.findChild<QPushButton*>(QStringLiteral("cmdGo"))->setFocus();
}

void show(QWidget& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

class StoredValueTest : public QObject {
    Q_OBJECT

private slots:
    // On a closed core µe is µi: µi = 1e308 makes AL and L overflow.
    void standardMuiWhoseCalculationOverflowsIsRefusedTypedOrLeft() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        auto* types = w.findChild<QListWidget*>(QStringLiteral("lstShape"));
        types->setCurrentRow(1); // RING cores: closed
        emit types->itemDoubleClicked(types->currentItem());
        const ALCoreData before = w.core();
        const QString shown = box(w, "txtMui")->text();
        services.messages.clear();
        enter(w, "txtMui", "1e308");
        QCOMPARE(services.messages.texts(), QStringList{"Calculation error"});
        QVERIFY(w.core() == before);
        QCOMPARE(box(w, "txtMui")->text(), shown);

        services.messages.clear();
        leave(w, "txtMui", "1e308");
        QCOMPARE(services.messages.texts(), QStringList{"Calculation error"});
        QVERIFY(w.core() == before);
        QCOMPARE(box(w, "txtMui")->text(), shown);

        // What the window holds can be saved and opened again.
        const QString path = fixture.path("saved.log");
        w.save(path);
        StandardCoreWindow other;
        other.load();
        services.messages.clear();
        QVERIFY(test::openEntryFile(other, path));
        QCOMPARE(services.messages.texts(), QStringList());
    }

    void userValuesStoredWithoutACalculationAreRefusedWhenItWouldOverflow() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        enter(w, "txtDimensions_0", "20"); // a toroid, closed: µe = µi
        enter(w, "txtDimensions_1", "10");
        enter(w, "txtDimensions_2", "5");
        const UserCoreQuantities before = w.quantities();
        for (const char* name : {"txtMui", "txtDimensions_2"}) {
            services.messages.clear();
            leave(w, name, "1e308");
            QCOMPARE(services.messages.texts(), QStringList{"Calculation error"});
            QVERIFY2(w.quantities() == before, name);
        }
        const QString path = fixture.path("saved.log");
        w.save(path);
        services.messages.clear();
        QVERIFY(test::openEntryFile(w, path));
        QCOMPARE(services.messages.texts(), QStringList());
    }

    // A rod of 1e200 mm has an area past the largest double: the dimension
    // typed last goes back, as every value whose calculation fails. The
    // first one, taken while the second was still missing, stays, shown in
    // E notation.
    void userGeometryThatIsNotFiniteKeepsTheDimensionsAsTheyWere() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        w.findChild<QListWidget*>(QStringLiteral("lstShape"))->setCurrentRow(2); // the rod
        services.messages.clear();
        enter(w, "txtDimensions_0", "1e200");
        enter(w, "txtDimensions_1", "1e200");
        QCOMPARE(services.messages.texts(),
                 (QStringList{"fill in all dimensions", "Calculation error"}));
        QCOMPARE(w.dimensions()[0], 1e200);
        QCOMPARE(w.dimensions()[1], 0.0);
        QCOMPARE(box(w, "txtDimensions_0")->text(), QStringLiteral("1.00000E+200"));
        QCOMPARE(box(w, "txtDimensions_1")->text(), QStringLiteral("0"));
    }

    // The box shows the value in use after a refused µi and an AL typed into
    // a closed core, as every other box does.
    void userRefusedOrIgnoredTextsLeaveTheirBoxes() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        enter(w, "txtDimensions_0", "20");
        enter(w, "txtDimensions_1", "10");
        enter(w, "txtDimensions_2", "5");
        const QString mui = box(w, "txtMui")->text();
        const QString al = box(w, "txtAL")->text();
        const double alInUse = w.core().AL;
        services.messages.clear();
        enter(w, "txtMui", "0.5");
        QCOMPARE(services.messages.texts(), QStringList{"Value should be greater than  1"});
        QCOMPARE(box(w, "txtMui")->text(), mui);
        enter(w, "txtAL", "5");
        QCOMPARE(box(w, "txtAL")->text(), al);
        QCOMPARE(w.core().AL, alInUse); // a closed core takes no AL
    }
};

QTEST_MAIN(StoredValueTest)
#include "stored_value_test.moc"
