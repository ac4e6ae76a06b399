// Guards the flyback design's entry files over the shipped catalogue: every
// size of every family the lists offer, each grade, wire and foil
// secondaries, simple and split windings, both winding types, no to three
// auxiliary outputs and an internal supply, plain values and values with as
// many digits as the file keeps, typed into the real window one design after
// another (the choices changed in one window) and into programs just
// started; each design is saved through the File menu and opened again
// through it: no message, the same boxes, the same design, and the same bytes
// on the next save.
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_typing.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "catalogue/record_set.h"
#include "catalogue/records.h"
#include "tools/flyback/flyback_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace kelmora;
using flyback::test::Entries;

namespace {

/// A number written with ten characters, as many digits as the file keeps.
std::string digits(double x) {
    return QString::number(x, 'f', 9).left(10).toStdString();
}

/// The designs of the sweep: one for every size of every family, the grades
/// taken in turn, the other choices varied from design to design.
std::vector<Entries> sweepDesigns() {
    catalogue::Catalogue& cat = catalogue::shared();
    std::vector<catalogue::MaterialRecord> grades;
    catalogue::RecordSet materials = cat.openTable(catalogue::kMaterials);
    for (materials.moveFirst(); !materials.eof(); materials.moveNext())
        if (const auto m = catalogue::readMaterial(materials); m.isPower())
            grades.push_back(m);
    std::vector<Entries> designs;
    int k = 0;
    for (const char* family : flyback::kFlybackFamilies) {
        catalogue::RecordSet sizes = cat.openTable(std::string(family) + " cores");
        for (sizes.moveFirst(); !sizes.eof(); sizes.moveNext(), ++k) {
            const catalogue::CoreSizeRecord size = catalogue::readCoreSize(sizes);
            const catalogue::MaterialRecord& grade =
                grades[static_cast<std::size_t>(k) % grades.size()];
            Entries d;
            d.grade = grade.matname;
            d.family = family;
            d.size = size.size;
            // A frequency inside the grade's loss fit; an input voltage that
            // gives the core some tens of primary turns.
            const double f = std::clamp(100.0, grade.freqMin() / 1000, grade.freqMax / 1000);
            const double vi = std::clamp(2.7 * size.amin * f / 100, 24.0, 400.0);
            const bool many = k % 2 == 1;
            const auto value = [many](double x, const char* plain) {
                return many ? digits(x) : std::string(plain);
            };
            d.inputs = {value(f * 1.00123457, ""),
                        value(vi * 1.00123457, ""),
                        value(12.3456789, "12"),
                        value(0.71234567, "0.7"),
                        value(1.01234567, "1"),
                        value(0.41234567, "0.4"),
                        value(60.1234567, "60"),
                        value(39.8765432, "40"),
                        value(std::min(1.0, size.bcf / 4) * 0.51234567, "0.5")};
            if (!many) {
                d.inputs[0] = QString::number(f).toStdString();
                d.inputs[1] = QString::number(std::round(vi)).toStdString();
            }
            d.foil = k % 3 == 1 && size.hw >= 6;
            d.split = k % 4 == 2;
            d.iec = k % 5 == 3;
            d.supply = k % 2 == 0 ? "15" : k % 4 == 3 ? digits(-12.345678) : "";
            d.outputs = k % 4;
            if (many) {
                d.interleaving = digits(0.05123456);
                d.screen = digits(0.10123456);
                d.outputVoltages = {digits(5.12345678), digits(12.3456789), digits(15.1234567)};
                d.fluxDigits = 6;
                d.gapDigits = 7;
            }
            designs.push_back(d);
        }
    }
    return designs;
}

/// Custom cores, typed with many digits and plainly.
std::vector<Entries> customDesigns() {
    Entries plain;
    plain.family.clear();
    plain.custom = {"5470", "76", "71", "19.36", "4.88", "50", "22"};
    plain.supply = "12";
    plain.outputs = 2;
    Entries many = plain;
    many.custom = {"99999.1234", "650.123456", "640.123456", "45.1234567",
                   "20.1234567", "180.123456", "50.1234567"};
    many.foil = true;
    many.split = true;
    many.iec = true;
    many.outputs = 0;
    return {plain, many};
}

/// What the wizard's boxes show, by name: the texts of its boxes and lists,
/// the choices of its options and check boxes.
QMap<QString, QString> boxes(QWidget* window) {
    QMap<QString, QString> shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")))
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(w))
            shown[name] = box->text();
        else if (auto* list = qobject_cast<QComboBox*>(w))
            shown[name] = list->currentText();
        else if (auto* sizes = qobject_cast<QListWidget*>(w))
            shown[name] = sizes->currentItem() ? sizes->currentItem()->text() : QString();
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
            shown[name] = button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    }
    return shown;
}

flyback::FlybackWindow* flybackWindow(test::ProgramFixture& f) {
    f.main().showTool(2);
    return qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
}

} // namespace

class FlybackCatalogueSweepTest : public QObject {
    Q_OBJECT

