// Guards the core selection as a user meets it in the program, over the
// shipped catalogue: every command button of the window and of its graph
// window pressed by mouse, Enter and its accelerator does what it says (each
// rule of Go shows its message, the graph button asks for Go first, the graph
// and the data sheet open, the graph closes); an entry file whose entries
// break a rule opens through the File menu with that rule's message, once,
// no search and an empty list; a number beyond a double typed into any box is
// the calculation error, and its file opens again with it and an empty list,
// also over another design's; files saved through
// the File menu before and after Go open again with the same boxes and give
// the same bytes on the next save; and the boxes hold the widest texts their
// values take, and the widest numbers of the characters they take, typed and
// opened from their file.
#include "press_button.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "trafo_program.h"
#include "window_checks.h"

#include "common/report/report.h"
#include "shell/app_state.h"
#include "tools/core_selection/trafo_log_record.h"
#include "tools/core_selection/trafo_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <variant>

using namespace kelmora;
using namespace kelmora::coresel;
using test::child;

namespace {

using coresel::test_support::Program;

// The faults the core selection's windows and messages are known to show
// (none now; see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

using test::Press;

const QString kCalculationError = QStringLiteral("Calculation error");
const QString kClickGoFirst = QStringLiteral("Please click on 'Go' first");
const QString kNoMinimumPower =
    QStringLiteral("Please enter a value for the minimum throughput power.");

/// Every text a print-out prints, item by item.
QStringList printedTexts(const report::Report& r) {
    QStringList texts;
    for (const report::ReportOp& op : r.ops())
        if (const auto* line = std::get_if<report::PrintOp>(&op))
            for (const report::PrintItem& item : line->items)
                if (const auto* text = std::get_if<std::string>(&item.value()))
                    texts << QString::fromStdString(*text);
    return texts;
}

/// The widest numbers of the 25 characters a box takes and its file keeps:
/// digits, with a point, led by a minus, in E notation of either sign.
const QStringList kWidestFileTexts = {
    "8888888888888888888888888", "888888888888888888888888.", "-888888888888888888888888",
    "-88888888888888888888888.", "8.8888888888888888888E+88", "8.888888888888888888E+888",
    "-8.888888888888888888E+88", "-8.88888888888888888E+888", "8.8888888888888888888E-88"};

/// Entries that pass every rule and list cores: 10 W at 100 kHz, E cores.
void typePassing(Program& p) {
    p.type("Power_text", QStringLiteral("10"));
    p.type("frequency_text", QStringLiteral("100"));
    p.tick("E_check");
}

/// Entries typed into a window as it starts.
using Typing = std::function<void(Program&)>;

/// A command button of the core selection or its graph window, the state it
/// is pressed in, and what pressing it must do.
struct Command {
    Typing before;
    std::function<QWidget*(Program&)> window;
    const char* button;
    Qt::Key key;
    std::function<void(Program&)> check;
};

/// Entries that list cores, searched.
void listCores(Program& p) {
    typePassing(p);
    p.pressGo();
    if (!p.messages().isEmpty() || !p.trafo->grid().isResultRow(1))
        qFatal("no list");
}

/// A list, and the graph of its first row open with the keyboard in it.
void openGraph(Program& p) {
    listCores(p);
    QTest::mouseClick(p.button("calc_command"), Qt::LeftButton);
    if (!p.trafo->graphWindow())
        qFatal("no graph");
    child<QPushButton>(p.trafo->graphWindow(), "CloseGraph_button")->setFocus();
}

/// The boxes in the order of their texts in a Design.
const char* const kBoxes[] = {"Power_text",       "maxpower_text", "frequency_text",
                              "temperature_text", "temprise_text", "creepage_text",
                              "Copperfill_text",  "duty_text",     "Airgap_text"};

/// One set of entries as the user types and chooses them.
struct Design {
    int type = 1;
    int ferrite = 0;     ///< the row of the ferrite list
    QList<int> families; ///< in the family order
    QStringList texts;   ///< per box of kBoxes
    QString message;     ///< of Go: "" where it searches

