// Guards the inductor design (tool 4) as a user drives it in the program over
// the shipped catalogue: Go and Data sheet pressed by mouse, by Enter and by
// their accelerators give their first rule's message or open the data sheet;
// absurd texts typed into every input box (1e300, 1e-320, 1.5e308, the
// largest double, the smallest subnormal, beyond a double) are taken above
// the box's lower bound and saved bit for bit as typed, whatever the box
// shows of them, and kept so by Enter in the box once more, unchanged; Go
// designs with them or gives its own message or the calculation error, and
// the file the window then writes opens again to the same boxes, messages
// and bytes; the same values stored in a file are
// refused by Open exactly when typing refuses them; and every core type, size and
// grade, designed fresh and clicked through in one window, saved and opened
// again through the File menu, opens without a message, shows the same boxes
// and saves the same bytes again.
#include "exact_double.h"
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
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>

using namespace kelmora;
using test::child;
using test::enter;
using test::exactly;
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

/// The lines of shown() that a file restores: the input boxes and the lists.
QStringList inputs(const QStringList& shown) {
    QStringList kept;
    for (const QString& line : shown) {
        const QString name = line.section(QRegularExpression("[= ]"), 0, 0);
        if (!name.startsWith("txt") || std::find(std::begin(kInputBoxes), std::end(kInputBoxes),
                                                 name.toStdString()) != std::end(kInputBoxes))
            kept << line;
    }
    return kept;
}

