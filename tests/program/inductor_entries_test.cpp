// Guards the inductor design (tool 4) as a user drives it in the program over
// the shipped catalogue: Go and Data sheet pressed by mouse, by Enter and by
// their accelerators give their first rule's message or open the data sheet;
// overflowing and absurd texts typed into every input box give the
// calculation error or the box's own message once, and leave the boxes, the
// design and the file agreeing; the same values stored in a file are refused
// by Open exactly when typing refuses them; and every core type, size and
// grade, designed fresh and clicked through in one window, saved and opened
// again through the File menu, opens without a message, shows the same boxes
// and saves the same bytes again.
#include "program_fixture.h"
#include "program_helpers.h"

#include "catalogue/catalogue.h"
#include "tools/inductor/choke_catalogue.h"
#include "tools/inductor/choke_record.h"
#include "tools/inductor/choke_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace kelmora;
using test::child;
using test::enter;
using test::type;

namespace {

const char* const kInputBoxes[] = {"txtL",      "txtCurrent",    "txtTempAmb",    "txtTmax",
                                   "txtRdcMax", "txtWindFactor", "txtInsSpacing", "txtMui"};

inductor::ChokeWindow* inductorWindow(test::ProgramFixture& f) {
    f.main().showTool(4);
    return qobject_cast<inductor::ChokeWindow*>(f.main().toolWindow(4));
}

/// File Save as `path`, answering the save dialog; the bytes written.
QByteArray saveAs(test::ProgramFixture& f, const QString& path) {
    QFile::remove(path);
    test::fileMenu(f, "mnuFileSave", path);
    return test::bytesOf(path);
}

void openFile(test::ProgramFixture& f, const QString& path) {
    test::fileMenu(f, "mnuFileOpen", path);
}

/// Everything the inductor window shows: every box with its text and whether
/// it takes input, the lists and their selections, the labels, "fix".
QStringList shown(const QWidget* w) {
    QStringList s;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty())
            s << e->objectName() + "=" + e->text() + (e->isEnabled() ? "" : " (disabled)");
    for (const QListWidget* l : w->findChildren<QListWidget*>())
        s << l->objectName() + " @" + QString::number(l->currentRow()) + " of " +
                 QString::number(l->count());
    for (const QComboBox* c : w->findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        s << c->objectName() + " " + c->currentText() + " of " + items.join('|') +
                 (c->isVisibleTo(w) ? "" : " (hidden)");
    }
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            s << l->objectName() + " " + l->text();
    s << QStringLiteral("fix ") + (child<QCheckBox>(w, "chkSizeFix")->isChecked() ? "ticked" : "");
    return s;
}

/// `s` with the grade list showing entry `row`: Open selects the stored grade
/// again where the user had made it user defined (by typing µi or choosing
/// the mating face), and keeps the values typed.
QStringList withGradeRow(QStringList s, int row) {
    for (QString& line : s)
        if (line.startsWith(QStringLiteral("lstMatGrade @")))
            line = QStringLiteral("lstMatGrade @%1 of %2").arg(row).arg(line.section(' ', -1));
    return s;
}

void chooseRow(QWidget* w, const char* list, int row) {
    auto* l = child<QListWidget>(w, list);
    l->setCurrentRow(row);
    QCOMPARE(l->currentRow(), row);
}

void chooseEntry(QWidget* w, const char* combo, int index) {
    auto* c = child<QComboBox>(w, combo);
    c->setCurrentIndex(index);
    emit c->activated(index);
}

void pressGo(QWidget* w) {
    QTest::mouseClick(child<QPushButton>(w, "cmdGo"), Qt::LeftButton);
}

/// Ticks or unticks "fix" by a click.
void setFix(QWidget* w, bool ticked) {
    auto* fix = child<QCheckBox>(w, "chkSizeFix");
    if (fix->isChecked() != ticked)
        QTest::mouseClick(fix, Qt::LeftButton);
}

QString critical(const platform::Message& m) {
    return m.text + " [" + m.title + (m.icon == platform::Icon::Critical ? ", critical]" : "]");
}

