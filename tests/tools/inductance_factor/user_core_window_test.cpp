// Guards the user-defined-core window: load messages, the completeness check,
// geometry refusals on their boxes, the enabling rules of both input modes,
// rod mode from a lower-case code, and its entry file.
#include "open_entry_file.h"
#include "tools/inductance_factor/user_core_window.h"

#include "common/platform/services.h"
#include "recording_services.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::inductance_factor;

// Each slot builds its own fixture, recording services and window, in that order, so the window is
// destroyed before the services and the fixture it was built on, and no slot depends on the state
// another left behind.
class UserCoreWindowTest : public QObject {
    Q_OBJECT

private:
    // Finds a child control by object name, a line edit unless another type is given; a missing
    // name ends the whole run through qFatal rather than handing a null pointer to the checks that
    // follow.
    template <class T = QLineEdit> T* get(UserCoreWindow& w, const QString& name) {
        auto* c = w.findChild<T*>(name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    // Dimension boxes carry a zero-based suffix, so dim(w, 2) is "txtDimensions_2", the box the
    // messages call dimension C.
    QLineEdit* dim(UserCoreWindow& w, int i) {
        return get(w, QStringLiteral("txtDimensions_%1").arg(i));
    }
    // Focus comes first so the key events reach the box, and selecting all makes the typed keys
    // replace the old text instead of adding to it; nothing is pressed afterwards, so the value is
    // typed but not yet entered.
    void type(QLineEdit* b, const QString& text) {
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    // Return after typing is what makes the window read and check the box in these tests.
    void enter(QLineEdit* b, const QString& text) {
        type(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }
    // Focus checks and key clicks need an active window; the wait records a failure if activation
    // never comes.
    void show(UserCoreWindow& w) {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    // Types A = 20 and B = 10 and enters only C = 5, so the geometry is worked out once, with all
    // three toroid dimensions already in their boxes.
    void toroid(UserCoreWindow& w) {
        type(dim(w, 0), "20");
        type(dim(w, 1), "10");
        enter(dim(w, 2), "5");
    }

private slots:
    // Load alone reports the fixture's one missing picture once as an error, fills both lists and
    // leaves the defaults; picking the shape without a picture afterwards hides the image box and
    // adds no second message.
    void loadReportsAMissingPictureOnceAndCalculatesNothing() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        QCOMPARE(services.messages.texts(), QStringList{"Picture missing.png not found"});
        QCOMPARE(services.messages.shown[0].title, QString("Error"));
        auto* shapes = get<QListWidget>(w, "lstShape");
        QCOMPARE(shapes->count(), 4);
        QCOMPARE(shapes->item(0)->text(), QString("Toroid")); // table order
        QCOMPARE(get<QListWidget>(w, "lstMatGrade")->item(0)->text(), QString("HK41")); // sorted
        // With the first shape selected, the third dimension box is enabled and the fourth is
        // disabled and empty, as three dimensions require.
        QVERIFY(dim(w, 2)->isEnabled());
        QVERIFY(!dim(w, 3)->isEnabled());
        QCOMPARE(dim(w, 3)->text(), QString());
        QCOMPARE(get(w, "txtN")->text(), QString("100"));
        QCOMPARE(get(w, "txtAL")->text(), QString("0"));
        // Direct input is off after load, so its le box stays disabled.
        QVERIFY(!get(w, "txtleIn")->isEnabled());
        services.messages.clear();
        shapes->setCurrentRow(3); // the shape without its picture
        QVERIFY(!get<QLabel>(w, "imgShape")->isVisibleTo(&w));
        QVERIFY(services.messages.shown.empty());
    }

    // Enter in a calculation box before any dimension is typed is refused: the message names what
    // is missing, focus moves to the first dimension box, and freq keeps its default of 10.
    void missingDimensionStopsAnEntry() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        services.messages.clear();
        enter(get(w, "txtFreq"), "20");
        QCOMPARE(services.messages.texts(), QStringList{"fill in all dimensions"});
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(dim(w, 0)));
        QCOMPARE(w.core().freq, 10.0);
    }

    void dimensionsGiveTheGeometryAndRefusalsFocusTheirBox() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        services.messages.clear();
        toroid(w);
        QVERIFY(services.messages.shown.empty());
        QCOMPARE(get(w, "txtle")->text(), QString("43.6"));
        QCOMPARE(get(w, "txtAe")->text(), QString("24.0"));
        QCOMPARE(get(w, "txtAmin")->text(), QString("24.0"));
        // Ve has no box of its own here, so it is checked on the held design as the product of le
        // and Ae.
        QVERIFY(std::abs(w.core().Ve - w.core().le * w.core().Ae) < 1e-9);
        // B of 20 equals A, outside 0 < B < 20; the upper bound in the message is A itself.
        enter(dim(w, 1), "20");
        QCOMPARE(services.messages.texts(),
                 QStringList{"Dimension B should be greater than 0\rand smaller than 20"});
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(dim(w, 1)));
        services.messages.clear();
        enter(dim(w, 1), "10");
        enter(dim(w, 2), "-5"); // passes the shape's own checks, makes no sense
        // C of -5 passes the shape's own check but is stopped by the general positive check, with
        // focus returned to C.
        QCOMPARE(services.messages.texts(), QStringList{"Dimension C should be greater than  0"});
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(dim(w, 2)));
    }

    // Table-driven: each row enters one value, and focus must stay in that box whether the value
    // is refused or accepted.
    void calculationBoxesCheckStoreAndSolve() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        toroid(w);
        struct Case {
            const char* box;
            const char* typed;
            const char* message; // "" when accepted
        } const cases[] = {
            {"txtBpeak", "0", "Value should be greater than  0"},
            {"txtFreq", "0", "Value should be greater than  0"},
            {"txtIdc", "0", ""},
            {"txtHbias", "0", ""},
            {"txtBbias", "0", ""},
            {"txtvrms", "0", ""},
            {"txtIdc", "-1", "Value should be equal or greater than  0"},
            {"txtL", "-1", "Value should be greater than  0"},
        };
        for (const Case& c : cases) {
            // Cleared for each row, so the compared list holds only that row's message.
            services.messages.clear();
            enter(get(w, c.box), c.typed);
            // The test on the first character picks out the empty message of an accepted row,
            // which must leave nothing said.
            const QStringList expected = *c.message ? QStringList{c.message} : QStringList{};
            QCOMPARE(services.messages.texts(), expected);
            QCOMPARE(w.focusWidget(), static_cast<QWidget*>(get(w, c.box)));
        }
        // The refused frequency of 0 left the default of 10 in the design.
        QCOMPARE(w.core().freq, 10.0);
        enter(get(w, "txtN"), "13.5");
        QCOMPARE(w.core().N, 14.0); // halves to even
        // Vrms of 1 V is set first, so the negative turns entered next solve a flux from it.
        enter(get(w, "txtvrms"), "1");
        // A negative N is taken and gives a negative flux: Ae = 24.022 mm²,
        // Bpeak = 1e6·1 V/(-10·4.44288·10 kHz·Ae) = -93.70 mT.
        services.messages.clear();
        enter(get(w, "txtN"), "-10");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(w.core().N, -10.0);
        QCOMPARE(get(w, "txtBpeak")->text(), QString("-93.7"));
        // µi above 1; a refused Enter shows only the message.
        services.messages.clear();
        get(w, "txtvrms")->setFocus();
        // µi of 1 is refused because the bound is strict; 1.5 is then stored exactly as typed.
        enter(get(w, "txtMui"), "1");
        QCOMPARE(services.messages.texts(), QStringList{"Value should be greater than  1"});
        enter(get(w, "txtMui"), "1.5");
        QCOMPARE(w.core().mui, 1.5);
        // A closed core's AL cannot be typed.
        const double al = w.core().AL;
        enter(get(w, "txtAL"), "7");
        QCOMPARE(w.core().AL, al);
    }

    // The box shows 20.1 after entry, but the held value stays 20.1234: focusing the box, tabbing
    // on and then entering another box must not write the rounded display back into the design.
    void leavingDimensionBoxesDoesNotRoundThem() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        type(dim(w, 0), "20.1234");
        type(dim(w, 1), "10");
        enter(dim(w, 2), "5");
        QCOMPARE(dim(w, 0)->text(), QString("20.1"));
        dim(w, 0)->setFocus();
        dim(w, 1)->setFocus(); // tabbing through
        enter(get(w, "txtvrms"), "2");
        QCOMPARE(w.dimensions()[0], 20.1234);
    }

    // The second input-type button switches to direct input: the shape list and dimension boxes
    // are off, le is on, and the gap and window-height controls stay off while the core is closed;
    // Enter elsewhere then asks for le with an OK/Cancel message.
    void directInputEnablingRules() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        get<QRadioButton>(w, "optInputtype_1")->click();
        QVERIFY(w.directInput());
        QVERIFY(get(w, "txtleIn")->isEnabled());
        QVERIFY(!get<QListWidget>(w, "lstShape")->isEnabled());
        QVERIFY(!dim(w, 0)->isEnabled());
        QVERIFY(!get(w, "txtAmin")->isEnabled());
        QVERIFY(!get(w, "txtWinHeightIn")->isEnabled()); // closed core
        QVERIFY(!get<QComboBox>(w, "cboGapType")->isEnabled());
        QVERIFY(!get<QComboBox>(w, "cboMatFaceIn")->isEnabled());
        QCOMPARE(get(w, "txtGapTot")->text(), QString());
        services.messages.clear();
        enter(get(w, "txtFreq"), "20");
        QCOMPARE(services.messages.texts(), QStringList{"Fill in effective length le"});
        QCOMPARE(services.messages.shown[0].buttons, platform::Buttons::OkCancel);

        auto* shapeType = get<QComboBox>(w, "cboShapeType");
        // Emitting activated stands in for a user's pick, because Qt emits activated only on user
        // interaction, not on setCurrentIndex.
        emit shapeType->activated(1); // Two core halves
        auto* gapType = get<QComboBox>(w, "cboGapType");
        QVERIFY(gapType->isEnabled());
        emit gapType->activated(1); // Spacer (double gap)
        // Two core halves with a spacer give the design two faces and two gaps.
        QCOMPARE(w.core().faceCount, 2);
        QCOMPARE(w.core().gapCount, 2);
        QVERIFY(get(w, "txtWinHeightIn")->isEnabled());
        QVERIFY(get<QComboBox>(w, "cboGapPosIn")->isEnabled());
        QVERIFY(get<QCheckBox>(w, "chkNFix")->isVisibleTo(&w));
        enter(get(w, "txtleIn"), "100");
        services.messages.clear();
        // With the halves open, Enter in Ae while the window height is still empty asks for the
        // height.
        enter(get(w, "txtAeIn"), "100");
        QCOMPARE(services.messages.texts(), QStringList{"Fill in Core Window Height"});
        enter(get(w, "txtWinHeightIn"), "20");
        services.messages.clear();
        get<QPushButton>(w, "cmdGo")->click();
        QVERIFY(services.messages.shown.empty());
        // Here the total gap shown is 2 × 0.6 = 1.2, one value for each of the two gaps.
        QCOMPARE(get(w, "txtParGap")->text(), QString("0.6")); // HK41 polished
        QCOMPARE(get(w, "txtGapTot")->text(), QString("1.2"));
    }

    // Row 2 holds the shape code in lower case; selecting it must still switch to rod mode,
    // showing the rod frame in place of the calculation frame.
    void lowerCaseRodCodeSelectsTheRodFrames() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        get<QListWidget>(w, "lstShape")->setCurrentRow(2); // "rod"
        QVERIFY(w.rodMode());
        QVERIFY(get<QGroupBox>(w, "frmCalcRod")->isVisible());
        QVERIFY(!get<QGroupBox>(w, "frmCalculation")->isVisible());
        enter(get(w, "txtMui"), "2000");
        type(dim(w, 0), "10");
        enter(dim(w, 1), "100");
        // Entering the rod length of 100 sets the coil length to match, both in its box and in the
        // held rod data.
        QCOMPARE(get(w, "txtlcoil")->text(), QString("100"));
        QCOMPARE(w.rod().lcoil, 100.0);
        services.messages.clear();
        // A coil of 50 over a rod of 100 gives the ratio 0.5 at which the coil factor is taken.
        enter(get(w, "txtlcoil"), "50");
        enter(get(w, "txtNRod"), "100");
        QVERIFY(services.messages.shown.empty());
        // µrod 48.13, Arod 78.54, k(0.5) = 1.6472: 622.7 µH.
        QCOMPARE(get(w, "txtLRod")->text(), QString("623"));
        QCOMPARE(get(w, "txtMueRod")->text(), QString("48.1"));
        // A coil longer than the rod is refused; the bound is the rod length, 100, and it is
        // inclusive.
        enter(get(w, "txtlcoil"), "150");
        QCOMPARE(services.messages.texts(),
                 QStringList{"Value should be greater than 0\rand smaller than or equal to 100"});
        // The recording printer keeps each report, and the one printed in rod mode must contain
        // the rod area line.
        w.print();
        QVERIFY(services.printer.reports.back().toText().find("Rod area Arod:") !=
                std::string::npos);
    }

    // Reopening gives back the design saved, not its three-digit display.
    void entryFileRoundTripGivesBackTheSavedDesign() {
        // Saves a design with B held at 12.345, checks the file's size and header, reopens it in a
        // second window, and requires a second save to produce the same bytes; a file altered to
        // claim seven dimensions is then refused.
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        w.load();
        show(w);
        type(dim(w, 0), "20");
        type(dim(w, 1), "12.345");
        enter(dim(w, 2), "5");
        QCOMPARE(w.dimensions()[1], 12.345);
        const QString file = fixture.path("user.log");
        w.save(file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        // The entry file has a fixed size of 256 bytes, and its first 40 bytes are compared whole.
        QCOMPARE(bytes.size(), 256);
        QCOMPARE(bytes.left(40), QByteArray("Inductance factor calculation         Ud"));

        UserCoreWindow other;
        other.load();
        kelmora::test::openEntryFile(other, file);
        QCOMPARE(other.dimensions()[1], 12.345);
        QCOMPARE(dim(other, 1)->text(), QStringLiteral("12.3")); // shown as ever
        // le and AL must equal the saving window's exactly, since both are worked from the same
        // held dimensions.
        QCOMPARE(other.core().le, w.core().le);
        QCOMPARE(other.core().AL, w.core().AL);
        const QString again = fixture.path("again.log");
        other.save(again);
        QFile g(again);
        QVERIFY(g.open(QIODevice::ReadOnly));
        // Byte-for-byte equality shows the reopened design carries 12.345, not the 12.3 its box
        // shows.
        QCOMPARE(g.readAll(), bytes);
        // Going on from the reopened design does not fall back to the display.
        enter(dim(other, 0), "20");
        QCOMPARE(other.dimensions()[1], 12.345);

        QByteArray bad = bytes;
        // Byte 64 is where the file keeps its dimension count, and 7 is a count the reader must
        // refuse.
        bad[64] = 7; // seven dimensions
        const QString badFile = fixture.path("bad.log");
        QFile b(badFile);
        b.open(QIODevice::WriteOnly);
        b.write(bad);
        b.close();
        services.messages.clear();
        // A copy of the whole record is taken first, so the refused open is shown to change
        // nothing at all, not only to show its message.
        const ALUserDefRecord before = other.record();
        kelmora::test::openEntryFile(other, badFile);
        QCOMPARE(services.messages.texts(), QStringList{"Wrong log file or file corrupted"});
        QVERIFY(other.record() == before);
    }

    // Catalogue faults at load: the text in the list or the message, and the end.
    void catalogueFaultsEndTheProgram_data() {
        // Columns: the SQL the fixture runs on its catalogue before load; the list to check and
        // its first item text (an empty name skips the list check); and the critical message with
        // its title (empty when the list text is the only sign).
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("no shapes") << "DELETE FROM UdShapes"
                                   << "lstShape"
                                   << "No shapes available"
                                   << ""
                                   << "";
        QTest::newRow("no materials") << "DELETE FROM Materials"
                                      << "lstMatGrade"
                                      << "No materials available"
                                      << ""
                                      << "";
        // Stored with a blank before the name: listed trimmed, not found again.
        QTest::newRow("shape without row")
            << "UPDATE UdShapes SET Shape = ' Toroid' WHERE Shape = 'Toroid'"
            << ""
            << ""
            << "Database Error, data not found"
            << "Error";
        // This row's message and title differ in case from the shape row's, and both are compared
        // exactly.
        QTest::newRow("grade without row")
            << "UPDATE Materials SET Matname = ' HK41' WHERE Matname = 'HK41'"
            << ""
            << ""
            << "Database error"
            << "error";
    }
    void catalogueFaultsEndTheProgram() {
        QFETCH(QString, sql);
        QFETCH(QString, listName);
        QFETCH(QString, listText);
        QFETCH(QString, message);
        QFETCH(QString, title);
        test::InductanceFactorFixture fixture(sql);
        test::ScopedRecordingServices services;
        UserCoreWindow w;
        // The macro catches ProgramEnded thrown from load, so the half-loaded window is still
        // there for the list check.
        QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, w.load());
        if (!listName.isEmpty())
            QCOMPARE(get<QListWidget>(w, listName)->item(0)->text(), listText);
        // The one missing drawing of the fixture is reported before the shapes load.
        QStringList expected;
        // Deleting every shape also removes the shape whose picture is missing, so no picture
        // message is expected in that row.
        if (!sql.startsWith("DELETE FROM UdShapes"))
            expected << "Picture missing.png not found";
        if (!message.isEmpty())
            expected << message;
        QCOMPARE(services.messages.texts(), expected);
        if (!message.isEmpty()) {
            // Only the last message reports the catalogue fault, and it must be critical with the
            // row's title.
            const platform::Message& m = services.messages.shown.back();
            QCOMPARE(m.title, title);
            QCOMPARE(m.icon, platform::Icon::Critical);
        }
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot, with a
// _data slot feeding its test row by row.
QTEST_MAIN(UserCoreWindowTest)
#include "user_core_window_test.moc"
