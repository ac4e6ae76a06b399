// Guards the flyback windows in the program's main window: typing and Enter in
// the real controls reach the wizard, File > Print is off while the wizard is
// active and on for its result sheet, the sheet is filled again from the
// current design by every step 7 and Open (not left with the old numbers),
// File Print prints it, File Save and Open write and read the entry file
// (a short file changes nothing), a paste beyond a box's field is refused
// whole, not cut, and a number beyond a double in a box that a step's rules
// reach later never hides the message of a rule broken before it.
#include "flyback_fixture.h"
#include "layout_checks.h"
#include "open_entry_file.h"
#include "paste_text.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/tool_registry.h"
#include "tools/flyback/flyback_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::flyback;

namespace {

/// A box typed with a text, in the order given.
using Typed = QList<std::pair<const char*, const char*>>;

} // namespace

Q_DECLARE_METATYPE(Typed)

class FlybackWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<flyback::test::ScopedFixtureCatalogue> catalogue;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<shell::MainWindow> main;
    FlybackWindow* window = nullptr;

    template <typename T> T* child(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void typeInto(const char* name, const char* text) {
        QLineEdit* box = child<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    void choose(const char* name, const char* item) {
        auto* combo = child<QComboBox>(name);
        const int i = combo->findText(QString::fromLatin1(item));
        QVERIFY(i >= 0);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    void typeCombo(const char* name, const char* text) {
        auto* combo = child<QComboBox>(name);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), text);
    }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    /// Types into a box or the box of an editable list.
    void typeAny(const char* name, const char* text) {
        if (window->findChild<QComboBox*>(QString::fromLatin1(name)))
            typeCombo(name, text);
        else
            typeInto(name, text);
    }
    QAction* printAction() { return main->findChild<QAction*>(QStringLiteral("mnuFilePrint")); }
    QString sheetText(const char* name) {
        if (!window->resultSheet())
            qFatal("no result sheet");
        return window->resultSheet()->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    /// The worked design typed into the window up to the frame of `step`
    /// (1 to 7), each step before it continued.
    void designUpTo(int step) {
        choose("Ferite_combo", "MK25");
        choose("Corefamily_combo", "ETD");
        child<QListWidget>("Coretype_list")->setCurrentRow(0);
        const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
        for (int i = 0; i < 9; ++i)
            typeInto(qPrintable(QStringLiteral("input_text_%1").arg(i)), values[i]);
        for (int at = 1; at < step; ++at) {
            if (at == 2) {
                typeInto("Flux_text", "200");
                typeInto("Interleaving_text", "0.05");
                typeInto("Screen_text", "0.1");
            } else if (at == 3) {
                typeInto("PrimLayers_text", "2");
            } else if (at == 6) {
                typeCombo("PrimaryWireDiameter_combo", "0.3");
                typeCombo("WireDiameter_combo_1", "0.5");
            }
            click("Continue_button");
        }
    }

    /// The worked design, typed into the window, up to its result sheet.
    void design(const char* vout = "12") {
        choose("Ferite_combo", "MK25");
        choose("Corefamily_combo", "ETD");
        child<QListWidget>("Coretype_list")->setCurrentRow(0);
        const char* const values[9] = {"100", "300", vout, "0.7", "1", "0.4", "60", "40", "2"};
        for (int i = 0; i < 9; ++i)
            typeInto(qPrintable(QStringLiteral("input_text_%1").arg(i)), values[i]);
        click("Continue_button");
        typeInto("Flux_text", "200");
        typeInto("Interleaving_text", "0.05");
        typeInto("Screen_text", "0.1");
        click("Continue_button");
        typeInto("PrimLayers_text", "2");
        click("Continue_button");
        click("Continue_button");
        click("Continue_button");
        typeCombo("PrimaryWireDiameter_combo", "0.3");
        typeCombo("WireDiameter_combo_1", "0.5");
        click("Continue_button");
        typeInto("Airgap_text", "0.1");
        click("Continue_button");
    }

private slots:
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        catalogue = std::make_unique<flyback::test::ScopedFixtureCatalogue>();
        folder = std::make_unique<QTemporaryDir>();
        shell::appState() = shell::AppState{};
        shell::ToolRegistry::instance().setFactory(
            shell::ToolSlot::Tool2, [] { return std::make_unique<FlybackWindow>(); });
        QDir::setCurrent(folder->path());
        QFile ini(folder->filePath("Zuzaruza.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[ADOBEREADER]\nEXE=reader\nPDFDIR=sheets/\n");
        ini.close();
        main = std::make_unique<shell::MainWindow>();
        main->startUp();
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        main->showTool(2);
        window = static_cast<FlybackWindow*>(main->toolWindow(2));
        QVERIFY(window);
    }
    void cleanup() {
        main.reset();
        QDir::setCurrent(QDir::tempPath());
        folder.reset();
        catalogue.reset();
        services.reset();
    }

    void framesInTheirArrangement() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Flyback Tansformer Design"));
        QCOMPARE(window->font(), QApplication::font()); // the program's one font
        const auto place = [&](const char* name) { return child<QGroupBox>(name)->geometry(); };
        // Transformer data on the left; flux, primary, secondary in the middle;
        // options, wires, air gap on the right; the buttons below.
        QVERIFY(place("Transformerdata_frame").right() < place("Flux_frame").left());
        QVERIFY(place("Flux_frame").bottom() < place("PrimWindingdata_frame").top());
        QVERIFY(place("PrimWindingdata_frame").bottom() < place("SecWindingdata_frame").top());
        QVERIFY(place("Flux_frame").right() < place("Option_frame").left());
        QVERIFY(place("Option_frame").bottom() < place("Wiredata_frame").top());
        QVERIFY(place("Wiredata_frame").bottom() < place("Airgap_frame").top());
        const QRect continueButton = child<QPushButton>("Continue_button")->geometry();
        QVERIFY(continueButton.top() > place("Transformerdata_frame").bottom());
        QVERIFY(continueButton.left() < child<QPushButton>("Reenter_button")->geometry().left());
        QVERIFY(child<QGroupBox>("Transformerdata_frame")->isVisible());
        QVERIFY(!child<QGroupBox>("Flux_frame")->isVisible());
        QCOMPARE(child<QComboBox>("Ferite_combo")->count(), 4);
    }

    void typingAndEnterReachTheWizard() {
        typeInto("input_text_0", "100");
        QCOMPARE(window->wizard().form().text("input_text_0"), std::string("100"));
        QTest::keyClick(child<QLineEdit>("input_text_0"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("input_text_1"));
        click("Continue_button");
        QCOMPARE(services->messages.texts(), QStringList{"Please select a ferrite."});
        QCOMPARE(window->wizard().DesignStep(), 1);
    }

    void printIsOffForTheWizardAndOnForTheSheet() {
        QVERIFY(!printAction()->isEnabled());
        design();
        QCOMPARE(services->messages.texts().join("|"), QString());
        QVERIFY(window->resultSheet());
        QCOMPARE(window->resultSheet()->windowTitle(),
                 QStringLiteral("Flyback transformer winding design:  ETD29/16/10"));
        QCOMPARE(main->mdiArea()->activeSubWindow()->widget(), window->resultSheet());
        QVERIFY(printAction()->isEnabled());
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
        QVERIFY(!printAction()->isEnabled());
    }

    void stepSevenAndOpenFillTheSheetAgain() {
        design();
        QPointer<FlybackResultWindow> sheet = window->resultSheet();
        QCOMPARE(sheetText("Vo_label"), QStringLiteral("12.0"));
        click("Reenter_button");
        design("15");
        QCOMPARE(window->resultSheet(), sheet.data());
        QCOMPARE(sheetText("Vo_label"), QStringLiteral("15.0"));
        // Save the 15 V design, go back to 12 V, open the file: the sheet shows 15 V.
        const QString path = folder->filePath("design.log");
        services->fileDialogs.answers = {path};
        main->fileCommands().fileSave();
        QCOMPARE(QFileInfo(path).size(), qint64(kFBLogRecordLength));
        click("Reenter_button");
        design("12");
        QCOMPARE(sheetText("Vo_label"), QStringLiteral("12.0"));
        services->fileDialogs.answers = {path};
        main->fileCommands().fileOpen();
        QCOMPARE(services->messages.texts(), QStringList{});
        QCOMPARE(sheetText("Vo_label"), QStringLiteral("15.0"));
        QCOMPARE(window->wizard().DesignStep(), 7);
    }

    void filePrintPrintsTheSheet() {
        design();
        main->fileCommands().filePrint();
        QCOMPARE(services->printer.reports.size(), std::size_t(1));
        const auto lines = services->printer.reports[0].toLines();
        QCOMPARE(QString::fromStdString(lines[0]),
                 QStringLiteral(" Flyback transformer winding design:  ETD29/16/10"));
    }

    void printWithoutADesignIsRefused() {
        window->print();
        QCOMPARE(services->messages.texts(), QStringList{"Please enter all data before printing."});
        QVERIFY(services->printer.reports.empty());
    }

    void closedSheetIsMadeAgain() {
        design();
        QTest::mouseClick(window->resultSheet()->findChild<QPushButton*>("CloseFBResult_button"),
                          Qt::LeftButton);
        QTRY_VERIFY(!window->resultSheet());
        window->print();
        QVERIFY(window->resultSheet());
        QCOMPARE(services->printer.reports.size(), std::size_t(1));
    }

    void captionsAndValuesFitTheirControls() {
        // Every frame open and every label written: the opened worked design,
        // its sheet, and the wizard after Re-enter at step 1 with a custom core.
        design();
        QCoreApplication::processEvents();
        QStringList faults = kelmora::test::layoutFaults(window) +
                             kelmora::test::layoutFaults(window->resultSheet());
        if (qEnvironmentVariableIsSet("KELMORA_SCREENSHOT_DIR")) {
            const QString folder = qEnvironmentVariable("KELMORA_SCREENSHOT_DIR");
            window->grab().save(folder + "/flyback-wizard.png");
            window->resultSheet()->grab().save(folder + "/flyback-sheet.png");
        }
        click("Reenter_button");
        window->wizard().form().click("Custom_option");
        QCoreApplication::processEvents();
        faults << kelmora::test::layoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void shortFileChangesNothing() {
        const QString path = folder->filePath("short.log");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("Flyback transformer design").leftJustified(459, ' '));
        }
        const auto before = window->wizard().form().values();
        kelmora::test::openEntryFile(*window, path);
        QCOMPARE(services->messages.shown.size(), std::size_t(1));
        QVERIFY(window->wizard().form().values() == before);
        QVERIFY(!window->resultSheet());
    }

    // A box holds the ten characters of its entry-file field: a paste that
    // would make its text longer leaves the text, and the wizard's, as they
    // were ("3.1234567E+2" is not the 3.12 V of "3.1234567E"); one that fits
    // is taken whole.
    // A step's rules read each box when they reach it: a number beyond a
    // double in a box further on (of this step, or of a later one still
    // holding it after "Re-enter data") leaves Continue with the message of
    // the rule broken before it; where the rules reach the box, its number is
    // the calculation error. The step stays.
    void aNumberBeyondADoubleNeverHidesAnEarlierRule_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<Typed>("typed"); ///< the later box first, then the rule broken
        QTest::addColumn<QString>("message");
        const QString calculationError = QStringLiteral("Calculation error");
        for (const char* beyond : {"1e309", "-1e309"}) {
            const auto row = [beyond](const char* what) -> QTestData& {
                return QTest::addRow("%s %s", what, beyond);
            };
            row("V in 0, creepage") << 1 << Typed{{"input_text_8", beyond}, {"input_text_1", "0"}}
                                    << "The AC input has to be greater than zero";
            row("V out 0, duty") << 1 << Typed{{"input_text_5", beyond}, {"input_text_2", "0"}}
                                 << "The DC output has to be greater than zero.";
            row("duty 0.6, ambient")
                << 1 << Typed{{"input_text_6", beyond}, {"input_text_5", "0.6"}}
                << "The dutyfactor has to be less than 0.5, and greater than 0.";
            row("rise 0, ambient") << 1 << Typed{{"input_text_6", beyond}, {"input_text_7", "0"}}
                                   << "Allowed temperature rise has to be greater than 0.";
            row("V in 0, a flux kept from before")
                << 2 << Typed{{"Flux_text", beyond}, {"Reenter_button", ""}, {"input_text_1", "0"}}
                << "The AC input has to be greater than zero";
            row("creepage reached") << 1 << Typed{{"input_text_8", beyond}} << calculationError;
            row("no primary turn, strands")
                << 3 << Typed{{"PrimStrands_text", beyond}, {"PrimWindings_text", "0"}}
                << "The number of primary windings has to be greater than 1!";
            row("supply 0, its layers")
                << 5
                << Typed{{"RequiredSupply_check", ""},
                         {"SupplyNrOfLayers_text", beyond},
                         {"Supply_text", "0"}}
                << "Please enter a value other than zero for the supply voltage.";
            row("primary wire 0, secondary wire")
                << 6 << Typed{{"WireDiameter_combo_1", beyond}, {"PrimaryWireDiameter_combo", "0"}}
                << "Primary wire diameter should be >0 but <%1."; // the step's maximum
        }
    }

    void aNumberBeyondADoubleNeverHidesAnEarlierRule() {
        QFETCH(int, step);
        QFETCH(Typed, typed);
        QFETCH(QString, message);
        designUpTo(step);
        QCOMPARE(services->messages.texts().join("|"), QString());
        for (const auto& [name, text] : typed) {
            if (auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name)))
                QTest::mouseClick(button, Qt::LeftButton);
            else if (auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name)))
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            else
                typeAny(name, text);
        }
        // Typing may already have run a box's own handler; what counts is Continue's.
        services->messages.clear();
        const int at = window->wizard().DesignStep();
        click("Continue_button");
        if (message.contains("%1"))
            message = message.arg(window->wizard().design().state().PrimMaxdiam, 0, 'f', 3);
        QCOMPARE(services->messages.texts(), QStringList{message});
        QCOMPARE(window->wizard().DesignStep(), at);
    }

    // A number beyond a double kept in a box of a later step after "Re-enter
    // data" (the air gap's frame hidden again) stops no step before it: the
    // steps go on to the air gap, whose own check gives the calculation error.
    void aNumberBeyondADoubleInAHiddenLaterBoxStopsNoStepBeforeIt() {
        designUpTo(7);
        typeInto("Airgap_text", "1e309");
        click("Continue_button");
        QCOMPARE(services->messages.texts(), QStringList{"Calculation error"});
        click("Reenter_button");
        QVERIFY(!child<QLineEdit>("Airgap_text")->isVisible());
        for (int step = 1; step < 7; ++step) {
            click("Continue_button");
            QCOMPARE(services->messages.texts(), QStringList{"Calculation error"});
            QCOMPARE(window->wizard().DesignStep(), step + 1);
        }
        QCOMPARE(child<QLineEdit>("Airgap_text")->text(), QStringLiteral("1e309"));
        click("Continue_button");
        QCOMPARE(services->messages.texts(),
                 (QStringList{"Calculation error", "Calculation error"}));
        QCOMPARE(window->wizard().DesignStep(), 7);
        typeInto("Airgap_text", "0.1");
        click("Continue_button");
        QVERIFY(window->resultSheet());
    }

    void pasteBeyondTheFieldIsRefusedWhole_data() {
        kelmora::test::addPasteColumns();
        const auto row = kelmora::test::addPasteRow;
        row("too long for the empty box", "input_text_1", "", "3.1234567E+2", "");
        row("no room left after the text", "input_text_1", "300", ".12345678", "300");
        row("the widest text fits the empty box", "input_text_0", "", "8888888888", "8888888888");
        row("fills the room left", "input_text_1", "300", ".123456", "300.123456");
    }

    void pasteBeyondTheFieldIsRefusedWhole() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QLineEdit* box = child<QLineEdit>(qPrintable(name));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        QVERIFY(kelmora::test::pasteText(box, pasted));
        QCOMPARE(box->text(), shown);
        QCOMPARE(window->wizard().form().text(name.toStdString()), shown.toStdString());
    }
};

QTEST_MAIN(FlybackWindowTest)
#include "flyback_window_test.moc"
