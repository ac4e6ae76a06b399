// Guards what the magnetic regulator (tool 5) holds against what it shows
// and what its files keep, in the program over the shipped catalogue, saved
// and opened through the File menu:
// - overflowing and absurd numbers, and the ends of a double (1.5e308, the
//   largest double, the smallest subnormal), typed key by key into every
//   input box of the worked example and of the window as loaded: each key
//   whose laws overflow gives "Calculation error" and is taken back;
//   afterwards the boxes, the state, the design and the file agree, also
//   after the file is opened again, without a message (before, Open refused
//   a duty factor of 1.5e308 it had just saved: its text "2e+308" read
//   beyond a double), and reopened shows the same boxes and saves the same
//   bytes; no box shows a long figure nobody typed (before, "1e309" typed
//   into the frequency left a duty factor of 4.5e27 behind an empty box,
//   saved and shown by Open as 28 digits);
// - the figures too long for their boxes (a frequency of 0.000001 kHz makes
//   the period 1000000000 µs): shown in E notation without a message, box,
//   design and file agreeing, also opened again (before, "Calculation error"
//   and the key taken back);
// - the same numbers stored in every field of an entry file: refused with
//   the one message and the window unchanged, or opened as stored;
// - every command as the user gives it: a ring clicked with the mouse or
//   chosen with the keys, Enter in every box (the window acts on no key),
//   File Print by the menu, its accelerator and Ctrl+P;
// - every SK61 ring the list offers, chosen fresh and clicked through in one
//   window, with inputs of many digits: saved and opened again without a
//   message, showing the same boxes and grid, saving the same bytes.
#include "program_fixture.h"
#include "program_helpers.h"
#include "regulator_agreement.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <limits>

using namespace kelmora;
using regulator::RegulatorWindow;
using regulator::test::Disagreements;
using regulator::test::FileDisagreements;
using test::child;