    void typeInto(Program& p) const {
        p.chooseType(type);
        p.chooseFerrite(ferrite);
        const QList<QCheckBox*> boxes = p.families();
        for (int i = 0; i < boxes.size(); ++i)
            Program::tick(boxes[i], families.contains(i));
        for (int i = 0; i < texts.size(); ++i)
            // The box of the other converter type is disabled: it keeps its text.
            if (p.box(kBoxes[i])->isEnabled())
                p.type(kBoxes[i], texts[i]);
    }
};

/// Designs of typed values with many digits over every converter type, every
/// family alone and all of them, "All" and single grades; every seventh
/// breaks the rule of its duty or gap by a hair. A minimum power of more
/// characters than the file keeps is typed too.
QList<Design> sweepDesigns(int grades) {
    const QStringList power = {"0.123456789", "1.23456789", "12.3456789",
                               "0.00123456789012345678901234567", "7.77777777"};
    const QStringList maxPower = {"98765.4321", "1000000", "123456.789012", "55555.5555555"};
    const QStringList frequency = {"100.123456", "47.1234567", "250.987654321", "20.000001",
                                   "333.333333333"};
    const QStringList temperature = {"40.1234567", "25.55555", "60", "33.3333333"};
    const QStringList rise = {"40.7654321", "30.1234", "55.5555555"};
    const QStringList creepage = {"1.23456789", "0", "2.5", "0.987654321"};
    const QStringList fill = {"0.456789123", "0.5", "0.3333333333", "0.61803398875"};
    const QStringList duty = {"0.3456789", "0.4", "0.25", "0.499999999"};
    const QStringList gap = {"MAX", "123.456789", "50", "987.654321", "0"};
    const auto pick = [](const QStringList& list, int i) { return list[i % list.size()]; };
    QList<Design> designs;
    for (int i = 0; i < kFamilyCount + 3; ++i) {
        Design d;
        d.type = i % 3;
        d.ferrite = i % 3 == 1 ? 1 + i / 3 % (grades - 1) : 0;
        if (i < kFamilyCount)
            d.families = {i};
        else
            for (int f = 0; f < kFamilyCount; ++f)
                d.families << f;
        d.texts = {pick(power, i),       pick(maxPower, i), pick(frequency, i),
                   pick(temperature, i), pick(rise, i),     pick(creepage, i),
                   pick(fill, i),        pick(duty, i),     pick(gap, i)};
        if (i % 7 == 3) {
            if (d.type == 0) {
                d.texts[8] = "-0.000000001";
                d.message = "The airgap has to be greater than 0.";
            } else {
                d.texts[7] = "0.500000001";
                d.message = "The Dutyfactor has to be greater than 0, and less than 0.5.";
            }
        }
        designs << d;
    }
    return designs;
}

} // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Typing)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Design)

class TrafoProgramTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { shell::appState().TrafoGraphShown = false; }

    // Each rule of Go, broken as the user breaks it, shows its message (the
    // program's title, the critical icon) by every way of pressing Go; the
    // boxes, the empty list and the flag that asks for Go stay as they were.
    void everyRuleOfGoShowsItsMessage_data() {
        QTest::addColumn<Typing>("typing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Press>("how");
        const auto passingWith = [](const char* name, const char* text, int type = 1) {
            return Typing([=](Program& p) {
                typePassing(p);
                if (type != 1)
                    p.chooseType(type);
                p.type(name, QString::fromLatin1(text));
            });
        };
        const QList<std::tuple<const char*, Typing, QString>> rules = {
            {"as started", [](Program&) {}, kNoMinimumPower},
            {"rise 0", passingWith("temprise_text", "0"),
             "Allowed temperature rise has to be greater than 0."},
            {"ambient 0", passingWith("temperature_text", "0"),
             "Ambient temperature has to be greater than 0."},
            {"above 140", passingWith("temperature_text", "100.5"),
             "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!"},
            {"no minimum", passingWith("Power_text", ""), kNoMinimumPower},
            {"minimum 0", passingWith("Power_text", "0"),
             "The minimum throughput power has to be greater than zero."},
            {"no maximum", passingWith("maxpower_text", ""),
             "The maximum throughput power has to be greater than zero."},
            {"no frequency", passingWith("frequency_text", ""),
             "Please enter a value for the converter operating frequency."},
            {"frequency 1", passingWith("frequency_text", "1"),
             "The operating frequency has to be greater than 1 kHz."},
            {"duty 0.6", passingWith("duty_text", "0.6"),
             "The Dutyfactor has to be greater than 0, and less than 0.5."},
            {"push-pull duty 0", passingWith("duty_text", "0", 2),
             "The Dutyfactor has to be greater than 0, and less than 0.5."},
            {"creepage -1", passingWith("creepage_text", "-1"),
             "The creepage distance has to be greater than 0."},
            {"no copper fill", passingWith("Copperfill_text", ""),
             "Please enter a value for the copperfill factor."},
            {"copper fill 1", passingWith("Copperfill_text", "1"),
             "please enter a value less than one and greater than zero for the copperfill "
             "factor."},
            {"flyback gap -5", passingWith("Airgap_text", "-5", 0),
             "The airgap has to be greater than 0."},
            {"no family",
             [](Program& p) {
                 p.type("Power_text", QStringLiteral("10"));
                 p.type("frequency_text", QStringLiteral("100"));
             },
             "Please select a core family."},
        };
        for (const auto& [name, typing, message] : rules)
            for (const auto& [how, by] :
                 {std::pair{Press::Mouse, "mouse"}, std::pair{Press::Enter, "Enter"},
                  std::pair{Press::Accelerator, "Alt+G"}})
                QTest::addRow("%s, %s", name, by) << typing << message << how;
    }

    void everyRuleOfGoShowsItsMessage() {
        QFETCH(Typing, typing);
        QFETCH(QString, message);
        QFETCH(Press, how);
        Program p;
        typing(p);
        p.box("creepage_text")->setFocus();
        const TrafoEntries entries = p.trafo->currentEntries();
        const QStringList grid = p.cells();
        p.pressGo(how);
        QCOMPARE(p.messages(), QStringList{message});
        const platform::Message& shown = p.f.services().messages.shown.front();
        QCOMPARE(shown.icon, platform::Icon::Critical);
        QCOMPARE(shown.shownTitle(), platform::kProgramTitle);
        QVERIFY(p.trafo->currentEntries() == entries);
        QCOMPARE(p.cells(), grid);
        QVERIFY(p.gridEmpty());
        QVERIFY(p.trafo->inputsChanged());
        // As the message box shows it: whole, its title too.
        if (how == Press::Mouse) {
            test::FaultLedger faults(p.f, kKnownFaults);
            faults << test::shownMessageFaults(p.f, "tool1-rule-" +
                                                        QString::fromLatin1(QTest::currentDataTag())
                                                            .section(',', 0, 0)
                                                            .replace(' ', '-'));
            QVERIFY2(faults.clean(), qPrintable(faults.report()));
        }
    }

    // Every command button, pressed by mouse, Enter and its accelerator: Go
    // gives its first rule's message (every rule is above); the graph button
    // asks for Go first and then opens the graph of the selected row; the
    // data-sheet button does nothing without a list and then opens the sheet
    // of the selected core; the graph's Close button closes it.
    void everyCommandButtonDoesWhatItSays_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Press>("how");
        const auto trafo = [](Program& p) -> QWidget* { return p.trafo; };
        const auto nothingShown = [](Program& p) {
            QCOMPARE(p.messages(), QStringList());
            QVERIFY(p.f.services().documents.opened.isEmpty());
            QVERIFY(!p.trafo->graphWindow());
        };
        const QList<std::pair<const char*, Command>> commands = {
            {"Go as started",
             {[](Program&) {}, trafo, "Go_Command", Qt::Key_G,
              [](Program& p) {
                  QCOMPARE(p.messages(), QStringList{kNoMinimumPower});
                  QVERIFY(p.gridEmpty());
              }}},
            {"graph before Go",
             {[](Program&) {}, trafo, "calc_command", Qt::Key_P,
              [](Program& p) {
                  QCOMPARE(p.messages(), QStringList{kClickGoFirst});
                  QCOMPARE(p.f.services().messages.shown[0].icon, platform::Icon::Critical);
                  QVERIFY(!p.trafo->graphWindow());
              }}},
            {"graph after a change",
             {[](Program& p) {
                  listCores(p);
                  p.tick("ETD_check");
              },
              trafo, "calc_command", Qt::Key_P,
              [](Program& p) {
                  QCOMPARE(p.messages(), QStringList{kClickGoFirst});
                  QVERIFY(!p.trafo->graphWindow());
              }}},
            {"graph after Go",
             {listCores, trafo, "calc_command", Qt::Key_P,
              [](Program& p) {
                  QCOMPARE(p.messages(), QStringList());
                  TrafoGraphWindow* graph = p.trafo->graphWindow();
                  QVERIFY(graph);
                  QVERIFY(graph->isVisible());
                  QCOMPARE(p.f.main().mdiArea()->activeSubWindow()->widget(), graph);
                  QCOMPARE(graph->title().core, p.trafo->GetCurrentCore());
                  QVERIFY(shell::appState().TrafoGraphShown);
              }}},
            {"data sheet before Go",
             {[](Program&) {}, trafo, "Datasheet_button", Qt::Key_D, nothingShown}},
            {"data sheet after Go",
             {listCores, trafo, "Datasheet_button", Qt::Key_D,
              [](Program& p) {
                  QCOMPARE(p.messages(), QStringList());
                  const QStringList opened = p.f.services().documents.opened;
                  QCOMPARE(opened.size(), 1);
                  QVERIFY2(opened[0].endsWith(".pdf") && QFile::exists(opened[0]),
                           qPrintable(opened[0]));
              }}},
            {"graph close",
             {openGraph, [](Program& p) -> QWidget* { return p.trafo->graphWindow(); },
              "CloseGraph_button", Qt::Key_C,
              [](Program& p) {
                  QVERIFY(!shell::appState().TrafoGraphShown);
                  for (int pass = 0; pass < 2; ++pass) // the window, then its frame
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                  QVERIFY(!p.trafo->graphWindow());
                  QCOMPARE(p.f.main().mdiArea()->activeSubWindow()->widget(), p.trafo);
              }}},
        };
        for (const auto& [name, command] : commands)
            for (const auto& [how, by] :
                 {std::pair{Press::Mouse, "mouse"}, std::pair{Press::Enter, "Enter"},
                  std::pair{Press::Accelerator, "Alt"}})
                QTest::addRow("%s, %s", name, by) << command << how;
    }

    void everyCommandButtonDoesWhatItSays() {
        QFETCH(Command, command);
        QFETCH(Press, how);
        Program p;
        command.before(p);
        p.f.services().messages.clear();
        QWidget* window = command.window(p);
        test::pressButton(child<QPushButton>(window, command.button), how, command.key);
        command.check(p);
    }

    // A file saved with entries that break a rule (before any Go, as the
    // window starts, or typed) opens through the File menu over a list: the
    // entries in the boxes, the rule's message once, no search; saved again
    // it is the same file.
    void aFileThatBreaksARuleOpensWithItsMessage_data() {
        QTest::addColumn<Typing>("typing");
        QTest::addColumn<QString>("message");
        QTest::newRow("as started") << Typing([](Program&) {}) << kNoMinimumPower;
        QTest::newRow("typed, not searched") << Typing([](Program& p) {
            p.type("Power_text", "5");
            p.chooseType(0);
            p.tick("Ring_check");
        }) << "Please enter a value for the converter operating frequency.";
        QTest::newRow("rise 0") << Typing([](Program& p) {
            typePassing(p);
            p.type("temprise_text", "0");
            p.pressGo();
        }) << "Allowed temperature rise has to be greater than 0.";
        QTest::newRow("no family") << Typing([](Program& p) {
            listCores(p);
            p.tick("E_check", false);
        }) << "Please select a core family.";
    }

    void aFileThatBreaksARuleOpensWithItsMessage() {
        QFETCH(Typing, typing);
        QFETCH(QString, message);
        QByteArray saved;
        TrafoEntries entries;
        {
            Program first;
            typing(first);
            entries = first.trafo->currentEntries();
            saved = first.save("rule.log");
            QCOMPARE(saved.size(), kTrafoLogRecordLength);
        }
        Program p;
        listCores(p);
        p.f.main().showTool(0);
        QVERIFY(p.write("rule.log", saved));
        p.f.services().messages.clear();
        p.open("rule.log");
        QCOMPARE(p.messages(), QStringList{message});
        QCOMPARE(p.f.services().messages.shown[0].shownTitle(), platform::kProgramTitle);
        QCOMPARE(shell::appState().CurrentTool, 1);
        QCOMPARE(p.f.main().mdiArea()->activeSubWindow()->widget(), p.trafo);
        QVERIFY(p.trafo->currentEntries() == entries);
        QVERIFY(p.gridEmpty());
        QVERIFY(p.trafo->inputsChanged());
        QCOMPARE(p.save("again.log"), saved);
    }

    // A number beyond a double, or at the edge of one, typed into every box
    // of a window that lists cores, for each converter type the box serves:
    // Go gives the calculation error (the list and the flag that asks for Go
    // kept), the box's rule message (no list) or a search of what the boxes
    // show. The file saved then holds the text the box shows, opens again
    // through the File menu over another design's list with what Go gave
    // (once) and, where Go made no search, an empty list, which File Print
    // prints too; and saves to the same bytes.
    void extremeNumbersInEveryBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); ///< "" for a search
        const QString& error = kCalculationError;
        const QString above140 =
            QStringLiteral("'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!");
        const QString frequency =
            QStringLiteral("The operating frequency has to be greater than 1 kHz.");
        const QString fill = QStringLiteral(
            "please enter a value less than one and greater than zero for the copperfill factor.");
        const QString duty =
            QStringLiteral("The Dutyfactor has to be greater than 0, and less than 0.5.");
        // Each text with the column of its message below: the top of a
        // double (1.5e308 and the largest double) as 1e300, the smallest
        // subnormal as 1e-320.
        const QList<std::pair<QString, int>> texts = {{"1e309", 0},
                                                      {"-1e309", 1},
                                                      {"1e300", 2},
                                                      {"1e-320", 3},
                                                      {"1.5e308", 2},
                                                      {"1.7976931348623157e308", 2},
                                                      {"4.9406564584124654e-324", 3}};
        // Per box, what Go gives for each text in turn. 1e300 W lists
        // nothing above it, 1e300 kHz lies above every grade's fit, 1e300 mm
        // of creepage leaves no winding breadth; a rise of 1e-320 K carries
        // no power, and a gap of 1e-320 µm is as good as none.
        const QList<std::pair<const char*, QStringList>> boxes = {
            {"Power_text", {error, error, "", ""}},
            {"maxpower_text", {error, error, "", ""}},
            {"frequency_text", {error, error, "", frequency}},
            {"temperature_text", {error, error, above140, ""}},
            {"temprise_text", {error, error, above140, ""}},
            {"creepage_text", {error, error, "", ""}},
            {"Copperfill_text", {error, error, fill, ""}},
            {"duty_text", {error, error, duty, ""}},
            {"Airgap_text", {error, error, "", ""}},
        };
        for (const auto& [name, messages] : boxes)
            for (const auto& [type, typeName] :
                 {std::pair{0, "flyback"}, std::pair{1, "forward"}, std::pair{2, "push-pull"}}) {
                const bool served = QByteArray(name) == "duty_text"     ? type != 0
                                    : QByteArray(name) == "Airgap_text" ? type == 0
                                                                        : type != 2;
                if (!served)
                    continue;
                for (const auto& [text, column] : texts)
                    QTest::addRow("%s %s %s", name, typeName, qPrintable(text))
                        << QString::fromLatin1(name) << type << text << messages[column];
            }
    }

    void extremeNumbersInEveryBox() {
        QFETCH(QString, box);
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QByteArray name = box.toLatin1();
        const QStringList expected = message.isEmpty() ? QStringList() : QStringList{message};
        // Go writes the air gap in capitals, its "MAX" in any case.
        const QString shown = box == "Airgap_text" ? text.toUpper() : text;
        Program p;
        typePassing(p);
        p.chooseType(type);
        p.pressGo();
        QVERIFY(p.trafo->grid().isResultRow(1));
        const QStringList listed = p.cells();
        const QString firstCore = QString::fromUtf8(p.trafo->grid().cell(1, ColCore));
        // Another design's file, opened before this one's, so that every
        // entry the window shows afterwards comes from this one's file.
        p.save("listed.log");
        p.type(name.constData(), text);
        p.pressGo();
        QCOMPARE(p.messages(), expected);
        QCOMPARE(p.box(name.constData())->text(), shown);
        if (message == kCalculationError) {
            QCOMPARE(p.f.services().messages.shown[0].title, QStringLiteral("Error"));
            QCOMPARE(test::shownMessageFaults(p.f, "tool1-calculation-error"), QStringList());
            QCOMPARE(p.cells(), listed);
            QVERIFY(p.trafo->inputsChanged());
        } else if (!message.isEmpty()) {
            QVERIFY(p.gridEmpty());
            QVERIFY(p.trafo->inputsChanged());
        } else {
            QVERIFY(!p.trafo->inputsChanged());
            QVERIFY(p.trafo->searchedEntries() == p.trafo->currentEntries());
        }
        const QStringList searched = p.cells();
        const QByteArray saved = p.save("extreme.log");
        const int grades = child<QListWidget>(p.trafo, "ferite_list")->count();
        QVERIFY(DecodeTrafoLogRecord(saved, grades) == p.trafo->currentEntries());

        p.open("listed.log");
        QCOMPARE(p.cells(), listed);
        p.f.services().messages.clear();
        p.open("extreme.log");
        QCOMPARE(p.messages(), expected);
        QCOMPARE(p.box(name.constData())->text(), shown);
        if (message.isEmpty()) {
            QCOMPARE(p.cells(), searched);
        } else {
            QVERIFY(p.gridEmpty());
            // The print-out lists none of the cores of the design before.
            child<QAction>(&p.f.main(), "mnuFilePrint")->trigger();
            QCOMPARE(p.f.services().printer.reports.size(), std::size_t(1));
            const QStringList printed = printedTexts(p.f.services().printer.reports.back());
            QVERIFY(printed.contains(QStringLiteral("Nr.")));
            QVERIFY(!printed.contains(firstCore));
        }
        QCOMPARE(p.save("again.log"), saved);
    }

    // Every box holds the widest text of the values its rules take, typed to
    // the precision that still changes a result, whole: powers up to the
    // default maximum of 1000000 W to half a watt (the list's finest step),
    // frequencies up to the catalogue's highest fit bound of 10 MHz to 1 Hz,
    // temperatures to 0.01 °C below 140 °C, creepage to 1 µm up to the widest
    // winding breadth (250 mm), the gap to 0.1 µm up to 0.8 of it, the copper
    // fill and the duty to 4 decimals; a negative value where a rule refuses
    // it; and every box the widest numbers of the 25 characters it takes
    // and its file keeps. (The grid fits its columns to each list's texts.)
    void everyBoxHoldsItsWidestText() {
        Program p;
        p.chooseType(0); // the air gap shown as well as the duty
        QList<test::WidestValue> widest = {
            {"Power_text", {"1000000", "999999.5", "-1000000"}},
            {"maxpower_text", {"1000000", "999999.5", "-1000000"}},
            {"frequency_text", {"9999.999", "-9999.99"}},
            {"temperature_text", {"139.99", "-139.99"}},
            {"temprise_text", {"139.99", "-139.99"}},
            {"creepage_text", {"249.999", "-249.999"}},
            {"Copperfill_text", {"0.9999", "-0.9999"}},
            {"duty_text", {"0.4999", "-0.4999"}},
            {"Airgap_text", {"199999.9", "-19999.9", "MAX"}},
        };
        for (test::WidestValue& value : widest)
            value.texts << kWidestFileTexts;
        QCOMPARE(test::widestValueFaults("tool1-widest", p.trafo, widest), QStringList());
    }

    // The widest numbers of the characters the boxes take, typed into every
    // box and opened from their file in a new program: each box shows its
    // text whole once the keyboard has left it (a box scrolled to the end of
    // a long text reads as another number), in the main window of the size
    // it starts with.
    void theWidestTextsShowWholeTypedAndOpened_data() {
        QTest::addColumn<QString>("text");
        for (const QString& text : kWidestFileTexts)
            QTest::newRow(qPrintable(text)) << text;
    }

    void theWidestTextsShowWholeTypedAndOpened() {
        QFETCH(QString, text);
        QByteArray saved;
        {
            Program p;
            for (const char* name : kBoxes) {
                // The duty is typed with Forward, the air gap with Flyback.
                p.chooseType(QByteArray(name) == "Airgap_text" ? 0 : 1);
                p.type(name, text);
                QCOMPARE(p.box(name)->text(), text);
            }
            QTest::keyClick(p.box("Airgap_text"), Qt::Key_Return);
            QVERIFY(child<QListWidget>(p.trafo, "ferite_list")->hasFocus());
            test::FaultLedger faults(p.f, kKnownFaults);
            faults << test::windowFaults(p.f, "tool1-widest-typed", p.trafo);
            QVERIFY2(faults.clean(), qPrintable(faults.report()));
            saved = p.save("widest.log");
        }
        Program q;
        QVERIFY(q.write("widest.log", saved));
        q.open("widest.log");
        for (const char* name : kBoxes)
            QCOMPARE(q.box(name)->text(), text);
        test::FaultLedger faults(q.f, kKnownFaults);
        faults << test::windowFaults(q.f, "tool1-widest-opened", q.trafo);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    // The box of the other converter type is disabled and keeps its text:
    // a number beyond a double left there is no error of a search that does
    // not read it, in the window or from its file.
    void aDisabledBoxIsNotRead_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("typedIn");
        QTest::addColumn<int>("searchedAs");
        QTest::newRow("duty, flyback") << "duty_text" << 1 << 0;
        QTest::newRow("air gap, forward") << "Airgap_text" << 0 << 1;
        QTest::newRow("air gap, push-pull") << "Airgap_text" << 0 << 2;
    }

    void aDisabledBoxIsNotRead() {
        QFETCH(QString, box);
        QFETCH(int, typedIn);
        QFETCH(int, searchedAs);
        QByteArray saved;
        QStringList listed;
        {
            Program p;
            typePassing(p);
            p.chooseType(typedIn);
            p.type(box.toLatin1().constData(), QStringLiteral("1e309"));
            p.chooseType(searchedAs);
            QVERIFY(!p.box(box.toLatin1().constData())->isEnabled());
            p.pressGo();
            QCOMPARE(p.messages(), QStringList());
            QVERIFY(p.trafo->grid().isResultRow(1));
            listed = p.cells();
            saved = p.save("disabled.log");
        }
        Program q;
        QVERIFY(q.write("disabled.log", saved));
        q.open("disabled.log");
        QCOMPARE(q.messages(), QStringList());
        QCOMPARE(q.box(box.toLatin1().constData())->text().toLower(), QStringLiteral("1e309"));
        QCOMPARE(q.cells(), listed);
    }

    // Designs changed one after another in one window: each saved through
    // the File menu before Go and after it (the same bytes: Go changes no
    // box), then opened again through the File menu: the message of Go and
    // no other, the same boxes, the same list, and the same bytes on the next
    // save.
    void designsChangedInOneWindowOpenAgainAsSaved() {
        Program p;
        const QList<Design> designs =
            sweepDesigns(child<QListWidget>(p.trafo, "ferite_list")->count());
        for (int i = 0; i < designs.size(); ++i) {
            const Design& d = designs[i];
            const QString name = QStringLiteral("design %1").arg(i);
            const QStringList expected =
                d.message.isEmpty() ? QStringList() : QStringList{d.message};
            d.typeInto(p);
            const QString file = QStringLiteral("design%1.log").arg(i);
            const QByteArray before = p.save(file);
            QVERIFY2(before.size() == kTrafoLogRecordLength, qPrintable(name));
            p.pressGo();
            QVERIFY2(p.messages() == expected, qPrintable(name + ": " + p.messages().join('|')));
            const TrafoEntries entries = p.trafo->currentEntries();
            const QStringList listed = p.cells();
            QVERIFY2(p.save(file) == before, qPrintable(name));

            p.f.services().messages.clear();
            p.open(file);
            QVERIFY2(p.messages() == expected, qPrintable(name + ": " + p.messages().join('|')));
            QVERIFY2(p.trafo->currentEntries() == entries, qPrintable(name));
            QVERIFY2(p.cells() == listed, qPrintable(name));
            QVERIFY2(p.save(QStringLiteral("again.log")) == before, qPrintable(name));
            p.f.services().messages.clear();
        }
    }

    // Fresh programs: a design typed and saved before any Go opens in a new
    // program with its boxes, its Go's message or the list its Go gives, and
    // saves to the same bytes.
    void aDesignSavedBeforeGoOpensInANewProgram_data() {
        QTest::addColumn<Design>("design");
        const QList<Design> designs = sweepDesigns(15);
        for (int i : {0, 1, 2, 3, 10, 22, 23, 24})
            QTest::addRow("design %d", i) << designs[i];
    }

    void aDesignSavedBeforeGoOpensInANewProgram() {
        QFETCH(Design, design);
        const QStringList expected =
            design.message.isEmpty() ? QStringList() : QStringList{design.message};
        QByteArray saved;
        TrafoEntries entries;
        QStringList listed;
        {
            Program first;
            design.typeInto(first);
            saved = first.save("typed.log");
            first.pressGo();
            QCOMPARE(first.messages(), expected);
            entries = first.trafo->currentEntries();
            listed = first.cells();
        }
        Program p;
        QVERIFY(p.write("typed.log", saved));
        p.open("typed.log");
        QCOMPARE(p.messages(), expected);
        QVERIFY(p.trafo->currentEntries() == entries);
        QCOMPARE(p.cells(), listed);
        QCOMPARE(p.save("again.log"), saved);
    }
};

QTEST_MAIN(TrafoProgramTest)
#include "trafo_program_test.moc"