/// The real a saved record holds for an input box, read from the box's eight
/// bytes (little-endian, at the record's offset of its field) and written
/// exactly, so that a check compares bit patterns: no decoder stands between,
/// and QCOMPARE of doubles would take a 0 for a subnormal.
QString storedReal(const QByteArray& record, const QByteArray& box) {
    const std::map<QByteArray, int> offsets = {
        {"txtCurrent", 106}, {"txtL", 114},          {"txtTempAmb", 122},    {"txtTmax", 130},
        {"txtRdcMax", 138},  {"txtWindFactor", 146}, {"txtInsSpacing", 162}, {"txtMui", 178}};
    if (record.size() != inductor::kChokeRecordLength || !offsets.count(box))
        return QStringLiteral("no field");
    return exactly(std::bit_cast<double>(
        qFromLittleEndian<std::uint64_t>(record.constData() + offsets.at(box))));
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
        // A common mode choke, so that every input box takes typing; opened
        // again, so that "fix" is ticked and Go designs the size that Open
        // designs.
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
        const QString noSolution = "There is no solution for this core size\rChoose a larger or "
                                   "free (not fixed) core size [warning, critical]";
        const QString tamb = "Value should be greater than -20\rand smaller than 130 [, critical]";
        const QString tmax =
            "Tmax should be greater than 60\rand smaller than or equal to 130 [, critical]";
        const QString fill = "Value should be greater than  .5 [, critical]";
        const QString spacing = "Value should be greater than  .05 [, critical]";
        const QString mui = "Value should be greater than  1 [, critical]";
        const QString largest = "1.7976931348623157e308";
        const QString smallest = "4.9406564584124654e-324";
        const double most = std::numeric_limits<double>::max();
        const double least = std::numeric_limits<double>::denorm_min();
        struct Case {
            const char* box;
            QString text;
            QString refused;             ///< the box's message; empty: the box takes the text
            const char* shows = nullptr; ///< what a box that takes the text shows
            double saved = 0;            ///< what the file then holds for it, in its unit
            QStringList designs = {};    ///< the messages of Go, and of Open of the file
            /// The messages of Enter in the box once more, unchanged: the
            /// check of the value held, which stays as typed.
            QStringList enterSays = {};
        };
        const QList<Case> cases = {
            // √(L/AL) gives 32767 turns, for which no wire is thin enough.
            {"txtL", "1e300", {}, "1.0E+300", 1e300 / 1e3, {noSolution}},
            // µ0·(k·I)²·L is 0 under the largest µe's division. 1e-323 H
            // holds three digits of a subnormal.
            {"txtL", "1e-320", {}, "9.9E-321", 1e-320 / 1e3, {calculation}},
            // L/AL overflows.
            {"txtL", "1.5e308", {}, "1.5E+308", 1.5e308 / 1e3, {calculation}},
            {"txtL", largest, {}, "1.7E+308", most / 1e3, {calculation}},
            // Less than a double holds in henries: 0, which Go refuses, and
            // Enter in the box showing it.
            {"txtL",
             smallest,
             {},
             "0",
             least / 1e3,
             {"Induction should be greater than  0 [, critical]"},
             {"Inductance should be greater than  0 [, critical]"}},
            // (k·I)² overflows, or is 0.
            {"txtCurrent", "1e300", {}, "1.0E+300", 1e300, {calculation}},
            {"txtCurrent", "1e-320", {}, "1.0E-320", 1e-320, {calculation}},
            {"txtCurrent", "1.5e308", {}, "1.5E+308", 1.5e308, {calculation}},
            {"txtCurrent", largest, {}, "1.7E+308", most, {calculation}},
            {"txtCurrent", smallest, {}, "4.9E-324", least, {calculation}},
            {"txtTempAmb", "1e300", tamb},
            // Shown as "0", used and saved as typed.
            {"txtTempAmb", "1e-320", {}, "0", 1e-320},
            {"txtTempAmb", "1.5e308", tamb},
            {"txtTempAmb", largest, tamb},
            {"txtTempAmb", smallest, {}, "0", least},
            {"txtTmax", "1e300", tmax},
            {"txtTmax", "1e-320", tmax},
            {"txtTmax", "1.5e308", tmax},
            {"txtTmax", largest, tmax},
            {"txtTmax", smallest, tmax},
            // A fixed size applies no limit: the box keeps what was typed.
            {"txtRdcMax", "1e300", {}, "1e300", 1e300},
            {"txtRdcMax", "1e-320", {}, "1e-320", 1e-320},
            {"txtRdcMax", "1.5e308", {}, "1.5e308", 1.5e308},
            {"txtRdcMax", largest, {}, "1.7976931348623157e308", most},
            {"txtRdcMax", smallest, {}, "4.9406564584124654e-324", least},
            {"txtWindFactor", "1e300", {}, "1.0E+300", 1e300 / 100},
            {"txtWindFactor", "1e-320", fill},
            {"txtWindFactor", "1.5e308", {}, "1.5E+308", 1.5e308 / 100},
            {"txtWindFactor", largest, {}, "1.7E+308", most / 100},
            {"txtWindFactor", smallest, fill},
            {"txtWindFactor", "150", {}, "150", 150.0 / 100},
            // No room for a wire beside the spacing.
            {"txtInsSpacing", "1e300", {}, "1.0E+300", 1e300 / 1e3, {noSolution}},
            {"txtInsSpacing", "1e-320", spacing},
            {"txtInsSpacing", "1.5e308", {}, "1.5E+308", 1.5e308 / 1e3, {noSolution}},
            {"txtInsSpacing", largest, {}, "1.7E+308", most / 1e3, {noSolution}},
            {"txtInsSpacing", smallest, spacing},
            {"txtInsSpacing", "1000", {}, "1000.0", 1000 / 1e3, {noSolution}},
            {"txtMui", "1e300", {}, "1.0E+300", 1e300},
            {"txtMui", "1e-320", mui},
            {"txtMui", "1.5e308", {}, "1.5E+308", 1.5e308},
            {"txtMui", largest, {}, "1.7E+308", most},
            {"txtMui", smallest, mui},
            {"txtMui", "1e6", {}, "1000000", 1e6},
        };
        QList<Case> all;
        for (const char* box : kInputBoxes)
            for (const char* text : {"1e309", "-1e309"})
                all.append({box, text, calculation});
        all.append(cases);
        for (const Case& c : all) {
            const QByteArray boxName(c.box);
            const QString what = QStringLiteral("%1 = %2").arg(c.box, c.text);
            openFile(f, base);
            f.services().messages.clear();
            // Typed, Enter, then the focus elsewhere: one message at most.
            enter(w, boxName.constData(), c.text);
            child<QComboBox>(w, "cboSize")->setFocus();
            QCOMPARE(shownMessages(f),
                     c.refused.isEmpty() ? QStringList() : QStringList{c.refused});
            const int grade = w->model().state().gradeIndex;
            if (c.refused.isEmpty()) {
                QCOMPARE(child<QLineEdit>(w, boxName.constData())->text(), QString(c.shows));
                // The value taken is saved as typed, whatever the box shows
                // of it (a T ambient of 1e-320 shows "0").
                const QByteArray taken = saveAs(f, files.filePath("taken.log"));
                QCOMPARE(storedReal(taken, boxName), exactly(c.saved));
                // Enter in the box once more, unchanged, checks the value
                // held and keeps it as typed: not the number the box shows
                // ("0" for 1e-320, "1.7E+308" for the largest double). The
                // box shows the same, and the file is the same to the byte.
                auto* b = child<QLineEdit>(w, boxName.constData());
                b->setFocus();
                QTest::keyClick(b, Qt::Key_Return);
                QCOMPARE(shownMessages(f), c.enterSays);
                QCOMPARE(b->text(), QString(c.shows));
                const QByteArray again = saveAs(f, files.filePath("again.log"));
                QCOMPARE(storedReal(again, boxName), exactly(c.saved));
                QVERIFY2(again == taken, qPrintable(what));
            } else {
                // Refused: the window as it was. Typing in µi makes the
                // grade user defined.
                QCOMPARE(shown(w), boxName == "txtMui" ? withGradeRow(designed, -1) : designed);
            }
            f.services().messages.clear();
            pressGo(w);
            QCOMPARE(shownMessages(f), c.designs);
            const QString path = files.filePath("typed.log");
            const QByteArray saved = saveAs(f, path);
            if (!c.refused.isEmpty())
                QVERIFY2(saved == baseBytes, qPrintable(what));
            // What the window wrote opens again, designs as Go did, and
            // saves the same bytes. After a numeric error the window kept the
            // design from before the typing, which Open does not show beside
            // the file's inputs.
            QStringList expected = withGradeRow(shown(w), grade);
            const bool failed = c.designs == QStringList{calculation};
            f.services().messages.clear();
            openFile(f, path);
            QCOMPARE(shownMessages(f), c.designs);
            QCOMPARE(failed ? inputs(shown(w)) : shown(w), failed ? inputs(expected) : expected);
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
            {"1e309", inf},
            {"-1e309", -inf},
            {"1e300", 1e300},
            {"1e-320", 1e-320},
            {"1.5e308", 1.5e308},
            {"1.7976931348623157e308", std::numeric_limits<double>::max()},
            {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()}};
        // Beyond the bounds the boxes once had, or below a limit no wire meets.
        const std::map<QString, std::pair<const char*, double>> beyond = {
            {"txtL", {"2e8", 2e8}},
            {"txtCurrent", {"2e4", 2e4}},
            {"txtRdcMax", {"1e-9", 1e-9}},
            {"txtWindFactor", {"150", 150}},
            {"txtInsSpacing", {"1000", 1000}},
            {"txtMui", {"1e6", 1e6}}};
        for (const auto& [box, store] : boxes) {
            QList<std::pair<const char*, double>> tried(std::begin(values), std::end(values));
            if (beyond.count(box))
                tried << beyond.at(box);
            for (const auto& [text, value] : tried) {
                const QString what = QStringLiteral("%1 stored as %2").arg(box, text);
                // What typing the text and Go do to the window, the same as
                // Open must.
                openFile(f, base);
                f.services().messages.clear();
                enter(w, box, text);
                const bool typingTakes = f.services().messages.shown.empty();
                pressGo(w);
                const QString typedShows = child<QLineEdit>(w, box)->text();
                const QStringList goSays = shownMessages(f);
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
                    QVERIFY2(shownMessages(f) == goSays, qPrintable(what));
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
