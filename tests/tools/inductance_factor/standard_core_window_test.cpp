// Guards the standard-core window: its load step, the message and focus
// sequence of each kind of box, list clicks against double clicks, the gap
// controls of closed cores, its entry file and its print-out.
#include "open_entry_file.h"
#include "tools/inductance_factor/al_chain.h"
#include "tools/inductance_factor/standard_core_window.h"

#include "common/platform/services.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"
#include "tools/inductance_factor/user_core_window.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::inductance_factor;

// Records what the windows ask of the main window.
class RecordingHost : public shell::ShellHost {
public:
    // Each asked-for tool index is kept in order, so a test can check which tool the windows asked
    // for.
    void showTool(int index) override { shown << index; }
    void placeToolForm(QWidget* window) override { placed << window; }
    // Answers every index with no window.
    shell::ToolWindow* toolWindow(int) override { return nullptr; }
    // Hands out the host's own user-defined window, so the standard window's switch lands on a
    // real window the test can inspect and click.
    shell::ToolWindow* userDefinedCoreWindow() override { return &user; }
    void openDatasheet(const QString& fileName) override { datasheets << fileName; }
    QList<int> shown;
    QList<QWidget*> placed;
    QStringList datasheets;
    // Lives as long as the host; the test loads it before its buttons are used.
    UserCoreWindow user;
};

