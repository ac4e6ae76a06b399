// Guards Open of both tool 0 windows against taking what typing refuses: a
// stored value its box refuses, a list position or a text the window cannot
// hold, a calculation that would not be finite are refused with the one
// message and change nothing; what typing takes (a solved value of either
// sign, N = 0, a file saved before any result) opens, and the boxes then show
// the opened values.
#include "open_entry_file.h"
#include "recording_services.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/standard_core_window.h"
#include "tools/inductance_factor/user_core_window.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <limits>

using namespace kelmora;
using namespace kelmora::inductance_factor;

namespace {

const QString kRefused = QStringLiteral("Wrong log file or file corrupted");

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

/// Everything a window shows in its boxes, lists and choices.
QStringList shownState(QWidget& w) {
    QStringList shown;
    for (QLineEdit* b : w.findChildren<QLineEdit*>())
        shown << b->objectName() + "=" + b->text() + (b->isEnabled() ? "" : " (off)");
    for (QListWidget* l : w.findChildren<QListWidget*>())
        shown << l->objectName() + "@" + QString::number(l->currentRow());
    for (QComboBox* c : w.findChildren<QComboBox*>())
        shown << c->objectName() + "#" + QString::number(c->currentIndex());
    for (QRadioButton* r : w.findChildren<QRadioButton*>())
        shown << r->objectName() + (r->isChecked() ? "*" : "");
    return shown;
}

QLineEdit* box(QWidget& w, const char* name) {
    auto* b = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no box %s", name);
    return b;
}

void enter(QWidget& w, const char* name, const QString& text) {
    QLineEdit* b = box(w, name);
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, text);
    QTest::keyClick(b, Qt::Key_Return);
}

/// What a user-defined record restores: the fields written but not read back
/// (results and the gapped flag) left out.
ALUserDefRecord restored(ALUserDefRecord r) {
    r.gapped = false;
    r.AL = r.L = r.Bpeak = r.Hbias = 0;
    return r;
}

using StandardEdit = std::function<void(ALStandardRecord&)>;
using UserEdit = std::function<void(ALUserDefRecord&)>;

} // namespace

Q_DECLARE_METATYPE(StandardEdit)
Q_DECLARE_METATYPE(UserEdit)

class EntryFileCheckTest : public QObject {
    Q_OBJECT

private slots:
    void standardFileWithAValueTypingRefusesChangesNothing_data() {
        QTest::addColumn<StandardEdit>("edit");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("µi of 1 (the box takes above 1)")
            << StandardEdit([](ALStandardRecord& r) { r.mui = 1; });
        QTest::newRow("µi below 1") << StandardEdit([](ALStandardRecord& r) { r.mui = 0.5; });
        QTest::newRow("total gap below 0")
            << StandardEdit([](ALStandardRecord& r) { r.lg = -0.001; });
        QTest::newRow("frequency 0") << StandardEdit([](ALStandardRecord& r) { r.freq = 0; });
        QTest::newRow("frequency below 0")
            << StandardEdit([](ALStandardRecord& r) { r.freq = -10; });
        QTest::newRow("a real that is not a number")
            << StandardEdit([nan](ALStandardRecord& r) { r.Vrms = nan; });
        QTest::newRow("L = N²·AL not finite")
            << StandardEdit([](ALStandardRecord& r) { r.N = 1e200; });
        QTest::newRow("Bpeak not finite")
            << StandardEdit([](ALStandardRecord& r) { r.Vrms = 1e308; });
        QTest::newRow("core type the list lacks")
            << StandardEdit([](ALStandardRecord& r) { r.shapeIndex = 2; });
        QTest::newRow("size the type lacks")
            << StandardEdit([](ALStandardRecord& r) { r.sizeIndex = 2; });
        QTest::newRow("grade the size lacks")
            << StandardEdit([](ALStandardRecord& r) { r.gradeIndex = 2; });
    }

    void standardFileWithAValueTypingRefusesChangesNothing() {
        QFETCH(StandardEdit, edit);
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        enter(w, "txtvrms", "3");
        ALStandardRecord r = w.record();
        r.sizeIndex = 1; // E200: a record that differs from the window's
        r.N = 50;
        edit(r);
        const QString path = fixture.path("refused.log");
        writeFile(path, encodeALStandard(r));

        const ALStandardRecord record = w.record();
        const ALCoreData core = w.core();
        const QStringList shown = shownState(w);
        services.messages.clear();
        QVERIFY(!test::openEntryFile(w, path));
        QCOMPARE(services.messages.texts(), QStringList{kRefused});
        QCOMPARE(services.messages.shown[0].title, QStringLiteral("error"));
        QVERIFY(w.record() == record);
        QVERIFY(w.core() == core);
        QCOMPARE(shownState(w), shown);
    }

    // Typing takes these, so a file that holds them opens: N = 0 is stored
    // and only its flux fails; a grade's own µi comes from the catalogue.
    void standardFileWithWhatTypingTakesOpensAndShowsIt() {
        test::InductanceFactorFixture fixture("UPDATE Materials SET MuInitial = 1 "
                                              "WHERE Matname = 'MK25'");
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        QCOMPARE(w.core().mui, 1.0);
        ALStandardRecord r = w.record();
        r.Vrms = 2;
        r.Idc = 0.5;
        const QString path = fixture.path("taken.log");
        writeFile(path, encodeALStandard(r));
        services.messages.clear();
        QVERIFY(test::openEntryFile(w, path));
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(box(w, "txtvrms")->text(), QStringLiteral("2.00"));
        QCOMPARE(box(w, "txtIdc")->text(), QStringLiteral("0.500"));
        QVERIFY(w.record() == r);

        r.N = 0;
        writeFile(path, encodeALStandard(r));
        services.messages.clear();
        QVERIFY(test::openEntryFile(w, path));
        QCOMPARE(services.messages.texts(), QStringList{"Calculation error"});
        // The boxes show the opened values, not those of the file before.
        QCOMPARE(box(w, "txtN")->text(), QStringLiteral("0"));
        QCOMPARE(w.core().N, 0.0);
    }

