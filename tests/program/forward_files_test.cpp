// Guards the forward design (tool 3) as a user meets it in the program over
// the shipped catalogue: every command button, pressed by mouse, by Enter and
// by its accelerator, shows its step's first rule or does what it is for; a
// number beyond a double, typed or stored, in any box gives the calculation
// error or the box's own message and changes nothing, and never hides the
// message of a rule broken before its box; and what a box takes
// the file takes back; every box takes no more characters than its field
// keeps; a print that overflows is the calculation error; the wire lists
// read with "." in any locale and a picked 1.12 mm wire is designed as
// 1.12 mm; and designs over every grade, family and size of the catalogue,
// saved and opened again through the File menu, come back with no message,
// the same boxes and the same bytes.
// Faults guarded: "1e309" in V in read as 0 ("The AC input has to be greater
// than zero"); under a comma locale the wire lists read "0,05 ... 1,12" and a
// picked "1,12" was designed as a 1 mm wire; turns or strands typed beyond
// what the wizard can count went on with the count typed before, so that the
// file kept a count Open refused; V in "48.123456789" designed with every
// digit and opened as "48.1234567", without a word; the print of an open
// sheet showed an overflow's own text; foil layers of nine digits written
// as "123456789.0", more than the layers box and its field keep.
#include "forward_user.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "recording_printer.h"

#include "catalogue/catalogue.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "shell/app_state.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_log_record.h"
#include "tools/forward/fwd_result_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;
using forward::Ctl;
using forward::FwdEntries;
using forward::Nth;
using forward::test::AsShown;
using forward::test::ForwardUser;
using forward::test::Press;
using forward::test::SameDesign;
using forward::test::UserDesign;

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform cannot raise or grab for a drop-down and says so
// each time one opens.
void quietDropDowns(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        qtHandler(type, context, text);
}