class StandardCoreWindowTest : public QObject {
    Q_OBJECT

private:
    // qFatal ends the whole run when no box has this name, since every later step would use the
    // null pointer.
    QLineEdit* box(StandardCoreWindow& w, const char* name) {
        auto* b = w.findChild<QLineEdit*>(name);
        if (!b)
            qFatal("no box %s", name);
        return b;
    }
    QListWidget* list(StandardCoreWindow& w, const char* name) {
        return w.findChild<QListWidget*>(name);
    }
    // No Return here: a box typed this way acts only when focus leaves it, which the focus checks
    // below rely on.
    void type(StandardCoreWindow& w, const char* name, const QString& text) {
        QLineEdit* b = box(w, name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    // Return is pressed on the box found again by name, after the typed keys are in it.
    void enter(StandardCoreWindow& w, const char* name, const QString& text) {
        type(w, name, text);
        QTest::keyClick(box(w, name), Qt::Key_Return);
    }
    // Waiting until the window is active makes the later setFocus calls take effect, so each box's
    // leave check runs.
    void show(StandardCoreWindow& w) {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

private slots:
    void loadShowsTheFirstTypeSizeAndGrade() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        // The shapes appear in the catalogue's order, E cores first and RING cores second.
        QCOMPARE(list(w, "lstShape")->currentItem()->text(), QString("E cores"));
        QCOMPARE(list(w, "lstShape")->item(1)->text(), QString("RING cores"));
        QCOMPARE(list(w, "lstSize")->currentItem()->text(), QString("E100"));     // smallest Veff
        QCOMPARE(list(w, "lstMatGrade")->currentItem()->text(), QString("MK25")); // sorted
        // µe = 1953.205 (F at the raised gap), AL = 1.256637·µe = 2454.470 nH.
        QCOMPARE(box(w, "txtMue")->text(), QString("1953"));
        QCOMPARE(box(w, "txtAL")->text(), QString("2454"));
        QCOMPARE(box(w, "txtGapTot")->text(), QString("1")); // 1.2 µm with "###0"
        QCOMPARE(box(w, "txtParGap")->text(), QString("0.6"));
        QCOMPARE(box(w, "txtGapPos")->text(), QString("middle"));
        QCOMPARE(box(w, "txtN")->text(), QString("100"));
        QCOMPARE(box(w, "txtBpeak")->text(), QString("2.25"));
        QCOMPARE(box(w, "txtMui")->text(), QString("2000"));
        // A sound catalogue loads with no message at all.
        QVERIFY(services.messages.shown.empty());
    }

    void rangeMessagesKeepTheFocusAndThePreviousValue() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        // Each case gives a box, the refused text typed into it, the one message expected and the
        // text the box must show again: its previous value in the box's own format, compared
        // exactly.
        struct Case {
            const char* box;
            const char* typed;
            const char* message;
            const char* shown;
        } const cases[] = {
            {"txtFreq", "0", "Value should be greater than  0", "10.0"},
            {"txtFreq", "abc", "Value should be greater than  0", "10.0"},
            {"txtvrms", "-1", "Value should be equal or greater than  0", "1.00"},
            {"txtBpeak", "0", "Value should be greater than  0", "2.25"},
            {"txtGapTot", "-5", "Value should be equal or greater than  0", "1"},
            {"txtL", "0", "Value should be greater than  0", "24545"},
            {"txtAL", "0", "Value should be greater than  0", "2454"},
        };
        // For every case the message is critical with an empty title, the focus stays on the box
        // and the previous text is back.
        for (const Case& c : cases) {
            services.messages.clear();
            enter(w, c.box, c.typed);
            QCOMPARE(services.messages.texts(), QStringList{c.message});
            QCOMPARE(services.messages.shown[0].icon, platform::Icon::Critical);
            QCOMPARE(services.messages.shown[0].title, QString());
            QCOMPARE(w.focusWidget(), static_cast<QWidget*>(box(w, c.box)));
            QCOMPARE(box(w, c.box)->text(), QString(c.shown));
        }
        // Both refused frequency texts, 0 and a non-number, left the stored frequency at 10.
        QCOMPARE(w.core().freq, 10.0);
        // Leaving a box with a refused value brings the focus back to it.
        services.messages.clear();
        // Typed without Return, then left: the check runs on leaving rather than on Return.
        type(w, "txtFreq", "0");
        box(w, "txtIdc")->setFocus();
        // The focus may be sent back to the box by a queued event, so pending events run before
        // the focus is read.
        QCoreApplication::processEvents();
        QCOMPARE(services.messages.texts(), QStringList{"Value should be greater than  0"});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(w, "txtFreq")));
        QCOMPARE(box(w, "txtFreq")->text(), QString("10.0"));
        // µi: greater than 1; a failed check leaves the focus where it went.
        services.messages.clear();
        // The µi box takes only values above 1, so typing 1 is refused.
        type(w, "txtMui", "1");
        box(w, "txtN")->setFocus();
        QCOMPARE(services.messages.texts(), QStringList{"Value should be greater than  1"});
        // Unlike the frequency box, a refused µi leaves the focus on the box it went to, and µi
        // keeps its 2000.
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(box(w, "txtN")));
        QCOMPARE(w.core().mui, 2000.0);
    }

    void leavingAnUntouchedBoxKeepsTheStoredValue() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        // The stored value keeps all its digits while the box shows two decimals.
        enter(w, "txtvrms", "1.23456");
        QCOMPARE(w.core().Vrms, 1.23456);
        QCOMPARE(box(w, "txtvrms")->text(), QString("1.23"));
        // Passing through the untouched box does not read back the shown 1.23, which would lose
        // the 0.00456.
        box(w, "txtFreq")->setFocus(); // tab away without typing
        box(w, "txtvrms")->setFocus();
        box(w, "txtIdc")->setFocus();
        QCOMPARE(w.core().Vrms, 1.23456);
        // Typed without Return: the box takes 2 only when the focus leaves it.
        type(w, "txtvrms", "2");
        box(w, "txtIdc")->setFocus(); // an edited box acts on leaving
        QCOMPARE(w.core().Vrms, 2.0);
        QVERIFY(services.messages.shown.empty());
    }

    void typedValuesSolveTheirDependants() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        enter(w, "txtAL", "250"); // middle, one gap: 0.561418 mm
        // The gap is stored in mm and shown in µm, so 0.561418 mm appears as 561.
        QVERIFY(std::abs(w.core().lg - 0.561418) < 1e-6);
        QCOMPARE(box(w, "txtGapTot")->text(), QString("561"));
        QCOMPARE(box(w, "txtAL")->text(), QString("250"));
        // Turns are used as typed; the box shows them whole, halves to even.
        enter(w, "txtN", "12.5");
        // N is kept as typed, 12.5, while the box rounds half to even and shows 12.
        QCOMPARE(w.core().N, 12.5);
        QCOMPARE(box(w, "txtN")->text(), QString("12"));
        enter(w, "txtBbias", "100"); // mT: Idc = Bbias·le·0.001/(N·µ0·µe)
        // With Bbias 0.1 T, le 0.1 m and µ0 1.256637e-6, the current follows from the stored N of
        // 12.5, not the shown 12.
        QVERIFY(std::abs(w.core().Idc - 0.1 * 0.1 / (12.5 * 1.256637e-6 * w.core().mue)) < 1e-9);
        services.messages.clear();
        // AL 5000 would need µe above µi = 2000, so it is refused with that message and the gap
        // stays as before.
        enter(w, "txtAL", "5000");
        QCOMPARE(services.messages.texts(),
                 QStringList{QString::fromUtf8("µe > µi = 2000\rimpossible ! ")});
        QVERIFY(std::abs(w.core().lg - 0.561418) < 1e-6);
        services.messages.clear();
        // N = 0 leaves nothing to solve, and the window reports the calculation error.
        enter(w, "txtN", "0");
        QCOMPARE(services.messages.texts(), QStringList{"Calculation error"});
    }

    void fixedTurnsSolveTheGapForATypedInductance() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        // The fix box is shown only for a gapped core; the E core loaded first has a gap.
        auto* fix = w.findChild<QCheckBox*>("chkNFix");
        QVERIFY(fix->isVisible());
        fix->setChecked(true);
        // With the turns fixed their box is read-only, and a typed L is met by changing the gap
        // instead.
        QVERIFY(box(w, "txtN")->isReadOnly());
        enter(w, "txtL", "2500"); // µH: N²·AL with AL = 250 nH at N = 100
        QVERIFY(std::abs(w.core().lg - 0.561418) < 1e-6);
        QCOMPARE(w.core().N, 100.0);
        // 3.3 µH is 3300 nH exactly (3.3/1e-3 is 3299.9999999999995), and the
        // gap solved for 10 turns is that of 3300 nH to its last digit.
        fix->setChecked(false);
        enter(w, "txtN", "10");
        fix->setChecked(true);
        // The expected gap is solved directly from an exact 3300 nH with the same 10 turns, to
        // compare with what typing 3.3 µH gives.
        ALCoreData expected = w.core();
        expected.L = 3300;
        CalcGapFromLN(expected);
        enter(w, "txtL", "3.3");
        QCOMPARE(w.core().lg, expected.lg);
        // The solved gap of 8.77 mm is shown as 8770 µm.
        QCOMPARE(box(w, "txtGapTot")->text(), QString("8770")); // µm
    }

    void listClicksLoadAndDoubleClicksRecalculate() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        QListWidget* sizes = list(w, "lstSize");
        sizes->setCurrentRow(1); // a click: E200 loaded, nothing shown anew
        QCOMPARE(w.core().le, 200.0);
        // The click stored E200's le of 200 while the box still shows E100's 100, since a click
        // does not redisplay.
        QCOMPARE(box(w, "txtle")->text(), QString("100"));
        // The grade list was reloaded for E200, which offers one grade.
        QCOMPARE(list(w, "lstMatGrade")->count(), 1);
        // The signal is emitted directly, which runs the same handler as a real double click.
        emit sizes->itemDoubleClicked(sizes->item(1));
        QCOMPARE(box(w, "txtle")->text(), QString("200"));
        QCOMPARE(box(w, "txtMui")->text(), QString("3000"));
        QCOMPARE(box(w, "txtParGap")->text(), QString("2.5")); // ground

        QListWidget* shapes = list(w, "lstShape");
        // RING cores are closed: they have no gap.
        shapes->setCurrentRow(1); // RING cores: closed
        emit shapes->itemDoubleClicked(shapes->item(1));
        // Without a gap the gap boxes are disabled and empty, the fix box is hidden and µe equals
        // µi.
        QVERIFY(!box(w, "txtGapTot")->isEnabled());
        QCOMPARE(box(w, "txtGapTot")->text(), QString());
        QCOMPARE(box(w, "txtParGap")->text(), QString());
        QVERIFY(!w.findChild<QCheckBox*>("chkNFix")->isVisible());
        QCOMPARE(w.core().mue, w.core().mui);
        // AL of a closed core cannot be typed.
        type(w, "txtAL", "5");
        QTest::keyClick(box(w, "txtAL"), Qt::Key_Return);
        QCOMPARE(box(w, "txtAL")->text(), QString("1386")); // 1.256637·2000/(43.55/24.02)
        QVERIFY(services.messages.shown.empty());
    }

    void typedMuiClearsTheGradeAndPrintsUserDefined() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        // Typing µi clears the grade selection, so the core no longer follows a catalogue grade.
        enter(w, "txtMui", "1500");
        QCOMPARE(list(w, "lstMatGrade")->currentRow(), -1);
        QCOMPARE(w.core().mui, 1500.0);
        w.print();
        QCOMPARE(services.printer.reports.size(), std::size_t(1));
        const std::string text = services.printer.reports[0].toText();
        // With no grade selected the print-out names the material as user defined.
        QVERIFY(text.find("User defined") != std::string::npos);
        QVERIFY(text.find("Mar 4 2010") != std::string::npos);
        QVERIFY(text.find("Mating face quality:") != std::string::npos);
    }

    void entryFileRoundTripAndRefusal() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        list(w, "lstSize")->setCurrentRow(1);
        // A total gap of 100 µm is stored as 0.1 mm, as read back below.
        enter(w, "txtGapTot", "100");
        enter(w, "txtvrms", "3");
        const QString file = fixture.path("standard.log");
        {
            QFile longer(file); // saving over a longer file leaves exactly the record
            longer.open(QIODevice::WriteOnly);
            // 300 bytes, longer than the 98-byte record written next.
            longer.write(QByteArray(300, 'x'));
        }
        w.save(file);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        saved.close();
        // Saving truncates the file: exactly the record's 98 bytes remain.
        QCOMPARE(bytes.size(), 98);
        // The record starts with a fixed title padded with blanks, followed by the core type name.
        QCOMPARE(bytes.left(40), QByteArray("Inductance factor calculation         St"));

        // A fresh window opening the file takes E200's le and µi and the typed gap and voltage.
        StandardCoreWindow other;
        other.load();
        kelmora::test::openEntryFile(other, file);
        QCOMPARE(other.core().le, 200.0);
        QCOMPARE(other.core().lg, 0.1);
        QCOMPARE(other.core().Vrms, 3.0);
        QCOMPARE(other.core().mui, 3000.0);
        const QString again = fixture.path("again.log");
        other.save(again);
        QFile againFile(again);
        QVERIFY(againFile.open(QIODevice::ReadOnly));
        // Saving the opened window again gives the same bytes, so writing and reading agree field
        // for field.
        QCOMPARE(againFile.readAll(), bytes);

        // A size index the type does not have: one message, nothing applied.
        QByteArray bad = bytes;
        // Byte 42 is overwritten with 9, an index the size list of E cores does not reach.
        bad[42] = 9;
        const QString badFile = fixture.path("bad.log");
        QFile b(badFile);
        b.open(QIODevice::WriteOnly);
        b.write(bad);
        b.close();
        services.messages.clear();
        const ALStandardRecord before = other.record();
        const ALCoreData core = other.core();
        // The return value is not used here; the message and the unchanged state show the refusal.
        kelmora::test::openEntryFile(other, badFile);
        QCOMPARE(services.messages.texts(), QStringList{"Wrong log file or file corrupted"});
        // The record and the core's le are the same as before the refused Open.
        QVERIFY(other.record() == before);
        QCOMPARE(other.core().le, core.le);
    }

    void buttonsReachTheDatasheetAndTheOtherWindow() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        RecordingHost host;
        // Installs the recording host for the windows; it is cleared at the end of the test.
        shell::setShellHost(&host);
        StandardCoreWindow w;
        w.load();
        // The host's user window is loaded so that its own buttons work.
        host.user.load();
        w.findChild<QPushButton*>("cmdShow")->click();
        // The datasheet asked for is that of the selected E100 size.
        QCOMPARE(host.datasheets, QStringList{"e100.pdf"});
        w.findChild<QPushButton*>("cmdGoUserdef")->click();
        QCOMPARE(host.placed, QList<QWidget*>{&host.user});
        // Switching to the user window sets the flag in the application state; switching back to
        // tool 0 clears it.
        QVERIFY(shell::appState().UserDefALActive);
        host.user.findChild<QPushButton*>("cmdGoStandard")->click();
        QCOMPARE(host.shown, QList<int>{0});
        QVERIFY(!shell::appState().UserDefALActive);
        shell::setShellHost(nullptr);
    }

    // Catalogue faults at load: the text in the list or the message box, and the end.
    void catalogueFaultsEndTheProgram_data() {
        // The columns give the statement run on the catalogue, the list that shows the fault and
        // its text, and the message expected; an empty entry means that check does not apply.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("message");
        // With the table empty the list shows a placeholder line and no message box appears.
        QTest::newRow("no shapes") << "DELETE FROM Shapes"
                                   << "lstShape"
                                   << "No shapes available"
                                   << "";
        QTest::newRow("no sizes") << "DELETE FROM \"E cores\""
                                  << "lstSize"
                                  << "No sizes available"
                                  << "";
        // A stored name with a blank before it is listed trimmed, so the
        // look-up of the selected text finds no row.
        QTest::newRow("type without row") << "INSERT INTO Shapes VALUES (' A cores', 2, 1, 'end')"
                                          << ""
                                          << ""
                                          << "Database Error";
        // The size is stored with a leading blank, listed trimmed, so the look-up of the selected
        // size finds no row.
        QTest::newRow("size without row")
            << "UPDATE \"E cores\" SET Size = ' E100' WHERE Size = 'E100'"
            << ""
            << ""
            << "Database Error";
        // The look-up of the selected grade from this list finds no row in the materials.
        QTest::newRow("grade without row")
            << "UPDATE \"E cores\" SET GradeList = 'AA00,MK30' WHERE Size = 'E100'"
            << ""
            << ""
            << "Database Error";
    }
    void catalogueFaultsEndTheProgram() {
        QFETCH(QString, sql);
        QFETCH(QString, listName);
        QFETCH(QString, listText);
        QFETCH(QString, message);
        // The fixture runs the statement on the catalogue before the window loads it.
        test::InductanceFactorFixture fixture(sql);
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        // The recording services turn the program's end into a ProgramEnded exception, so the test
        // can check what load left behind.
        QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, w.load());
        // The placeholder is the list's first and only item.
        if (!listName.isEmpty())
            QCOMPARE(list(w, qPrintable(listName))->item(0)->text(), listText);
        // An empty message column means the fault is shown in the list alone.
        if (message.isEmpty()) {
            QVERIFY(services.messages.shown.empty());
        } else {
            QCOMPARE(services.messages.shown.size(), std::size_t(1));
            const platform::Message& m = services.messages.shown.front();
            QCOMPARE(m.text, message);
            QCOMPARE(m.title, QString("Error"));
            QCOMPARE(m.icon, platform::Icon::Critical);
        }
    }

    // No two visible controls of a frame cover each other (the fix box once sat
    // on the unit of the total gap), in both windows.
    void controlsDoNotOverlap() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow standard;
        standard.load();
        UserCoreWindow user;
        user.load();
        // Both windows are checked with the same frame rules.
        for (QWidget* w : {static_cast<QWidget*>(&standard), static_cast<QWidget*>(&user)}) {
            w->show();
            // Waiting until the window is exposed makes the layout and geometry final before they
            // are compared.
            QVERIFY(QTest::qWaitForWindowExposed(w));
            for (QGroupBox* frame : w->findChildren<QGroupBox*>()) {
                // Hidden frames are skipped, since their controls are not seen.
                if (!frame->isVisible())
                    continue;
                QList<QWidget*> controls;
                // Only direct children are taken, so controls in a nested frame are checked
                // against that frame; imgShape is left out of both checks.
                for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (c->isVisible() && c->objectName() != "imgShape")
                        controls << c;
                // Each pair of controls is compared once, j always above i.
                for (int i = 0; i < controls.size(); ++i)
                    for (int j = i + 1; j < controls.size(); ++j)
                        QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                                 qPrintable(frame->title() + ": " + controls[i]->objectName() +
                                            " / " + controls[j]->objectName() + " " +
                                            describe(controls[i]) + " " + describe(controls[j])));
                // Nothing sticks out of its frame.
                for (QWidget* c : controls)
                    QVERIFY2(frame->rect().contains(c->geometry()), qPrintable(describe(c)));
            }
        }
    }

private:
    // Gives the class name, a label's text when it is one, and the position and size, to tell
    // overlapping controls apart in a failure.
    static QString describe(QWidget* c) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        const QRect g = c->geometry();
        return QStringLiteral("%1'%2'(%3,%4 %5x%6)")
            .arg(c->metaObject()->className(), text)
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height());
    }
};

// Creates the application object and runs every private slot, each _data row as its own case.
QTEST_MAIN(StandardCoreWindowTest)
#include "standard_core_window_test.moc"