    void userFileWithAValueTypingRefusesChangesNothing_data() {
        QTest::addColumn<UserEdit>("edit");
        QTest::newRow("µi below 1") << UserEdit([](ALUserDefRecord& r) { r.mui = 0.5; });
        QTest::newRow("total gap below 0") << UserEdit([](ALUserDefRecord& r) { r.lg = -1; });
        QTest::newRow("frequency 0") << UserEdit([](ALUserDefRecord& r) { r.freq = 0; });
        QTest::newRow("window height below 0")
            << UserEdit([](ALUserDefRecord& r) { r.windowHeightIn = -1; });
        QTest::newRow("rod turns below 0") << UserEdit([](ALUserDefRecord& r) { r.NRod = -2; });
        QTest::newRow("gap position with a control character")
            << UserEdit([](ALUserDefRecord& r) { r.gapPosition = "mid\tdle"; });
        QTest::newRow("L = N²·AL not finite") << UserEdit([](ALUserDefRecord& r) { r.N = 1e200; });
        QTest::newRow("rod L not finite") << UserEdit([](ALUserDefRecord& r) {
            r.shapeIndex = 2; // the rod
            r.dimCount = 2;
            r.dimensions = {10, 100, 0, 0, 0, 0};
            r.lcoil = 50;
            r.NRod = 1e300;
        });
        QTest::newRow("geometry not finite") << UserEdit([](ALUserDefRecord& r) {
            r.shapeIndex = 2;
            r.dimCount = 2;
            r.dimensions = {1e200, 1e200, 0, 0, 0, 0};
        });
        QTest::newRow("shape the list lacks")
            << UserEdit([](ALUserDefRecord& r) { r.shapeIndex = 4; });
        QTest::newRow("grade the list lacks")
            << UserEdit([](ALUserDefRecord& r) { r.gradeIndex = 3; });
    }

    void userFileWithAValueTypingRefusesChangesNothing() {
        QFETCH(UserEdit, edit);
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        w.show();
        for (const auto& [name, text] : {std::pair{"txtDimensions_0", "20"},
                                         {"txtDimensions_1", "10"},
                                         {"txtDimensions_2", "5"}})
            enter(w, name, QString::fromLatin1(text));
        ALUserDefRecord r = w.record();
        r.dimensions = {30, 10, 5, 0, 0, 0};
        r.N = 50;
        edit(r);
        const QString path = fixture.path("refused.log");
        writeFile(path, encodeALUserDef(r));

        const ALUserDefRecord record = w.record();
        const UserCoreQuantities quantities = w.quantities();
        const QStringList shown = shownState(w);
        services.messages.clear();
        QVERIFY(!test::openEntryFile(w, path));
        QCOMPARE(services.messages.texts(), QStringList{kRefused});
        QVERIFY(w.record() == record);
        QVERIFY(w.quantities() == quantities);
        QCOMPARE(shownState(w), shown);
    }

    // A window saved before any result (the dimensions still empty) opens
    // again with what it held; its calculation, not done when saved, is not
    // done on Open either, and says what it misses.
    void userFileSavedBeforeAnyResultOpensAgain() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow fresh;
        fresh.load();
        const QString path = fixture.path("fresh.log");
        fresh.save(path);

        UserCoreWindow w;
        w.load();
        w.show();
        enter(w, "txtDimensions_0", "20");
        enter(w, "txtDimensions_1", "10");
        enter(w, "txtDimensions_2", "5");
        services.messages.clear();
        QVERIFY(test::openEntryFile(w, path));
        QCOMPARE(services.messages.texts(), QStringList{"fill in all dimensions"});
        QVERIFY(restored(w.record()) == restored(fresh.record()));
        QCOMPARE(box(w, "txtDimensions_0")->text(), QStringLiteral("0"));
    }

    // Typing takes a dimension out of its range and N = 0 (the calculation
    // then says so), so a file with them opens and shows them.
    void userFileWithWhatTypingTakesOpensAndShowsIt() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        w.show();
        enter(w, "txtDimensions_0", "20");
        enter(w, "txtDimensions_1", "10");
        enter(w, "txtDimensions_2", "5");
        ALUserDefRecord r = w.record();
        r.dimensions = {20, 25, 5, 0, 0, 0}; // B must stay below A
        const QString path = fixture.path("taken.log");
        writeFile(path, encodeALUserDef(r));
        services.messages.clear();
        QVERIFY(test::openEntryFile(w, path));
        QCOMPARE(services.messages.texts(),
                 QStringList{"Dimension B should be greater than 0\rand smaller than 20"});
        QCOMPARE(box(w, "txtDimensions_1")->text(), QStringLiteral("25.0"));

        r.dimensions = {20, 10, 5, 0, 0, 0};
        r.N = 0;
        writeFile(path, encodeALUserDef(r));
        services.messages.clear();
        QVERIFY(test::openEntryFile(w, path));
        QCOMPARE(services.messages.texts(), QStringList{"Calculation error"});
        QCOMPARE(box(w, "txtN")->text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(EntryFileCheckTest)
#include "entry_file_check_test.moc"
