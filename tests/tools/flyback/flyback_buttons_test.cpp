// Guards the flyback windows' command buttons as the user presses them in the
// program's main window: by the mouse, by Enter on the focused button and by
// its accelerator (Alt and the underlined letter, which reaches only the
// child window in front). "&Continue" shows the first rule of its step that
// the entries break and stays at the step; "&Re-enter data" goes back to the
// first step; "&Datasheet" opens the chosen size's data sheet (nothing for a
// custom core); the sheet's "&Close" closes it (not the wizard's Continue
// behind it); the "Custom" and "Standard" options show and hide the custom
// core's boxes. And File Save and Print of a design whose air-gap box holds a
// number beyond a double give the calculation error and keep the window.
#include "design_script.h"
#include "flyback_main_window.h"
#include "press_button.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::flyback;
using namespace kelmora::flyback::test;

namespace {

using kelmora::test::Press;

// A row's `how` both names the row through this table and is cast to Press for pressButton, so
// this order has to follow the order of the Press values.
const char* const kPresses[] = {"mouse", "Enter", "accelerator"};

/// The worked design typed and continued through `steps` steps.
void continueThrough(FlybackWizard& w, int steps) {
    // Each pass types one step of the worked design and presses Continue, so after k passes the
    // wizard stands at step k + 1; the tests check this, for example 5 passes leaving step 6.
    // Messages shown on the way are left in the services for the caller to clear.
    for (int step = 1; step <= steps; ++step) {
        TypeStep(w.form(), Design::Worked, step);
        w.Continue();
    }
}

} // namespace