QStringList shownMessages(test::ProgramFixture& f) {
    QStringList texts;
    for (const platform::Message& m : f.services().messages.shown)
        texts << critical(m);
    return texts;
}

} // namespace

class InductorEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void commandButtonsPressedAsAUserDoes() {
        test::ProgramFixture f;
        inductor::ChokeWindow* w = inductorWindow(f);
        QVERIFY(w);
        auto* go = child<QPushButton>(w, "cmdGo");
        auto* sheet = child<QPushButton>(w, "cmdShow");
        struct Press {
            const char* how;
            std::function<void(QPushButton*, Qt::Key)> press;
        } const presses[] = {
            {"mouse", [](QPushButton* b, Qt::Key) { QTest::mouseClick(b, Qt::LeftButton); }},
            {"Enter",
             [](QPushButton* b, Qt::Key) {
                 b->setFocus();
                 QTest::keyClick(b, Qt::Key_Return);
             }},
            // A button pressed by its accelerator shows itself pressed for a
            // moment and then clicks.
            {"accelerator",
             [w](QPushButton* b, Qt::Key key) {
                 child<QLineEdit>(w, "txtTempAmb")->setFocus();
                 QSignalSpy clicked(b, &QPushButton::clicked);
                 QTest::keyClick(w, key, Qt::AltModifier);
                 QVERIFY(clicked.wait(2000));
             }},
        };
        // Before any design: Go's first rule, and no size for a data sheet.
        for (const Press& p : presses) {
            f.services().messages.clear();
            p.press(go, Qt::Key_G);
            QCOMPARE(shownMessages(f),
                     QStringList{"Induction should be greater than  0 [, critical]"});
            QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "txtL"));
            f.services().messages.clear();
            p.press(sheet, Qt::Key_D);
            QCOMPARE(shownMessages(f),
                     QStringList{"No size selected yet, click Go button [Datasheet]"});
            QCOMPARE(f.services().messages.shown[0].icon, platform::Icon::None);
        }
        QVERIFY(f.services().documents.opened.isEmpty());
        // With an inductance, Go's next rule: the current.
        enter(w, "txtL", "1");
        for (const Press& p : presses) {
            f.services().messages.clear();
            p.press(go, Qt::Key_G);
            QCOMPARE(shownMessages(f),
                     QStringList{"Current  should be greater than  0 [, critical]"});
            QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "txtCurrent"));
        }
        // A design: Go lists the sizes, the data sheet is the size's.
        enter(w, "txtCurrent", "1");
        auto* sizes = child<QComboBox>(w, "cboSize");
        for (const Press& p : presses) {
            f.services().messages.clear();
            f.services().documents.opened.clear();
            sizes->clear();
            p.press(go, Qt::Key_G);
            QCOMPARE(shownMessages(f), QStringList());
            QCOMPARE(sizes->currentText(), QString("E20/10/6"));
            p.press(sheet, Qt::Key_D);
            QCOMPARE(shownMessages(f), QStringList());
            QCOMPARE(f.services().documents.opened.size(), 1);
            QVERIFY2(f.services().documents.opened[0].endsWith("/E20_10_6.pdf"), p.how);
        }
    }

    void absurdTextsTypedIntoEveryBox() {
        QTemporaryDir files;
        test::ProgramFixture f;
        inductor::ChokeWindow* w = inductorWindow(f);
        QVERIFY(w);
        // A common mode choke, so that every input box takes typing.
        chooseEntry(w, "cboChokeType", 1);
        enter(w, "txtL", "1");
        enter(w, "txtCurrent", "1");
        pressGo(w);
        const QString base = files.filePath("base.log");
        saveAs(f, base);
        openFile(f, base);
        QCOMPARE(shownMessages(f), QStringList());
        const QStringList designed = shown(w);
        const QByteArray baseBytes = saveAs(f, base);

        const QString calculation = "Calculation error [Error, critical]";
        const auto range = [](const char* name, const char* low, const char* high) {
            return QStringLiteral("%1 should be greater than %2\rand smaller than or equal to %3 "
                                  "[, critical]")
                .arg(name, low, high);
        };
        struct Case {
            const char* box;
            const char* text;
            QString message;             ///< empty: the box takes the text
            const char* shows = nullptr; ///< what a box that takes it shows
        } const cases[] = {
            {"txtL", "1e300", range("Inductance", "1E-06", "100000000")},
            {"txtL", "1e-320", range("Inductance", "1E-06", "100000000")},
            {"txtCurrent", "1e300", range("Current", "1E-06", "10000")},
            {"txtCurrent", "1e-320", range("Current", "1E-06", "10000")},
            {"txtTempAmb", "1e300",
             "Value should be greater than -20\rand smaller than 130 [, critical]"},
            {"txtTempAmb", "1e-320", {}, "0"},
            {"txtTmax", "1e300", range("Tmax", "60", "130")},
            {"txtTmax", "1e-320", range("Tmax", "60", "130")},
            {"txtRdcMax", "1e300", range("Value", "1E-06", "1000000000")},
            {"txtRdcMax", "1e-320", range("Value", "1E-06", "1000000000")},
            {"txtWindFactor", "1e300", range("Value", "0.5", "100")},
            {"txtWindFactor", "1e-320", range("Value", "0.5", "100")},
            {"txtInsSpacing", "1e300", range("Value", "0.05", "100")},
            {"txtInsSpacing", "1e-320", range("Value", "0.05", "100")},
            {"txtMui", "1e300", range("Value", "1", "100000")},
            {"txtMui", "1e-320", "Value should be greater than  1 [, critical]"},
        };
        QList<Case> all;
        for (const char* box : kInputBoxes)
            for (const char* text : {"1e309", "-1e309"})
                all.append({box, text, calculation});
        all.append(QList<Case>(std::begin(cases), std::end(cases)));
        for (const Case& c : all) {
            const QByteArray boxName(c.box);
            const QString what = QStringLiteral("%1 = %2").arg(c.box, c.text);
            openFile(f, base);
            f.services().messages.clear();
            // Typed, Enter, then the focus elsewhere: one message at most.
            enter(w, boxName.constData(), c.text);
            child<QComboBox>(w, "cboSize")->setFocus();
            QCOMPARE(shownMessages(f),
                     c.message.isEmpty() ? QStringList() : QStringList{c.message});
            f.services().messages.clear();
            pressGo(w);
            QVERIFY2(f.services().messages.shown.empty(), qPrintable(what));
            // Typing in µi makes the grade user defined.
            const int grade = w->model().state().gradeIndex;
            QStringList expected = boxName == "txtMui" ? withGradeRow(designed, -1) : designed;
            if (c.message.isEmpty()) {
                QCOMPARE(child<QLineEdit>(w, boxName.constData())->text(), QString(c.shows));
            } else {
                // Refused: the window as it was, and so is its file.
                QCOMPARE(shown(w), expected);
            }
            const QString path = files.filePath("typed.log");
            const QByteArray saved = saveAs(f, path);
            if (c.message.isEmpty()) // Tamb 1e-320, as typed
                QCOMPARE(inductor::DecodeChokeRecord(saved).tamb, 1e-320);
            else
                QVERIFY2(saved == baseBytes, qPrintable(what));
            // What the window wrote opens again, as it was shown.
            expected = withGradeRow(shown(w), grade);
            openFile(f, path);
            QVERIFY2(f.services().messages.shown.empty(), qPrintable(what));
            QCOMPARE(shown(w), expected);
            QVERIFY2(saveAs(f, path) == saved, qPrintable(what));
        }
    }

    void absurdValuesStoredForEveryBox() {
        QTemporaryDir files;
        test::ProgramFixture f;
        inductor::ChokeWindow* w = inductorWindow(f);
        QVERIFY(w);
        chooseEntry(w, "cboChokeType", 1);
        enter(w, "txtL", "1");
        enter(w, "txtCurrent", "1");
        pressGo(w);
        const QString base = files.filePath("base.log");
        saveAs(f, base);
        openFile(f, base);
        // As Open shows it, "fix" ticked.
        const inductor::ChokeRecord good = inductor::DecodeChokeRecord(saveAs(f, base));
        const QStringList designed = shown(w);
        // Each box's value as the file stores it, from the number its text reads.
        using Store = std::function<void(inductor::ChokeRecord&, double)>;
        const std::pair<const char*, Store> boxes[] = {
            {"txtL", [](inductor::ChokeRecord& r, double v) { r.inductance = v / 1e3; }},
            {"txtCurrent", [](inductor::ChokeRecord& r, double v) { r.ratedCurrent = v; }},
            {"txtTempAmb", [](inductor::ChokeRecord& r, double v) { r.tamb = v; }},
            {"txtTmax", [](inductor::ChokeRecord& r, double v) { r.tmax = v; }},
            {"txtRdcMax", [](inductor::ChokeRecord& r, double v) { r.rdcMax = v; }},
            {"txtWindFactor", [](inductor::ChokeRecord& r, double v) { r.fillFactor = v / 100; }},
            {"txtInsSpacing", [](inductor::ChokeRecord& r,
                                 double v) { r.insulSpacing = r.insulSpacingStored = v / 1e3; }},
            {"txtMui", [](inductor::ChokeRecord& r, double v) { r.mui = v; }},
        };
        const double inf = std::numeric_limits<double>::infinity();
        const std::pair<const char*, double> values[] = {
            {"1e309", inf}, {"-1e309", -inf}, {"1e300", 1e300}, {"1e-320", 1e-320}};
        for (const auto& [box, store] : boxes) {
            for (const auto& [text, value] : values) {
                const QString what = QStringLiteral("%1 stored as %2").arg(box, text);
                // What typing the text does to the window, the same as Open must.
                openFile(f, base);
                f.services().messages.clear();
                enter(w, box, text);
                const bool typingTakes = f.services().messages.shown.empty();
                const QString typedShows = child<QLineEdit>(w, box)->text();
                openFile(f, base);
                f.services().messages.clear();
                inductor::ChokeRecord r = good;
                store(r, value);
                const QString path = files.filePath("stored.log");
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(inductor::EncodeChokeRecord(r, "Inductor design"));
                file.close();
                openFile(f, path);
                if (typingTakes) {
                    QVERIFY2(f.services().messages.shown.empty(), qPrintable(what));
                    QCOMPARE(child<QLineEdit>(w, box)->text(), typedShows);
                    QCOMPARE(saveAs(f, files.filePath("again.log")), test::bytesOf(path));
                } else {
                    QCOMPARE(shownMessages(f),
                             QStringList{"Wrong log file or file corrupted [error, critical]"});
                    QCOMPARE(shown(w), designed);
                }
            }
        }
    }

    void everyTypeSizeAndGradeOpensAsSaved() {
        QTemporaryDir files;
        test::ProgramFixture f;
        inductor::ChokeWindow* w = inductorWindow(f);
        QVERIFY(w);
        const QString path = files.filePath("sweep.log");
        auto* types = child<QListWidget>(w, "lstShape");
        auto* grades = child<QListWidget>(w, "lstMatGrade");
        auto* sizes = child<QComboBox>(w, "cboSize");
        int cases = 0;
        QSet<QString> typesDone, gradesDone, sizesDone;
        int gradesOffered = 0, sizesOffered = 0;
        // Saves the design shown, opens it again and saves once more.
        const auto roundTrip = [&](const QString& what) {
            ++cases;
            QVERIFY2(f.services().messages.shown.empty(),
                     qPrintable(what + ": " + shownMessages(f).join(" / ")));
            const bool fixed = child<QCheckBox>(w, "chkSizeFix")->isChecked();
            QByteArray saved = saveAs(f, path);
            QCOMPARE(saved.size(), inductor::kChokeRecordLength);
            // Open designs a stored size with "fix" ticked, as Go does with it,
            // and the next save stores "fix" (bytes 104 and 105) as -1.
            if (!fixed && sizes->currentIndex() >= 0) {
                setFix(w, true);
                pressGo(w);
                saved[104] = saved[105] = char(0xFF);
            }
            const QStringList before = withGradeRow(shown(w), w->model().state().gradeIndex);
            openFile(f, path);
            QVERIFY2(f.services().messages.shown.empty(),
                     qPrintable(what + ", opened: " + shownMessages(f).join(" / ")));
            QCOMPARE(shown(w), before);
            QVERIFY2(saveAs(f, path) == saved, qPrintable(what));
            typesDone << types->currentItem()->text();
            gradesDone << types->currentItem()->text() + " " +
                              grades->item(w->model().state().gradeIndex)->text();
            if (sizes->currentIndex() >= 0)
                sizesDone << types->currentItem()->text() + " " + sizes->currentText();
        };
        // Inputs with many digits, small enough for every size to carry.
        const auto typeInputs = [&](int i) {
            enter(w, "txtL", i % 2 ? "0.00123456789012345" : "0.0123456789");
            enter(w, "txtCurrent", i % 2 ? "0.0123456789012345" : "0.00987654321");
            enter(w, "txtTempAmb", i % 3 ? "23.4567890123" : "60");
        };
        // Fresh choices: each type in a window just loaded, one of its grades,
        // the options turned through from type to type.
        for (int t = 0; t < types->count(); ++t) {
            w->load();
            chooseRow(w, "lstShape", t);
            chooseRow(w, "lstMatGrade", t % grades->count());
            const QString what = types->item(t)->text() + " " + grades->currentItem()->text();
            chooseEntry(w, "cboChokeType", t % 2);
            chooseEntry(w, "cboOptimCrit", (t / 2) % 2);
            const char* winding = child<QComboBox>(w, "cboWindingCrit")->isVisibleTo(w)
                                      ? "cboWindingCrit"
                                      : "cboWindingCritToroid";
            chooseEntry(w, winding, (t / 4) % 2);
            if (t % 2)
                enter(w, "txtInsSpacing", "0.123456789");
            if (t % 3 == 0)
                enter(w, "txtWindFactor", "47.123456789");
            if (t % 5 == 0)
                chooseEntry(w, "cboMatFace", 1);
            if (t % 7 == 0)
                enter(w, "txtMui", "1234.56789012");
            if (t % 11 == 0)
                enter(w, "txtRdcMax", "123.456789");
            typeInputs(t);
            pressGo(w);
            if (t % 4 == 1) {
                setFix(w, true);
                pressGo(w);
            }
            roundTrip(what);
        }
        // Choices clicked through in one window: every size and grade of
        // every type, each size with the next grade, "fix" ticked and Go.
        w->load();
        for (int t = 0; t < types->count(); ++t) {
            chooseRow(w, "lstShape", t);
            typeInputs(t);
            pressGo(w);
            QVERIFY2(f.services().messages.shown.empty(), qPrintable(types->item(t)->text()));
            // The search started at the smallest size: the list holds them all.
            const int count = sizes->count();
            QCOMPARE(count,
                     static_cast<int>(inductor::ReadSizeTable(catalogue::shared(),
                                                              types->item(t)->text().toStdString())
                                          .size()));
            sizesOffered += count;
            gradesOffered += grades->count();
            // A type with more grades than sizes takes its last grades on its
            // first sizes again.
            for (int s = 0; s < std::max(count, grades->count()); ++s) {
                setFix(w, false);
                chooseRow(w, "lstMatGrade", s % grades->count());
                chooseEntry(w, "cboSize", s % count);
                setFix(w, true);
                pressGo(w);
                roundTrip(types->item(t)->text() + " " + grades->currentItem()->text() + " " +
                          sizes->currentText());
            }
        }
        QCOMPARE(typesDone.size(), types->count());
        QCOMPARE(sizesDone.size(), sizesOffered);
        QCOMPARE(gradesDone.size(), gradesOffered);
        qInfo("%d designs saved and opened: %lld types, %lld grades of a type, %lld sizes", cases,
              static_cast<long long>(typesDone.size()), static_cast<long long>(gradesDone.size()),
              static_cast<long long>(sizesDone.size()));
    }
};

QTEST_MAIN(InductorEntriesTest)
#include "inductor_entries_test.moc"
