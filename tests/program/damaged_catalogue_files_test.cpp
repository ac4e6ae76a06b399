// Guards the entry files each tool writes over a damaged catalogue (a size or
// a grade row with an empty cell, or 1e308, in a number the tool reads): tool
// 0's two windows and the core selection refused such a file, saved after
// the calculation failed on that row, as "Wrong log file or file corrupted"
// when it was opened again over the same catalogue. Every tool's file opens:
// the lists show the stored choice, Open says what the tool's failure
// handling says (the calculation's message, or nothing where Open only
// restores the entries), and the next save gives the same bytes.
#include "damaged_catalogue.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QtTest>

using namespace kelmora;

namespace {

/// What the window shows of the user's choice: the lists, the drop-down lists
/// and the options and ticks.
QStringList shownChoice(const QWidget* w) {
    QStringList shown;
    for (const QListWidget* l : w->findChildren<QListWidget*>())
        shown << l->objectName() + "@" + QString::number(l->currentRow());
    // A list that takes typing shows its text, whether typed or chosen (and
    // blanks look as nothing does).
    for (const QComboBox* c : w->findChildren<QComboBox*>())
        shown << c->objectName() + "#" +
                     (c->isEditable() ? c->currentText().trimmed()
                                      : QString::number(c->currentIndex()));
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isCheckable())
            shown << b->objectName() + (b->isChecked() ? "*" : "");
    return shown;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

Q_DECLARE_METATYPE(test::DamagedDesign)

class DamagedCatalogueFilesTest : public QObject {
    Q_OBJECT

private slots:
    void savedFileOpensAgainOverTheSameCatalogue_data() {
        QTest::addColumn<test::DamagedDesign>("design");
        for (const test::DamagedDesign& d : test::damagedDesigns())
            QTest::newRow(qPrintable(d.name())) << d;
    }

    // The design chosen by the real controls and calculated, which fails;
    // saved through the File menu and opened through it again, into the
    // window that saved it and into a program started afresh over the same
    // catalogue; saved again from each.
    void savedFileOpensAgainOverTheSameCatalogue() {
        QFETCH(test::DamagedDesign, design);
        const auto damage = [&](const QString& catalogue) {
            const QString fault = test::damageCatalogue(catalogue, design.damage);
            if (!fault.isEmpty())
                qFatal("%s", qPrintable(fault));
        };
        QByteArray saved;
        QStringList choice;
        {
            test::ProgramFixture f(damage);
            QWidget* w = design.choose(f);
            QVERIFY(w);
            const QStringList said = f.services().messages.texts();
            QVERIFY2(!said.isEmpty() &&
                         QSet<QString>(said.begin(), said.end()) == QSet<QString>{design.failure},
                     qPrintable(said.join(" | ")));
            QVERIFY(saveOpenSave(f, w, design, &saved, &choice));
            QVERIFY(test::bytesOf(f.path("again.log")) == saved);
        }
        test::ProgramFixture f(damage);
        QVERIFY(writeFile(f.path("saved.log"), saved));
        QVERIFY(openSave(f, design, f.path("saved.log"), choice));
        // What the file holds of results that failed (written, not read
        // back) is what the window calculated last.
        QCOMPARE(design.readBack(test::bytesOf(f.path("again.log"))), design.readBack(saved));
    }

private:
    /// Saves the design of `w` as "saved.log", then openSave().
    static bool saveOpenSave(test::ProgramFixture& f, QWidget* w, const test::DamagedDesign& design,
                             QByteArray* saved, QStringList* choice) {
        f.services().messages.clear();
        test::fileMenu(f, "mnuFileSave", f.path("saved.log"));
        if (!f.services().messages.shown.empty()) {
            qWarning() << "Save said" << f.services().messages.texts();
            return false;
        }
        *saved = test::bytesOf(f.path("saved.log"));
        *choice = shownChoice(w);
        return !saved->isEmpty() && openSave(f, design, f.path("saved.log"), *choice);
    }

    /// Opens `path` through the File menu: the message Open gives on the
    /// failure alone, the choice shown; then saves the design as "again.log" without a message.
    static bool openSave(test::ProgramFixture& f, const test::DamagedDesign& design,
                         const QString& path, const QStringList& choice) {
        f.services().messages.clear();
        test::fileMenu(f, "mnuFileOpen", path);
        const QStringList said = f.services().messages.texts();
        if (said != design.opened) {
            qWarning() << "Open said" << said << "and not" << design.opened;
            return false;
        }
        if (const QStringList shown = shownChoice(design.window(f));
            design.holdsChoice && shown != choice) {
            qWarning() << "Open shows" << shown << "for" << choice;
            return false;
        }
        f.services().messages.clear();
        test::fileMenu(f, "mnuFileSave", f.path("again.log"));
        if (!f.services().messages.shown.empty()) {
            qWarning() << "Save said" << f.services().messages.texts();
            return false;
        }
        return true;
    }
};

QTEST_MAIN(DamagedCatalogueFilesTest)
#include "damaged_catalogue_files_test.moc"