// Each test builds its own FlybackMainWindow from the one shared catalogue, so no row inherits the
// steps, messages or open sheets of the row before it.
class FlybackButtonsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedFixtureCatalogue> catalogue;

    // Finds the control by its object name under `w` and stops the whole run with qFatal when it
    // is absent, so a renamed control ends the tests with its name instead of dereferencing null.
    template <typename T> static T* child(QWidget* w, const char* name) {
        T* found = w->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

private slots:
    // The catalogue lives for the whole test case, and every FlybackMainWindow made below is built
    // from it; it is released only after the last test.
    void initTestCase() { catalogue = std::make_unique<ScopedFixtureCatalogue>(); }
    void cleanupTestCase() { catalogue.reset(); }

    // Builds 21 rows: each of the 7 steps with each of the three ways of pressing.
    void continueShowsTheFirstRuleItsStepBreaks_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("message");
        // The first rule of each step, in step order; the texts are compared character for
        // character with what the window shows.
        const char* const first[7] = {"Please select a ferrite.",
                                      "Pleas enter a value for the peak flux.",
                                      "Please enter a value for the primary number of windings.",
                                      "Please enter a value for the secondary number of layers.",
                                      "Please enter a value for the supply voltage.",
                                      "Please enter a value for the primary wire diameter.",
                                      "Please enter a value for the airgap width."};
        for (int step = 1; step <= 7; ++step)
            for (int how = 0; how < 3; ++how)
                QTest::addRow("step %d, %s", step, kPresses[how])
                    << step << how << QString::fromLatin1(first[step - 1]);
    }

    void continueShowsTheFirstRuleItsStepBreaks() {
        QFETCH(int, step);
        QFETCH(int, how);
        QFETCH(QString, message);
        FlybackMainWindow m(*catalogue);
        FlybackWizard& w = m.window->wizard();
        // Continuing through the steps before `step` puts the wizard at `step` with the earlier
        // steps' worked entries accepted.
        continueThrough(w, step - 1);
        QCOMPARE(w.DesignStep(), step);
        // The step's entries, the box of its first rule left empty (step 1:
        // the defaults, no grade chosen).
        form::FormState& f = w.form();
        const char* const emptied[7] = {nullptr,         "Flux_text",   "PrimWindings_text",
                                        "SecLayer_text", "Supply_text", "PrimaryWireDiameter_combo",
                                        "Airgap_text"};
        // Step 1 is not typed, because TypeStep would choose a ferrite and the step's first rule
        // would then pass.
        if (step > 1)
            TypeStep(f, Design::Worked, step);
        if (emptied[step - 1])
            f.type(emptied[step - 1], "");
        // Only the messages of this one press are counted.
        m.services.messages.clear();
        // A snapshot of all the entries, to show that a refused Continue changes none of them.
        const auto before = f.values();
        // A box of the step's frame holds the focus for the accelerator.
        const char* const boxes[7] = {"input_text_0",    "Interleaving_text",     "PrimLayers_text",
                                      "SecStrands_text", "SupplyNrOfLayers_text", "foil_text",
                                      "Airgap_text"};
        // At step 6 the focus goes to the line edit of the first secondary wire-diameter combo; at
        // the other steps it goes to the step's box from `boxes`.
        QWidget* elsewhere = step == 6
                                 ? child<QComboBox>(m.window, "WireDiameter_combo_1")->lineEdit()
                                 : child<QLineEdit>(m.window, boxes[step - 1]);
        // Alt+C is the accelerator of "&Continue"; `elsewhere` holds the focus, so Enter and the
        // accelerator do not start from the button itself.
        kelmora::test::pressButton(child<QPushButton>(m.window, "Continue_button"),
                                   static_cast<Press>(how), Qt::Key_C, elsewhere);
        // Exactly one message, the step's first rule, shown with an empty title.
        QCOMPARE(m.services.messages.texts(), QStringList{message});
        QCOMPARE(m.services.messages.shown[0].title, QString());
        // A refused Continue keeps the step and the entries and opens no result sheet.
        QCOMPARE(w.DesignStep(), step);
        QVERIFY(f.values() == before);
        QVERIFY(!m.window->resultSheet());
    }

    // Three rows, one for each way of pressing.
    void reenterGoesBackToTheFirstStep_data() {
        QTest::addColumn<int>("how");
        for (int how = 0; how < 3; ++how)
            QTest::addRow("%s", kPresses[how]) << how;
    }

    void reenterGoesBackToTheFirstStep() {
        QFETCH(int, how);
        FlybackMainWindow m(*catalogue);
        // Five continues leave the wizard at step 6, with the worked entries of steps 1 to 5 in
        // place.
        continueThrough(m.window->wizard(), 5);
        QCOMPARE(m.window->wizard().DesignStep(), 6);
        // The primary-turns text is read before the press so that it can be compared after
        // Re-enter.
        const QString turns = child<QLineEdit>(m.window, "PrimWindings_text")->text();
        m.services.messages.clear();
        kelmora::test::pressButton(
            child<QPushButton>(m.window, "Reenter_button"), static_cast<Press>(how), Qt::Key_R,
            child<QComboBox>(m.window, "PrimaryWireDiameter_combo")->lineEdit());
        QCOMPARE(m.services.messages.texts(), QStringList());
        QCOMPARE(m.window->wizard().DesignStep(), 1);
        // The first four frames are shown and usable again, and the option, wire and air-gap
        // frames are hidden.
        for (const char* frame : {"Transformerdata_frame", "Flux_frame", "PrimWindingdata_frame",
                                  "SecWindingdata_frame"}) {
            QVERIFY2(child<QGroupBox>(m.window, frame)->isVisible(), frame);
            QVERIFY2(child<QGroupBox>(m.window, frame)->isEnabled(), frame);
        }
        for (const char* frame : {"Option_frame", "Wiredata_frame", "Airgap_frame"})
            QVERIFY2(!child<QGroupBox>(m.window, frame)->isVisible(), frame);
        // Re-enter keeps the entries: the turns are as before, and input_text_1 still holds the
        // 300 typed at step 1.
        QCOMPARE(child<QLineEdit>(m.window, "PrimWindings_text")->text(), turns);
        QCOMPARE(child<QLineEdit>(m.window, "input_text_1")->text(), QStringLiteral("300"));
    }

    // Six rows: the standard ETD29/16/10 core and a custom core, each with all three ways of
    // pressing.
    void datasheetOpensTheChosenSize_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("custom");
        for (bool custom : {false, true})
            for (int how = 0; how < 3; ++how)
                QTest::addRow("%s core, %s", custom ? "custom" : "ETD29/16/10", kPresses[how])
                    << how << custom;
    }

    void datasheetOpensTheChosenSize() {
        QFETCH(int, how);
        QFETCH(bool, custom);
        FlybackMainWindow m(*catalogue);
        // Writes a sheet for the chosen size under "sheets"; its file name is the size with '/'
        // turned into '_', and its content is only a PDF header line.
        QVERIFY(QDir(m.folder.path()).mkpath(QStringLiteral("sheets")));
        const QString sheet = m.file(QStringLiteral("sheets/ETD29_16_10.pdf"), "%PDF-1.4\n");
        // Only step 1 is typed. The custom design clicks Custom_option, so no standard size is in
        // play.
        TypeStep(m.window->wizard().form(), custom ? Design::CustomFoil : Design::Worked, 1);
        m.services.messages.clear();
        kelmora::test::pressButton(child<QPushButton>(m.window, "Datasheet_button"),
                                   static_cast<Press>(how), Qt::Key_D,
                                   child<QLineEdit>(m.window, "input_text_0"));
        QCOMPARE(m.services.messages.texts(), QStringList());
        // The standard size opens exactly its sheet by absolute path; the custom core opens
        // nothing, and neither case shows a message.
        QCOMPARE(m.services.documents.opened,
                 custom ? QStringList() : QStringList{QFileInfo(sheet).absoluteFilePath()});
    }

    void closeClosesTheSheet_data() {
        QTest::addColumn<int>("how");
        for (int how = 0; how < 3; ++how)
            QTest::addRow("%s", kPresses[how]) << how;
    }

    void closeClosesTheSheet() {
        QFETCH(int, how);
        FlybackMainWindow m(*catalogue);
        // Seven continues run the worked design through and open the result sheet.
        continueThrough(m.window->wizard(), 7);
        // The QPointer becomes null once the sheet is destroyed, which QTRY_VERIFY below waits
        // for.
        QPointer<FlybackResultWindow> sheet = m.window->resultSheet();
        QVERIFY(sheet);
        QCOMPARE(m.inFront(), static_cast<QWidget*>(sheet.data()));
        m.services.messages.clear();
        // Alt+C is also the wizard's Continue: in the sheet it closes the sheet.
        kelmora::test::pressButton(child<QPushButton>(sheet, "CloseFBResult_button"),
                                   static_cast<Press>(how), Qt::Key_C, sheet);
        QTRY_VERIFY(!sheet);
        QVERIFY(!m.window->resultSheet());
        QCOMPARE(m.services.messages.texts(), QStringList());
        // The wizard stays at step 7, so the press did not reach the wizard's Continue behind the
        // sheet.
        QCOMPARE(m.window->wizard().DesignStep(), 7);
        QCOMPARE(m.inFront(), static_cast<QWidget*>(m.window));
    }

    // Two rows: the mouse on the option, and Space on the focused option.
    void customAndStandardShowAndHideTheCustomBoxes_data() {
        QTest::addColumn<bool>("keys");
        QTest::addRow("mouse") << false;
        QTest::addRow("Space") << true;
    }

    void customAndStandardShowAndHideTheCustomBoxes() {
        QFETCH(bool, keys);
        FlybackMainWindow m(*catalogue);
        QWidget* w = m.window;
        // Chooses an option by the row's means; processEvents lets any queued handling run before
        // the checks.
        const auto choose = [&](const char* option) {
            auto* o = child<QRadioButton>(w, option);
            if (keys) {
                o->setFocus();
                QTest::keyClick(o, Qt::Key_Space);
            } else { // on its round button
                QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
            }
            QCoreApplication::processEvents();
        };
        // Step 1 of the worked design first, so the standard family and size are chosen before
        // Custom is picked.
        TypeStep(m.window->wizard().form(), Design::Worked, 1);
        choose("Custom_option");
        QVERIFY(child<QRadioButton>(w, "Custom_option")->isChecked());
        QVERIFY(!child<QRadioButton>(w, "Existing_option")->isChecked());
        // All seven custom boxes are shown, and they start empty.
        for (int i = 0; i < 7; ++i) {
            const QByteArray name = "CustomInput_text_" + QByteArray::number(i);
            QVERIFY2(child<QLineEdit>(w, name.constData())->isVisible(), name.constData());
            QCOMPARE(child<QLineEdit>(w, name.constData())->text(), QString());
        }
        // Choosing Custom moves the focus to the first custom box.
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "CustomInput_text_0"));
        // While Custom is chosen, the family combo and the size list are disabled.
        QVERIFY(!child<QComboBox>(w, "Corefamily_combo")->isEnabled());
        QVERIFY(!child<QListWidget>(w, "Coretype_list")->isEnabled());
        // Continue asks for the custom values first.
        QTest::mouseClick(child<QPushButton>(w, "Continue_button"), Qt::LeftButton);
        QCOMPARE(m.services.messages.texts(),
                 QStringList{"Please make sure that all custom core parameters are entered!"});
        m.services.messages.clear();
        // Back to Existing: the custom boxes hide and the family combo is enabled again. Continue
        // then asks for a core family, although ETD had been chosen before Custom.
        choose("Existing_option");
        QVERIFY(child<QRadioButton>(w, "Existing_option")->isChecked());
        QVERIFY(!child<QLineEdit>(w, "CustomInput_text_0")->isVisible());
        QVERIFY(child<QComboBox>(w, "Corefamily_combo")->isEnabled());
        QTest::mouseClick(child<QPushButton>(w, "Continue_button"), Qt::LeftButton);
        QCOMPARE(m.services.messages.texts(), QStringList{"Please select a core family!"});
    }

    void saveAndPrintOfAGapBeyondADoubleGiveTheCalculationError() {
        FlybackMainWindow m(*catalogue);
        FlybackWizard& w = m.window->wizard();
        // Runs the worked design through, so that Save has a result to write.
        continueThrough(w, 7);
        QVERIFY(m.window->resultSheet());
        const QString path = m.folder.filePath(QStringLiteral("kept.log"));
        const QByteArray kept = m.fileSave(path);
        // A Save of the finished design writes one record of kFBLogRecordLength bytes.
        QCOMPARE(kept.size(), kFBLogRecordLength);
        // The sheet closed, then the gap typed as a number beyond a double.
        QTest::mouseClick(child<QPushButton>(m.window->resultSheet(), "CloseFBResult_button"),
                          Qt::LeftButton);
        QTRY_VERIFY(!m.window->resultSheet());
        auto* gap = child<QLineEdit>(m.window, "Airgap_text");
        gap->setFocus();
        gap->selectAll();
        // 1e309 is beyond the largest finite double (about 1.8e308), so the box cannot be read as
        // a finite number.
        QTest::keyClicks(gap, QStringLiteral("1e309"));
        // Snapshots of the entries and of the design state, to show that neither Save nor Print
        // changes them.
        const auto before = w.form().values();
        const FlybackDesignState design = w.design().state();
        m.services.messages.clear();
        // Save shows the first calculation error, and the file still holds exactly the record
        // written before.
        QCOMPARE(m.fileSave(path), kept);
        // File Print, as once the wizard has lost the activation (the sheet
        // is made for the print from the boxes as they stand).
        m.services.messages.script = {platform::Answer::Ok};
        auto* print = m.main->findChild<QAction*>(QStringLiteral("mnuFilePrint"));
        // Enabled here by hand because a disabled QAction ignores trigger().
        print->setEnabled(true);
        print->trigger();
        // Print shows the calculation error, then the print question, which the script answers Ok,
        // then the calculation error again.
        const QStringList calculation{platform::kCalculationError};
        QCOMPARE(m.services.messages.texts(),
                 calculation +
                     QStringList{"Do you want to print this calculation, selection or "
                                 "design?"} +
                     calculation);
        QCOMPARE(m.services.messages.shown[0].title, platform::kCalculationErrorTitle);
        QCOMPARE(m.services.messages.shown[2].title, platform::kCalculationErrorTitle);
        // Nothing is printed, no sheet opens, and the entries, the design state and the typed gap
        // all stay as they were.
        QVERIFY(m.services.printer.reports.empty());
        QVERIFY(!m.window->resultSheet());
        QVERIFY(w.form().values() == before);
        QVERIFY(w.design().state() == design);
        QCOMPARE(gap->text(), QStringLiteral("1e309"));
    }
};

// QTEST_MAIN supplies main(), which runs every private slot in turn; the .moc include gives
// Q_OBJECT its meta-object.
QTEST_MAIN(FlybackButtonsTest)
#include "flyback_buttons_test.moc"