    QTemporaryDir files;

    /// What a design saved: the file's bytes, the boxes and the design.
    struct Saved {
        QByteArray bytes;
        QMap<QString, QString> boxes;
        flyback::FlybackDesignState design;
    };

    /// Types `d` into the program's flyback window and saves it through the
    /// File menu.
    Saved typeAndSave(test::ProgramFixture& f, const Entries& d, const QString& what) {
        flyback::FlybackWindow* window = flybackWindow(f);
        if (!window)
            return {};
        f.services().messages.clear();
        flyback::test::WindowTyping typing(*window, f.services().messages);
        const QString message = typing.run(d);
        if (!message.isEmpty()) {
            QTest::qFail(qPrintable(what + QStringLiteral(": ") + message), __FILE__, __LINE__);
            return {};
        }
        Saved saved{{}, boxes(window), window->wizard().design().state()};
        const QString first = files.filePath(QStringLiteral("first.log"));
        QFile::remove(first);
        test::fileMenu(f, "mnuFileSave", first);
        saved.bytes = test::bytesOf(first);
        if (saved.bytes.size() != flyback::kFBLogRecordLength ||
            !f.services().messages.shown.empty())
            QTest::qFail(qPrintable(what + QStringLiteral(": not saved ") +
                                    f.services().messages.texts().join(QLatin1Char('|'))),
                         __FILE__, __LINE__);
        return saved;
    }

    /// Opens the saved file through the File menu: no message, the same
    /// boxes and design, and the same bytes when saved again.
    void openAndCompare(test::ProgramFixture& f, const Saved& saved, const QString& what) {
        const QString first = files.filePath(QStringLiteral("first.log"));
        f.services().messages.clear();
        test::fileMenu(f, "mnuFileOpen", first);
        flyback::FlybackWindow* opened = flybackWindow(f);
        QVERIFY2(f.services().messages.texts().isEmpty(),
                 qPrintable(what + QStringLiteral(": ") +
                            f.services().messages.texts().join(QLatin1Char('|'))));
        QVERIFY2(opened->resultSheet(), qPrintable(what));
        // A box left empty comes back blank: the file keeps both as blanks.
        const auto same = [](const QString& a, const QString& b) {
            return a == b || (a.trimmed().isEmpty() && b.trimmed().isEmpty() && a.size() <= 1 &&
                              b.size() <= 1);
        };
        const QMap<QString, QString> shown = boxes(opened);
        for (auto it = saved.boxes.begin(); it != saved.boxes.end(); ++it)
            QVERIFY2(same(shown.value(it.key()), it.value()),
                     qPrintable(QStringLiteral("%1: %2 shows '%3', was '%4'")
                                    .arg(what, it.key(), shown.value(it.key()), it.value())));
        QVERIFY2(opened->wizard().design().state() == saved.design,
                 qPrintable(what + QStringLiteral(": another design")));
        const QString again = files.filePath(QStringLiteral("again.log"));
        QFile::remove(again);
        test::fileMenu(f, "mnuFileSave", again);
        QVERIFY2(test::bytesOf(again) == saved.bytes,
                 qPrintable(what + QStringLiteral(": other bytes")));
    }

private slots:
    void everySizeAndGradeInOneWindow() {
        test::ProgramFixture f;
        std::vector<Entries> designs = sweepDesigns();
        for (const Entries& d : customDesigns())
            designs.push_back(d);
        QVERIFY(designs.size() > 100);
        for (std::size_t i = 0; i < designs.size(); ++i) {
            const Entries& d = designs[i];
            const QString what =
                QStringLiteral("design %1 (%2 %3)")
                    .arg(i)
                    .arg(QString::fromStdString(d.grade),
                         QString::fromStdString(d.family.empty() ? "custom" : d.size));
            const Saved saved = typeAndSave(f, d, what);
            if (QTest::currentTestFailed())
                return;
            // Back to the first step before Open, as for another design.
            flybackWindow(f)->wizard().Reenter();
            openAndCompare(f, saved, what);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void designsOfProgramsJustStarted() {
        // A sample: the first size of three families and a custom core, each
        // typed into a program just started and opened in another.
        std::vector<Entries> sample;
        {
            test::ProgramFixture f;
            for (const Entries& d : sweepDesigns())
                if (sample.empty() || (d.family != sample.back().family && sample.size() < 3 &&
                                       (d.family == "EFD" || d.family == "PQ")))
                    sample.push_back(d);
        }
        sample.push_back(customDesigns().back());
        for (std::size_t i = 0; i < sample.size(); ++i) {
            const QString what = QStringLiteral("design %1 of a new program").arg(i);
            Saved saved;
            {
                test::ProgramFixture typed;
                saved = typeAndSave(typed, sample[i], what);
            }
            if (QTest::currentTestFailed())
                return;
            test::ProgramFixture opener;
            openAndCompare(opener, saved, what);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(FlybackCatalogueSweepTest)
#include "flyback_catalogue_sweep_test.moc"