namespace {

const platform::Message kCalculationError{"Calculation error", platform::Buttons::Ok,
                                          platform::Icon::Critical, "Error"};
const platform::Message kRefusal{"Wrong log file or file corrupted", platform::Buttons::Ok,
                                 platform::Icon::Critical, "error"};

using Typed = std::vector<std::pair<const char*, const char*>>;
const Typed kExample = {{"txtVoltage", "20"},
                        {"txtVoltageOut", "5"},
                        {"txtCurrent", "2"},
                        {"txtFreq", "100"},
                        {"txtduty", "0.45"}};

const char* const kOverflowing[] = {"1e309",
                                    "-1e309",
                                    "1e300",
                                    "1e-320",
                                    "1.5e308",
                                    "1.7976931348623157e308",
                                    "4.9406564584124654e-324"};

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

/// The program with the regulator in front, brought there by its button.
class Program {
public:
    Program() {
        QTest::mouseClick(child<QPushButton>(&f.main(), "cmdMain5"), Qt::LeftButton);
        w = qobject_cast<RegulatorWindow*>(f.main().toolWindow(5));
        if (!w)
            qFatal("the button did not bring the regulator");
    }
    void fileSave(const QString& path) {
        f.services().fileDialogs.answers.push_back(path);
        f.main().findChild<QAction*>("mnuFileSave")->trigger();
    }
    void fileOpen(const QString& path) {
        f.services().fileDialogs.answers.push_back(path);
        f.main().findChild<QAction*>("mnuFileOpen")->trigger();
    }
    /// Types the texts over the boxes' texts, key by key.
    void typeAll(const Typed& typed) {
        for (const auto& [name, text] : typed)
            test::type(w, name, QString::fromLatin1(text));
    }
    void chooseRing(int row) {
        auto* list = child<QListWidget>(w, "lstSize");
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    int ringOf(const char* size) {
        auto* list = child<QListWidget>(w, "lstSize");
        return list->row(list->findItems(QString::fromLatin1(size), Qt::MatchExactly).value(0));
    }
    QStringList gridCells() const {
        QStringList all;
        const QAbstractItemModel* grid = child<QTableView>(w, "grdOutput")->model();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                all << grid->index(r, c).data().toString();
        return all;
    }
    /// Every box's text and tool tip, the labels, the list's row and the grid.
    QStringList shown() const {
        QStringList all;
        for (const QLineEdit* b : w->findChildren<QLineEdit*>())
            all << b->objectName() + "=" + b->text() + " tip " + b->toolTip();
        for (const QLabel* l : w->findChildren<QLabel*>())
            all << l->objectName() + "=" + l->text();
        all << QString::number(child<QListWidget>(w, "lstSize")->currentRow());
        return all + gridCells();
    }
    const std::vector<platform::Message>& messages() { return f.services().messages.shown; }
    QString messageTexts() { return f.services().messages.texts().join(QStringLiteral(" | ")); }

    test::ProgramFixture f;
    RegulatorWindow* w = nullptr;
};

/// Whether two texts of a box read as one value through its unit (1e-320 µs
/// is 0 s, as an empty box is); a text beyond a double reads as none.
bool sameValue(const QString& a, const QString& b, double scale) {
    try {
        return Val(a) * scale == Val(b) * scale;
    } catch (const NumericError&) {
        return false;
    }
}

/// The window's boxes, state and design agree; saved, the file keeps its
/// inputs; opened again over the defaults it shows the same without a
/// message, each input box the value it showed before (or, of a pair of
/// views, that value whole for the figure its relation rounded, or the other
/// way round); opened once more the very same boxes, and
/// saved again the same bytes.
void saveAndOpenAgree(Program& p, const QString& what, const QString& defaults) {
    QVERIFY2(Disagreements(*p.w).isEmpty(),
             qPrintable(what + ": " + Disagreements(*p.w).join(" | ")));
    const regulator::RegulatorInputs inputs = p.w->state().inputs();
    QStringList values;
    for (const regulator::test::InputBox& box : regulator::test::kInputBoxes)
        values << child<QLineEdit>(p.w, box.name)->text();
    const QStringList grid = p.gridCells();
    const QString saved = p.f.path("typed.log");
    p.fileSave(saved);
    QVERIFY2(test::bytesOf(saved).size() == regulator::kRegulatorRecordLength, qPrintable(what));
    QVERIFY2(FileDisagreements(*p.w, test::bytesOf(saved)).isEmpty(), qPrintable(what));
    p.fileOpen(defaults);
    p.f.services().messages.clear();
    p.fileOpen(saved);
    QVERIFY2(p.messages().empty(), qPrintable(what + ": " + p.messageTexts()));
    QVERIFY2(p.w->state().inputs() == inputs, qPrintable(what));
    QVERIFY2(Disagreements(*p.w).isEmpty(),
             qPrintable(what + " opened: " + Disagreements(*p.w).join(" | ")));
    for (const regulator::test::InputBox& box : regulator::test::kInputBoxes) {
        const QString before = values.takeFirst();
        const QString after = child<QLineEdit>(p.w, box.name)->text();
        // Of two views either of which may have been typed (a period of 17
        // digits and its frequency), Open may show the other one typed: a
        // figure its relation rounded comes back whole, or the other way round.
        const auto asHeld = [&](const QString& text) {
            return regulator::test::ReadsAs(text.toStdString(), inputs.*box.field, box.scale);
        };
        const std::optional<std::string> figure = regulator::test::RelationFigure(box.name, inputs);
        const bool rounded = (figure == before.toStdString() && asHeld(after)) ||
                             (figure == after.toStdString() && asHeld(before));
        QVERIFY2(after == before || sameValue(before, after, box.scale) || rounded,
                 qPrintable(what + ": " + box.name + " showed " + before + ", opened " + after));
    }
    if (p.w->state().design() != nullptr)
        QVERIFY2(p.gridCells() == grid, qPrintable(what + ": the grid opened otherwise"));
    const QStringList opened = p.shown();
    p.fileOpen(defaults);
    p.fileOpen(saved);
    QVERIFY2(p.shown() == opened, qPrintable(what + ": opened again otherwise"));
    const QString again = p.f.path("again.log");
    p.fileSave(again);
    QVERIFY2(test::bytesOf(again) == test::bytesOf(saved), qPrintable(what));
}

// The test class stands in the anonymous namespace with the helpers it holds:
// gcc warns (-Wsubobject-linkage) of a class outside it with members of their
// types wherever the file is compiled as part of another, as in a unity build.
class RegulatorFilesTest : public QObject {
    Q_OBJECT

private slots:
    void typedOverflowsLeaveBoxesStateAndFileAgreeing() {
        Program p;
        const QString defaults = p.f.path("defaults.log");
        p.fileSave(defaults);
        p.chooseRing(p.ringOf("T10/6/4"));
        p.typeAll(kExample);
        const QString example = p.f.path("example.log");
        p.fileSave(example);
        QCOMPARE(p.messageTexts(), QString());
        for (const QString& start : {example, defaults}) {
            for (const char* text : kOverflowing) {
                for (const regulator::test::InputBox& box : regulator::test::kInputBoxes) {
                    const QString what =
                        QStringLiteral("%1 = %2 over %3").arg(box.name, text, start);
                    p.fileOpen(start);
                    p.f.services().messages.clear();
                    test::type(p.w, box.name, QString::fromLatin1(text));
                    for (const platform::Message& m : p.messages())
                        QVERIFY2(m == kCalculationError,
                                 qPrintable(what + ": " + p.messageTexts()));
                    // The last key of a number beyond a double is refused at least.
                    if (QByteArray(text).endsWith("309"))
                        QVERIFY2(!p.messages().empty(), qPrintable(what));
                    saveAndOpenAgree(p, what, defaults);
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
    }

    // The figures of the worked example too long for their boxes, each with
    // its figures worked out by hand.
    void figuresTooLongForTheirBoxesShowInENotation() {
        const struct {
            Typed typed;
            Typed figures; ///< boxes and the texts they show
        } cases[] = {
            // A period of 1e6 / 1 Hz µs, a duty factor of 4.5 µs × 0.001 Hz.
            {{{"txtFreq", "0.000001"}}, {{"txtperiod", "1.000E+09"}, {"txtduty", "5.000E-09"}}},
            // 1e6 / 999999999000 Hz = 0.000001000000001 µs.
            {{{"txtFreq", "999999999"}}, {{"txtperiod", "1.000E-06"}, {"txtduty", "4500000"}}},
            // A frequency of 1e10 kHz from 1e-13 s.
            {{{"txtperiod", "0.0000001"}}, {{"txtFreq", "1.000E+10"}, {"txtduty", "45000000"}}},
            // dcu min 1.197e-3 × (√(1e-12 / 2π))^0.921 m = 0.00000153 mm.
            {{{"txtCurrent", "1e-12"}}, {{"txtdcu", "1.530E-06"}, {"txttdtb", "2.00"}}},
            // td + tb of (0.5 − 0.25) / 0.0001 Hz = 2500 s, an on-time of 5000 s.
            {{{"txtFreq", "0.0000001"}, {"txtduty", "0.5"}},
             {{"txttdtb", "2.500E+09"}, {"txtton", "5.000E+09"}}},
        };
        Program p;
        const QString defaults = p.f.path("defaults.log");
        p.fileSave(defaults);
        p.chooseRing(p.ringOf("T10/6/4"));
        p.typeAll(kExample);
        const QString example = p.f.path("example.log");
        p.fileSave(example);
        for (const auto& c : cases) {
            const QString what = QString::fromLatin1(c.typed.front().first) + " = " +
                                 QString::fromLatin1(c.typed.front().second);
            p.fileOpen(example);
            p.f.services().messages.clear();
            p.typeAll(c.typed);
            QVERIFY2(p.messages().empty(), qPrintable(what + ": " + p.messageTexts()));
            for (const auto& [name, figure] : c.figures)
                QVERIFY2(child<QLineEdit>(p.w, name)->text() == QLatin1String(figure),
                         qPrintable(what + ": " + name + " shows " +
                                    child<QLineEdit>(p.w, name)->text()));
            saveAndOpenAgree(p, what, defaults);
            for (const auto& [name, figure] : c.figures)
                QVERIFY2(child<QLineEdit>(p.w, name)->text() == QLatin1String(figure),
                         qPrintable(what + " opened: " + name + " shows " +
                                    child<QLineEdit>(p.w, name)->text()));
        }
    }

    void storedOverflowsAreRefusedOrOpenAsStored() {
        Program p;
        p.chooseRing(p.ringOf("T10/6/4"));
        p.typeAll(kExample);
        const QString example = p.f.path("example.log");
        p.fileSave(example);
        const regulator::RegulatorRecord good = regulator::DecodeRegulatorRecord(
            test::bytesOf(example), static_cast<int>(p.w->state().rings().size()));
        const double inf = std::numeric_limits<double>::infinity();
        const double stored[] = {inf, -inf, 1e300,
                                 1e-320}; // 1e309 and -1e309 as a double holds them
        int opened = 0;
        for (const double value : stored) {
            for (const regulator::test::InputBox& box : regulator::test::kInputBoxes) {
                const QString what = QStringLiteral("%1 = %2").arg(box.name).arg(value);
                p.fileOpen(example);
                const QStringList before = p.shown();
                const regulator::RegulatorInputs inputs = p.w->state().inputs();
                regulator::RegulatorRecord record = good;
                record.inputs.*box.field = value;
                const QString file = p.f.path("stored.log");
                writeBytes(file, regulator::EncodeRegulatorRecord(record));
                p.f.services().messages.clear();
                p.fileOpen(file);
                if (p.messages().empty()) {
                    ++opened;
                    QVERIFY2(std::isfinite(value), qPrintable(what));
                    QVERIFY2(p.w->state().inputs() == record.inputs, qPrintable(what));
                    QVERIFY2(Disagreements(*p.w).isEmpty(),
                             qPrintable(what + ": " + Disagreements(*p.w).join(" | ")));
                    const QString again = p.f.path("again.log");
                    p.fileSave(again);
                    QVERIFY2(test::bytesOf(again) == test::bytesOf(file), qPrintable(what));
                } else {
                    QVERIFY2(p.messages() == std::vector<platform::Message>{kRefusal},
                             qPrintable(what + ": " + p.messageTexts()));
                    QVERIFY2(p.w->state().inputs() == inputs, qPrintable(what));
                    QVERIFY2(p.shown() == before, qPrintable(what));
                }
            }
        }
        // A T ambient of 1e300 is a design (of temperature rises near -4.6e299 K).
        QVERIFY(opened > 0);
    }

    void commandsAsTheUserGivesThem() {
        Program p;
        p.typeAll(kExample);
        auto* list = child<QListWidget>(p.w, "lstSize");
        auto* grid = child<QTableView>(p.w, "grdOutput");
        // A ring clicked in the list, the last and then the first; then the
        // one below it chosen with the arrow key: each reruns the design.
        for (const int row : {list->count() - 1, 0}) {
            p.chooseRing(row);
            QCOMPARE(p.w->state().ToroidIndex(), row);
            QVERIFY(Disagreements(*p.w).isEmpty());
            if (p.w->state().design() != nullptr)
                QCOMPARE(grid->model()->index(0, 0).data().toString(), list->item(row)->text());
        }
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(p.w->state().ToroidIndex(), 1);
        QVERIFY(Disagreements(*p.w).isEmpty());
        QCOMPARE(p.messageTexts(), QString());

        // Enter in a box changes nothing: the window has already done all
        // an edit does.
        for (const regulator::test::InputBox& box : regulator::test::kInputBoxes) {
            const QStringList before = p.shown();
            QTest::keyClick(child<QLineEdit>(p.w, box.name), Qt::Key_Return);
            QVERIFY2(p.shown() == before, box.name);
        }
        QCOMPARE(p.messageTexts(), QString());

        // File Print: the question, by the menu with the mouse, by its
        // accelerators and by Ctrl+P; OK prints, Cancel does not.
        const platform::Message question{
            "Do you want to print this calculation, selection or design?",
            platform::Buttons::OkCancel, platform::Icon::None, "Print"};
        QMenuBar* bar = p.f.main().menuBar();
        auto* file = p.f.main().findChild<QMenu*>("mnuFile");
        QAction* print = p.f.main().findChild<QAction*>("mnuFilePrint");
        const std::function<void()> ways[] = {
            [&] {
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  bar->actionGeometry(file->menuAction()).center());
                QTRY_VERIFY(file->isVisible());
                QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(print).center());
            },
            [&] {
                QTest::keyClick(&p.f.main(), Qt::Key_F, Qt::AltModifier);
                QTRY_VERIFY(file->isVisible());
                QTest::keyClick(file, Qt::Key_P);
            },
            [&] {
                QTest::keyClick(child<QLineEdit>(p.w, "txtduty"), Qt::Key_P, Qt::ControlModifier);
            },
        };
        for (const auto& way : ways) {
            for (const platform::Answer answer : {platform::Answer::Ok, platform::Answer::Cancel}) {
                p.f.services().messages.clear();
                p.f.services().messages.script.push_back(answer);
                const std::size_t printed = p.f.services().printer.reports.size();
                way();
                if (QTest::currentTestFailed())
                    return;
                QTRY_COMPARE(p.messages().size(), std::size_t(1));
                QCOMPARE(p.messages().front(), question);
                QCOMPARE(p.f.services().printer.reports.size(),
                         printed + (answer == platform::Answer::Ok ? 1 : 0));
                QTRY_VERIFY(!file->isVisible());
            }
        }

        // A ring whose design is no number: "Calculation error", and the list
        // keeps the ring before. A rise so large that the core loss of one
        // turn overflows on one ring, while on the ring chosen it does not.
        QString rise;
        int first = -1;
        int other = -1;
        for (int ring = 0; ring < list->count() && other < 0; ++ring) {
            regulator::RegulatorState on = p.w->state();
            on.SelectSize(ring);
            for (int e = 300; e <= 308 && other < 0; ++e)
                for (const char* m : {"1", "2", "5"}) {
                    const std::string text = m + std::string("e") + std::to_string(e);
                    regulator::RegulatorState probe = on;
                    try {
                        probe.Type(regulator::Box::DeltaTmax, text);
                    } catch (const NumericError&) {
                        continue;
                    }
                    for (int next = 0; next < list->count() && other < 0; ++next) {
                        try {
                            regulator::RegulatorState(probe).SelectSize(next);
                        } catch (const NumericError&) {
                            other = next;
                        }
                    }
                    if (other >= 0) {
                        rise = QString::fromStdString(text);
                        first = ring;
                        break;
                    }
                }
        }
        QVERIFY2(!rise.isEmpty(), "no rise overflows on one ring alone");
        p.chooseRing(first);
        p.f.services().messages.clear();
        test::type(p.w, "txtdT", rise);
        QCOMPARE(p.messageTexts(), QString());
        const QStringList before = p.shown();
        p.chooseRing(other);
        QCOMPARE(p.messages(), std::vector<platform::Message>{kCalculationError});
        QCOMPARE(p.w->state().ToroidIndex(), first);
        QCOMPARE(p.shown(), before);
    }

    // Inputs of many digits, each as a user would type them; the second set
    // types the period and the on-time, the first the frequency and the
    // duty factor.
    void everyRingSavesAndOpensAsShown() {
        const Typed sets[] = {
            {{"txtVoltage", "23.456789012"},
             {"txtVoltageOut", "5.1234567"},
             {"txtCurrent", "1.23456789"},
             {"txtFreq", "123.4567891"},
             {"txtduty", "0.4567891234"},
             {"txtTa", "25.123456789"},
             {"txtdT", "39.87654321"}},
            {{"txtVoltage", "48.765432"},
             {"txtVoltageOut", "12.3456789"},
             {"txtCurrent", "0.987654321"},
             {"txtperiod", "7.654321"},
             {"txtton", "3.21098765"},
             {"txtTa", "-12.3456789"},
             {"txtdT", "44.4444444"}},
        };
        Program p;
        const QString defaults = p.f.path("defaults.log");
        p.fileSave(defaults);
        const int rings = child<QListWidget>(p.w, "lstSize")->count();
        QVERIFY(rings >= 10);
        int designed = 0;
        const auto saveAndOpen = [&](const QString& what) {
            QVERIFY2(p.messages().empty(), qPrintable(what + ": " + p.messageTexts()));
            QVERIFY2(Disagreements(*p.w).isEmpty(),
                     qPrintable(what + ": " + Disagreements(*p.w).join(" | ")));
            designed += p.w->state().design() != nullptr ? 1 : 0;
            const QStringList before = p.shown();
            const QString saved = p.f.path("ring.log");
            p.fileSave(saved);
            QVERIFY2(FileDisagreements(*p.w, test::bytesOf(saved)).isEmpty(), qPrintable(what));
            p.fileOpen(defaults);
            p.fileOpen(saved);
            QVERIFY2(p.messages().empty(), qPrintable(what + ": " + p.messageTexts()));
            QVERIFY2(p.shown() == before, qPrintable(what + ": the window opened otherwise"));
            const QString again = p.f.path("again.log");
            p.fileSave(again);
            QVERIFY2(test::bytesOf(again) == test::bytesOf(saved), qPrintable(what));
        };
        for (std::size_t set = 0; set < std::size(sets); ++set) {
            // Fresh: the window as loaded, a ring chosen, then the inputs.
            for (int ring = 0; ring < rings; ++ring) {
                p.fileOpen(defaults);
                p.chooseRing(ring);
                p.typeAll(sets[set]);
                saveAndOpen(QStringLiteral("set %1, ring %2 chosen fresh").arg(set).arg(ring));
                if (QTest::currentTestFailed())
                    return;
            }
            // Clicked through: the inputs once, then every ring in turn.
            p.fileOpen(defaults);
            p.typeAll(sets[set]);
            for (int ring = rings - 1; ring >= 0; --ring) {
                p.chooseRing(ring);
                saveAndOpen(QStringLiteral("set %1, ring %2 clicked through").arg(set).arg(ring));
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(designed > 0);
    }
};

} // namespace

QTEST_MAIN(RegulatorFilesTest)
#include "regulator_files_test.moc"