forward::ForwardWindow* forwardWindow(test::ProgramFixture& f) {
    f.main().showTool(3);
    return dynamic_cast<forward::ForwardWindow*>(f.main().toolWindow(3));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QString boxText(forward::ForwardWindow& w, Ctl c) {
    return QString::fromStdString(w.wizard().form().text(c));
}

/// Every message shown is the calculation error or a rule's message (or
/// question): none is empty, none has a title of its own but "Error".
QString strayMessage(const std::vector<platform::Message>& shown) {
    for (const platform::Message& m : shown) {
        const bool calculation =
            m.text == platform::kCalculationError && m.title == platform::kCalculationErrorTitle;
        if (!calculation && (m.text.isEmpty() || !m.title.isEmpty()))
            return m.title + QStringLiteral(": ") + m.text;
    }
    return {};
}

UserDesign withSupplyAndOutputs(UserDesign d) {
    d.supply = "-12";
    d.outputs = {"5", "12", "24"};
    return d;
}

/// A custom core on a split foil secondary.
UserDesign customFoil() {
    UserDesign d = withSupplyAndOutputs({});
    d.family.clear();
    d.custom = {"10000", "100", "95", "28", "8", "60", "30"};
    d.foil = d.split = true;
    d.interleaving = "0.05";
    return d;
}

/// The text a box keeps in the entry file, or nullptr for one the file
/// keeps no text of (the number of outputs: its list's choice).
std::string* storedText(FwdEntries& e, Ctl c) {
    const int i = static_cast<int>(c);
    const auto in = [i](Ctl first, int count) {
        return i >= static_cast<int>(first) && i < static_cast<int>(first) + count;
    };
    const auto at = [i](Ctl first) {
        return static_cast<std::size_t>(i - static_cast<int>(first));
    };
    if (in(Ctl::Input0, 9))
        return &e.inputs[at(Ctl::Input0)];
    if (in(Ctl::Custom0, 7))
        return &e.custom[at(Ctl::Custom0)];
    if (in(Ctl::Output0, 3))
        return &e.outputVoltages[at(Ctl::Output0)];
    if (in(Ctl::WireDiam1, 3))
        return &e.wireDiams[at(Ctl::WireDiam1)];
    switch (c) {
    case Ctl::FluxText:
        return &e.flux;
    case Ctl::InterleavingText:
        return &e.interleaving;
    case Ctl::ScreenText:
        return &e.screen;
    case Ctl::Winding1Text:
        return &e.winding1Text;
    case Ctl::SecLayerText:
        return &e.secLayers;
    case Ctl::SecStrandsText:
        return &e.secStrands;
    case Ctl::PrimLayersText:
        return &e.primLayers;
    case Ctl::PrimStrandsText:
        return &e.primStrands;
    case Ctl::SupplyText:
        return &e.supplyVoltage;
    case Ctl::SupplyNrOfLayersText:
        return &e.supplyLayers;
    case Ctl::OutputNrOfLayersText:
        return &e.outputLayers;
    case Ctl::SecondaryWireDiamCombo:
    case Ctl::FoilText:
        return &e.secondary;
    case Ctl::DemagWireDiamCombo:
        return &e.demagDiam;
    default:
        return nullptr;
    }
}

/// What the window holds: every control, the design and its sheet.
struct Held {
    std::map<std::string, form::Control> controls;
    forward::ForwardDesign design;
    int step = 0;
    bool operator==(const Held&) const = default;
};

Held held(forward::ForwardWindow& w) {
    return {w.wizard().form().state().values(), w.wizard().design(), w.wizard().designStep()};
}

/// The boxes each step fills whose texts go into the file's text fields.
std::vector<Ctl> storedBoxesOf(int step) {
    switch (step) {
    case 1: {
        std::vector<Ctl> boxes;
        for (int i = 0; i < 9; ++i)
            boxes.push_back(Nth(Ctl::Input0, i));
        for (int i = 0; i < 7; ++i)
            boxes.push_back(Nth(Ctl::Custom0, i));
        return boxes;
    }
    case 2:
        return {Ctl::FluxText, Ctl::InterleavingText, Ctl::ScreenText};
    case 3:
        return {Ctl::Winding1Text, Ctl::SecLayerText, Ctl::SecStrandsText};
    case 4:
        return {Ctl::PrimLayersText, Ctl::PrimStrandsText};
    case 5:
        return {Ctl::SupplyText, Ctl::SupplyNrOfLayersText, Ctl::Output0, Ctl::Output1,
                Ctl::Output2,    Ctl::OutputNrOfLayersText};
    case 6:
        return {Ctl::WireDiam1, Ctl::SecondaryWireDiamCombo, Ctl::FoilText, Ctl::WireDiam2,
                Ctl::WireDiam3};
    default:
        return {Ctl::DemagWireDiamCombo};
    }
}

QLineEdit* editOf(QWidget* window, Ctl c) {
    return test::editOf(window, QString::fromStdString(forward::ForwardForm::name(c)));
}

// The test class stands in the anonymous namespace with the helpers it holds:
// gcc warns (-Wsubobject-linkage) of a class outside it with members of their
// types wherever the file is compiled as part of another, as in a unity build.
class ForwardFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qtHandler = qInstallMessageHandler(quietDropDowns); }
    void cleanupTestCase() { qInstallMessageHandler(qtHandler); }

    void aNumberBeyondADoubleIsTheCalculationError() {
        test::ProgramFixture f;
        forward::ForwardWindow* window = forwardWindow(f);
        QVERIFY(window);
        ForwardUser user(*window);
        user.enterStep(1, {});
        user.type(Ctl::Input1, QStringLiteral("1e309"));
        const Held before = held(*window);
        user.press(Ctl::ContinueButton);
        QCOMPARE(f.services().messages.texts(), QStringList{platform::kCalculationError});
        QCOMPARE(f.services().messages.shown.front().title, platform::kCalculationErrorTitle);
        QVERIFY(held(*window) == before);
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("input_text_1"))->text(),
                 QStringLiteral("1e309"));
        // Mended, the same window goes on.
        user.type(Ctl::Input1, QStringLiteral("325.55"));
        user.press(Ctl::ContinueButton);
        QCOMPARE(window->wizard().designStep(), 2);
    }

    // A step's rules read each box when they reach it: with a number beyond a
    // double in a box a rule reaches later, Continue, by mouse and by Alt+C,
    // shows the message of the rule broken before it; where the rules reach
    // the box, its number is the calculation error. The step stays.
    void aNumberBeyondADoubleNeverHidesAnEarlierRule_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("box"); ///< the later box, a Ctl
        QTest::addColumn<QString>("beyond");
        QTest::addColumn<int>("broken"); ///< the box of the earlier rule, a Ctl; -1 for none
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const auto ctl = [](Ctl c) { return static_cast<int>(c); };
        for (const char* beyond : {"1e309", "-1e309"}) {
            QTest::addRow("rise 0, ambient %s", beyond)
                << 1 << ctl(Ctl::Input6) << QString::fromLatin1(beyond) << ctl(Ctl::Input7) << "0"
                << "Allowed temperature rise has to be greater than 0.";
            QTest::addRow("duty 0, ambient %s", beyond)
                << 1 << ctl(Ctl::Input6) << QString::fromLatin1(beyond) << ctl(Ctl::Input5) << "0"
                << "The dutyfactor has to be less than 0.5, and greater than 0.";
            QTest::addRow("ambient %s reached", beyond)
                << 1 << ctl(Ctl::Input6) << QString::fromLatin1(beyond) << -1 << ""
                << platform::kCalculationError;
            QTest::addRow("primary layers 0, strands %s", beyond)
                << 4 << ctl(Ctl::PrimStrandsText) << QString::fromLatin1(beyond)
                << ctl(Ctl::PrimLayersText) << "0"
                << "Please enter a value greater than zero for the primary number of layers.";
            QTest::addRow("primary strands %s reached", beyond)
                << 4 << ctl(Ctl::PrimStrandsText) << QString::fromLatin1(beyond) << -1 << ""
                << platform::kCalculationError;
        }
    }

    void aNumberBeyondADoubleNeverHidesAnEarlierRule() {
        QFETCH(int, step);
        QFETCH(int, box);
        QFETCH(QString, beyond);
        QFETCH(int, broken);
        QFETCH(QString, text);
        QFETCH(QString, message);
        test::ProgramFixture f;
        forward::ForwardWindow* window = forwardWindow(f);
        QVERIFY(window);
        ForwardUser user(*window);
        const UserDesign d;
        for (int s = 1; s < step; ++s) {
            user.enterStep(s, d);
            user.press(Ctl::ContinueButton);
        }
        user.enterStep(step, d);
        QCOMPARE(window->wizard().designStep(), step);
        QCOMPARE(f.services().messages.texts(), QStringList());
        user.type(static_cast<Ctl>(box), beyond);
        if (broken >= 0)
            user.type(static_cast<Ctl>(broken), text);
        for (const Press how : {Press::Mouse, Press::Accelerator}) {
            // Typing may already have run a box's own handler; what counts is Continue's.
            f.services().messages.clear();
            user.press(Ctl::ContinueButton, how);
            QCOMPARE(f.services().messages.texts(), QStringList{message});
            QCOMPARE(window->wizard().designStep(), step);
        }
    }

    void theWireListsReadAsTheCatalogueWritesThem() {
        test::ProgramFixture f;
        forward::ForwardWindow* window = forwardWindow(f);
        QVERIFY(window);
        // The catalogue's copper diameters, sorted as texts, in every locale.
        const QStringList wires = {"0.05",  "0.056", "0.063", "0.071", "0.08", "0.09", "0.1",
                                   "0.112", "0.125", "0.14",  "0.16",  "0.18", "0.2",  "0.224",
                                   "0.25",  "0.28",  "0.315", "0.355", "0.4",  "0.45", "0.5",
                                   "0.56",  "0.63",  "0.71",  "0.8",   "0.9",  "1",    "1.12",
                                   "1.25",  "1.4",   "1.6",   "1.8",   "2"};
        for (const char* list :
             {"Wirediameter_combo_1", "Wirediameter_combo_2", "Wirediameter_combo_3",
              "SecondaryWireDiam_combo", "DemagWireDiam_combo"}) {
            auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(list));
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
            QVERIFY2(shown == wires,
                     qPrintable(QStringLiteral("%1: %2").arg(list, shown.join(' '))));
        }
        // The primary wire 1.12 picked with the mouse from its drop-down: the
        // design, the sheet and the file have 1.12 mm, as when it is typed.
        ForwardUser user(*window);
        UserDesign d;
        const auto designed = [&](const std::function<void()>& primaryWire) {
            return user.enter(d, [&](int step) {
                if (step == 6)
                    primaryWire();
            });
        };
        QVERIFY(designed([&] {
            auto* combo = window->findChild<QComboBox*>(QStringLiteral("Wirediameter_combo_1"));
            QAbstractItemView* view = test::dropDown(combo);
            QVERIFY(view);
            const QModelIndex wire = view->model()->index(wires.indexOf("1.12"), 0);
            view->scrollTo(wire, QAbstractItemView::PositionAtCenter);
            const QPoint at = view->visualRect(wire).center();
            QTest::mouseMove(view->viewport(),
                             at); // the entry under the pointer is the current one
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(combo->currentText(), QStringLiteral("1.12"));
        }));
        QVERIFY2(f.services().messages.shown.empty(),
                 qPrintable(f.services().messages.texts().join(" | ")));
        const forward::ForwardDesign picked = window->wizard().design();
        QCOMPARE(window->wizard().sheet().table[0][5], std::string("1.12"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wire.log"));
        test::fileMenu(f, "mnuFileSave", file);
        QCOMPARE(test::bytesOf(file).mid(462, 10), QByteArray("1.12      "));
        f.main().placeToolForm(window);
        user.press(Ctl::ReenterButton);
        QVERIFY(designed([&] { user.type(Ctl::WireDiam1, QStringLiteral("1.12")); }));
        QVERIFY(window->wizard().design() == picked);
    }

    void everyCommandButtonAsTheUserPressesIt() {
        // Each step's first rule broken, Continue pressed; then the step
        // passes. The sheet's Close, then Datasheet and Re-enter data.
        struct Rule {
            Ctl broken; ///< emptied; Count: the fresh window's first rule
            const char* message;
        };
        const Rule rules[7] = {
            {Ctl::Count, "Please select a ferrite."},
            {Ctl::FluxText, "Pleas enter a value for the maximum flux."},
            {Ctl::Winding1Text, "Please enter a value for the winding turns."},
            {Ctl::PrimLayersText, "Please enter a value for the primary number of layers."},
            {Ctl::SupplyText, "Please enter a value for the supply voltage."},
            {Ctl::SecondaryWireDiamCombo, "Please enter a value for the secondary wire diameter."},
            {Ctl::DemagWireDiamCombo,
             "Please enter a value for the demagnetization wire diameter."},
        };
        const UserDesign d = withSupplyAndOutputs({});
        for (Press how : {Press::Mouse, Press::Enter, Press::Accelerator}) {
            const QByteArray by = how == Press::Mouse   ? "by mouse"
                                  : how == Press::Enter ? "by Enter"
                                                        : "by its accelerator";
            test::ProgramFixture f;
            f.main().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f.main()));
            forward::ForwardWindow* window = forwardWindow(f);
            QVERIFY(window);
            ForwardUser user(*window);
            auto& messages = f.services().messages;
            for (int step = 1; step <= 7; ++step) {
                const QByteArray what = by + ", step " + QByteArray::number(step);
                const Rule& rule = rules[step - 1];
                QString kept;
                if (rule.broken != Ctl::Count) {
                    user.enterStep(step, d);
                    kept = boxText(*window, rule.broken);
                    user.type(rule.broken, {});
                }
                messages.clear();
                const Held before = held(*window);
                user.press(Ctl::ContinueButton, how);
                QVERIFY2(messages.texts() == QStringList{rule.message},
                         what + ": " + messages.texts().join(" | ").toUtf8());
                QVERIFY2(held(*window) == before, what);
                if (rule.broken == Ctl::Count)
                    user.enterStep(step, d);
                else
                    user.type(rule.broken, kept);
                messages.clear();
                user.press(Ctl::ContinueButton, how);
                QVERIFY2(messages.shown.empty(),
                         what + ": " + messages.texts().join(" | ").toUtf8());
                QVERIFY2(step == 7 ? window->resultSheet() != nullptr
                                   : window->wizard().designStep() == step + 1,
                         what);
            }
            forward::FwdResultWindow* sheet = window->resultSheet();
            QVERIFY(sheet->isVisible());
            ForwardUser::press(sheet, "CloseFWDResult_button", how);
            QTRY_VERIFY2(!window->resultSheet(), by);
            f.main().placeToolForm(window);
            user.press(Ctl::DatasheetButton, how);
            QVERIFY2(f.services().documents.opened ==
                         QStringList{shell::appState().PdfDir + QStringLiteral("ETD34_17_11.pdf")},
                     by + ": " + f.services().documents.opened.join(" | ").toUtf8());
            user.press(Ctl::ReenterButton, how);
            QVERIFY2(window->wizard().designStep() == 1, by);
            for (const char* frame : {"Transformerdata_frame", "Flux_frame", "Winding1data_frame",
                                      "Winding2data_frame"}) {
                auto* shown = window->findChild<QGroupBox*>(QString::fromLatin1(frame));
                QVERIFY2(shown->isVisible() && shown->isEnabled(), by + ": " + frame);
            }
            for (const char* frame : {"Options_frame", "Wiredata_frame", "DemagWireDiam_frame"})
                QVERIFY2(!window->findChild<QGroupBox*>(QString::fromLatin1(frame))->isVisible(),
                         by + ": " + frame);
            // The next Continue runs the first step again, on the entries kept.
            messages.clear();
            user.press(Ctl::ContinueButton, how);
            QVERIFY2(messages.shown.empty() && window->wizard().designStep() == 2, by);
        }
    }

    void everyBoxTakesWhatItsFieldKeeps() {
        // Each box a step has filled made one character longer than its
        // field keeps, key by key at its end, through texts of the same
        // number (the turns box recomputes at every change): the box keeps
        // the ten characters, the design is made from them, and the file
        // gives both back.
        for (const UserDesign& d : {withSupplyAndOutputs({}), customFoil()}) {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("digits.log"));
            test::ProgramFixture f;
            forward::ForwardWindow* window = forwardWindow(f);
            QVERIFY(window);
            ForwardUser user(*window);
            std::map<Ctl, QString> typed;
            const bool entered = user.enter(d, [&](int step) {
                for (Ctl c : storedBoxesOf(step)) {
                    QLineEdit* edit = editOf(window, c);
                    if (!edit->isVisible() || !edit->isEnabled() || edit->text().isEmpty())
                        continue;
                    typed[c] = test::oneCharacterMore(edit->text(), forward::kFwdTextWidth);
                    edit->setFocus();
                    QTest::keyClick(edit, Qt::Key_End);
                    QTest::keyClicks(edit, typed[c].mid(edit->text().size()));
                }
            });
            QVERIFY2(entered, qPrintable(f.services().messages.texts().join(" | ")));
            QCOMPARE(f.services().messages.texts(), QStringList());
            QVERIFY(typed.size() >= 20);
            std::map<Ctl, QString> shown;
            for (const auto& [c, text] : typed) {
                const QByteArray what(forward::ObjectName(c).data());
                shown[c] = editOf(window, c)->text();
                // The steps write the flux they design with.
                if (c != Ctl::FluxText)
                    QVERIFY2(shown[c] == text.left(forward::kFwdTextWidth),
                             what + " shows " + shown[c].toUtf8());
                QVERIFY2(boxText(*window, c) == shown[c], what);
            }
            const Held designed = held(*window);
            test::fileMenu(f, "mnuFileSave", file);

            test::ProgramFixture opened;
            test::fileMenu(opened, "mnuFileOpen", file);
            QCOMPARE(opened.services().messages.texts(), QStringList());
            auto* again = dynamic_cast<forward::ForwardWindow*>(opened.main().toolWindow(3));
            QVERIFY(again && again->resultSheet());
            for (const auto& [c, text] : shown)
                QVERIFY2(editOf(again, c)->text() == text,
                         QByteArray(forward::ObjectName(c).data()) + " opens as " +
                             editOf(again, c)->text().toUtf8() + ", showed " + text.toUtf8());
            QVERIFY(SameDesign(again->wizard().design(), designed.design));
        }
    }

    void foilLayersOfNineDigitsShowWhole() {
        // The turns box of a foil secondary gives the foil layers: a count of
        // nine digits has no room for its ".0" in the ten characters the
        // layers box and its field keep, and shows without it, the same
        // number in the box as in the wizard, at every step it reaches (the
        // design stops at its primary wire, which so many turns leave no
        // room for).
        test::ProgramFixture f;
        forward::ForwardWindow* window = forwardWindow(f);
        QVERIFY(window);
        ForwardUser user(*window);
        UserDesign d;
        d.foil = true;
        int checked = 0;
        user.enter(d, [&](int step) {
            if (step == 3)
                user.type(Ctl::Winding1Text, QStringLiteral("123456789"));
            if (step < 3)
                return;
            QCOMPARE(editOf(window, Ctl::SecLayerText)->text(), QStringLiteral("123456789"));
            QCOMPARE(boxText(*window, Ctl::SecLayerText), QStringLiteral("123456789"));
            ++checked;
        });
        QVERIFY(checked >= 2);
    }

    void aPrintThatOverflowsIsTheCalculationError() {
        // A value at the top of a double overflows as the print-out is
        // written: printed from the open sheet, as from a design without one,
        // that is the calculation error, not the overflow's own text.
        test::ProgramFixture f;
        forward::ForwardWindow* window = forwardWindow(f);
        QVERIFY(window);
        ForwardUser user(*window);
        QVERIFY(user.enter({}));
        QVERIFY(window->resultSheet() && window->resultSheet()->isVisible());
        struct Overflowing : test::RecordingPrinter {
            bool printReport(const report::Report&) override { throw NumericError("Overflow"); }
        } overflowing;
        platform::PrintService* const printer = platform::services().printer;
        platform::services().printer = &overflowing;
        auto* print = f.main().findChild<QAction*>(QStringLiteral("mnuFilePrint"));
        QVERIFY(print && print->isEnabled());
        f.services().messages.clear();
        print->trigger();
        platform::services().printer = printer;
        QCOMPARE(f.services().messages.texts(),
                 (QStringList{QStringLiteral("Do you want to print this calculation, selection or "
                                             "design?"),
                              platform::kCalculationError}));
        QCOMPARE(f.services().messages.shown.back().title, platform::kCalculationErrorTitle);
        QVERIFY(window->resultSheet() && window->resultSheet()->isVisible());
        // The next print goes through.
        f.services().messages.clear();
        print->trigger();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
    }

    void primaryStrandsBeyondSixteenBitsStopTheirStep() {
        // The primary's sizes count the strands in 16 bits: a count beyond
        // is the calculation error at the step of the strands, not a design
        // with the sizes of the count typed before, which Open would refuse.
        test::ProgramFixture f;
        forward::ForwardWindow* window = forwardWindow(f);
        QVERIFY(window);
        ForwardUser user(*window);
        const Held refused = [&] {
            Held atStep4;
            user.enter({}, [&](int step) {
                if (step == 4) {
                    user.type(Ctl::PrimStrandsText, QStringLiteral("40000"));
                    atStep4 = held(*window);
                    f.services().messages.clear();
                }
            });
            return atStep4;
        }();
        QCOMPARE(f.services().messages.texts(), QStringList{platform::kCalculationError});
        QVERIFY(held(*window) == refused);
        QCOMPARE(window->wizard().designStep(), 4);
    }

    void absurdNumbersTypedAndStoredInEveryBox() {
        struct Base {
            UserDesign design;
            std::vector<std::pair<Ctl, int>> boxes; ///< each box and its step
        };
        std::vector<std::pair<Ctl, int>> standard;
        for (int i = 0; i < 9; ++i)
            standard.emplace_back(Nth(Ctl::Input0, i), 1);
        for (Ctl c : {Ctl::FluxText, Ctl::InterleavingText, Ctl::ScreenText})
            standard.emplace_back(c, 2);
        for (Ctl c : {Ctl::Winding1Text, Ctl::SecLayerText, Ctl::SecStrandsText})
            standard.emplace_back(c, 3);
        for (Ctl c : {Ctl::PrimLayersText, Ctl::PrimStrandsText})
            standard.emplace_back(c, 4);
        for (Ctl c : {Ctl::SupplyText, Ctl::SupplyNrOfLayersText, Ctl::NrOfOutputsCombo,
                      Ctl::Output0, Ctl::Output1, Ctl::Output2, Ctl::OutputNrOfLayersText})
            standard.emplace_back(c, 5);
        for (Ctl c : {Ctl::WireDiam1, Ctl::SecondaryWireDiamCombo, Ctl::WireDiam2, Ctl::WireDiam3})
            standard.emplace_back(c, 6);
        standard.emplace_back(Ctl::DemagWireDiamCombo, 7);
        std::vector<std::pair<Ctl, int>> custom;
        for (int i = 0; i < 7; ++i)
            custom.emplace_back(Nth(Ctl::Custom0, i), 1);
        custom.emplace_back(Ctl::FoilText, 6);
        // The flux typed, not taken from step 1, so that the file keeps what was typed.
        Base bases[2] = {{withSupplyAndOutputs({}), standard}, {customFoil(), custom}};
        for (Base& base : bases)
            base.design.flux = "200";
        // Beyond a double, absurd, and the top and bottom of a double in the
        // ten characters a box takes (1.5e308, nearly the largest double, the
        // smallest subnormal).
        const QString texts[] = {"1e309",   "-1e309",   "1e300",   "1e-320",
                                 "1.5e308", "1.79e308", "4.9e-324"};

        QTemporaryDir dir;
        const QString baseFile = dir.filePath(QStringLiteral("base.log"));
        const QString file = dir.filePath(QStringLiteral("typed.log"));
        for (const Base& base : bases) {
            test::ProgramFixture f;
            forward::ForwardWindow* window = forwardWindow(f);
            QVERIFY(window);
            ForwardUser user(*window);
            auto& messages = f.services().messages;
            // The winding-height question answered No, the answer with which
            // the design goes on, as Open takes a file.
            messages.whileOpen = [&messages](const platform::Message& m) {
                if (m.buttons == platform::Buttons::YesNo)
                    messages.script.push_front(platform::Answer::No);
            };
            QVERIFY(user.enter(base.design));
            test::fileMenu(f, "mnuFileSave", baseFile);
            const QByteArray baseBytes = test::bytesOf(baseFile);
            QCOMPARE(baseBytes.size(), 502);
            for (const auto& entry : base.boxes)
                for (const QString& text : texts) {
                    // Named copies: a lambda below takes them, which a
                    // structured binding cannot give it in every compiler.
                    const auto box = entry.first;
                    const auto boxStep = entry.second;
                    const QByteArray what =
                        QByteArray(forward::ObjectName(box).data()) + " '" + text.toUtf8() + "'";
                    // Typed at its step, the rest of the design as before,
                    // from the design's own file (no box left as the last
                    // run typed it).
                    test::fileMenu(f, "mnuFileOpen", baseFile);
                    f.main().placeToolForm(window);
                    user.press(Ctl::ReenterButton);
                    messages.clear();
                    std::map<int, Held> atContinue;
                    const bool designed = user.enter(base.design, [&](int step) {
                        if (step == boxStep)
                            user.type(box, text);
                        atContinue[step] = held(*window);
                    });
                    const QString stray = strayMessage(messages.shown);
                    QVERIFY2(stray.isEmpty(), what + ": " + stray.toUtf8());
                    const bool overflows = text.endsWith(QLatin1String("e309"));
                    if (!designed) {
                        // Refused at a step, with the calculation error at
                        // the box's own step for a number beyond a double;
                        // the window as it was before that Continue.
                        const int step = window->wizard().designStep();
                        QVERIFY2(!messages.shown.empty(), what);
                        QVERIFY2(held(*window) == atContinue[step], what);
                        QVERIFY2(boxText(*window, box) == text,
                                 what + " shows " + boxText(*window, box).toUtf8() + " at " +
                                     QByteArray::number(window->wizard().designStep()) + ": " +
                                     messages.texts().join(" | ").toUtf8());
                        if (overflows)
                            QVERIFY2(step == boxStep &&
                                         messages.shown.back().text == platform::kCalculationError,
                                     what + ": " + messages.texts().join(" | ").toUtf8());
                    } else {
                        // Taken: saved and opened again, the same boxes, design and bytes.
                        QVERIFY2(!overflows, what);
                        const Held typed = held(*window);
                        const forward::FwdSheet sheet = window->wizard().sheet();
                        const FwdEntries entries = window->wizard().entries();
                        test::fileMenu(f, "mnuFileSave", file);
                        const QByteArray bytes = test::bytesOf(file);
                        messages.clear();
                        test::fileMenu(f, "mnuFileOpen", file);
                        QVERIFY2(messages.shown.empty(),
                                 what + ": " + messages.texts().join(" | ").toUtf8());
                        QVERIFY2(AsShown(window->wizard().entries()) == AsShown(entries), what);
                        QVERIFY2(SameDesign(window->wizard().design(), typed.design), what);
                        QVERIFY2(window->wizard().sheet().fields == sheet.fields &&
                                     window->wizard().sheet().table == sheet.table,
                                 what);
                        test::fileMenu(f, "mnuFileSave", file);
                        QVERIFY2(test::bytesOf(file) == bytes, what);
                    }
                    // Stored in the design's file: Open refuses what typing
                    // refused, and changes nothing; what the last step alone
                    // refused opens, as the wizard saves it.
                    FwdEntries stored = forward::DecodeFwdLogRecord(baseBytes);
                    std::string* field = storedText(stored, box);
                    if (!field || designed)
                        continue;
                    *field = text.toStdString();
                    QVERIFY(
                        writeFile(file, forward::EncodeFwdLogRecord(
                                            stored, QStringLiteral("Forward transformer design"))));
                    const Held before = held(*window);
                    messages.clear();
                    test::fileMenu(f, "mnuFileOpen", file);
                    if (messages.texts() == QStringList{platform::kCalculationError}) {
                        // Refused by the last step's calculation alone: the
                        // wizard stays at step 7 and saves the entries, and
                        // the file opens to them there, with the same message.
                        QVERIFY2(window->wizard().designStep() == 7 &&
                                     boxText(*window, box) == text,
                                 what + " stored");
                        continue;
                    }
                    QVERIFY2(messages.texts() ==
                                 QStringList{QStringLiteral("Wrong log file or file corrupted")},
                             what + " stored: " + messages.texts().join(" | ").toUtf8());
                    QVERIFY2(held(*window) == before, what + " stored");
                }
        }
    }
};

} // namespace

QTEST_MAIN(ForwardFilesTest)
#include "forward_files_test.moc"
