// Guards the forward windows on screen (offscreen): the controls found by
// their object names in their frames, a design typed and clicked through the
// widgets to its result sheet, Enter moving the focus along the chain, the
// sheet's fields, panel and blinking warnings, File Print with and without an
// open sheet, no caption wider than the control that shows it, and a paste
// beyond a box's field refused whole, so that no step designs with a cut value.
#include "forward_fixture.h"
#include "paste_text.h"
#include "recording_services.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_result_window.h"

#include "shell/shell_host.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::forward;

class PlacingHost : public shell::ShellHost {
public:
    void showTool(int) override {}
    void placeToolForm(QWidget* window) override {
        placed << window;
        window->show();
    }
    shell::ToolWindow* toolWindow(int) override { return nullptr; }
    shell::ToolWindow* userDefinedCoreWindow() override { return nullptr; }
    void openDatasheet(const QString& fileName) override { datasheets << fileName; }
    QList<QWidget*> placed;
    QStringList datasheets;
};

class ForwardWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forward::test::ForwardCatalogue> cat;
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<PlacingHost> host;
    std::unique_ptr<ForwardWindow> window;

    template <typename T> T* child(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qWarning("no control %s", name);
        return w;
    }
    void type(const char* name, const char* text) {
        QLineEdit* edit = child<QLineEdit>(name);
        if (!edit)
            edit = child<QComboBox>(name)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    void clickContinue() {
        QTest::mouseClick(child<QPushButton>("Continue_button"), Qt::LeftButton);
    }

private slots:
    void init() {
        cat = std::make_unique<forward::test::ForwardCatalogue>();
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        host = std::make_unique<PlacingHost>();
        shell::setShellHost(host.get());
        window = std::make_unique<ForwardWindow>();
        window->load();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        window.reset();
        shell::setShellHost(nullptr);
        host.reset();
        services.reset();
        cat.reset();
    }

    void controlsStandInTheirFrames() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Forward Transformer Design"));
        QVERIFY(window->disablesFilePrint());
        QCOMPARE(child<QGroupBox>("Transformerdata_frame")->title(),
                 QStringLiteral("Transformer data"));
        QCOMPARE(window->font(), QApplication::font()); // the program's one font
        // Transformer data on the left with the buttons below; flux and the two
        // windings in the middle; options, wires and the demagnetising wire on the right.
        const auto place = [&](const char* name) { return child<QWidget>(name)->geometry(); };
        QVERIFY(place("Transformerdata_frame").right() < place("Flux_frame").left());
        QVERIFY(place("Flux_frame").bottom() < place("Winding1data_frame").top());
        QVERIFY(place("Winding1data_frame").bottom() < place("Winding2data_frame").top());
        QVERIFY(place("Flux_frame").right() < place("Options_frame").left());
        QVERIFY(place("Options_frame").bottom() < place("Wiredata_frame").top());
        QVERIFY(place("Wiredata_frame").bottom() < place("DemagWireDiam_frame").top());
        QVERIFY(place("Continue_button").top() > place("Transformerdata_frame").bottom());
        QVERIFY(place("Continue_button").right() < place("Reenter_button").left());
        QVERIFY(place("Reenter_button").right() < place("Datasheet_button").left());
        for (const char* hidden :
             {"Flux_frame", "Winding1data_frame", "Winding2data_frame", "Options_frame",
              "Wiredata_frame", "DemagWireDiam_frame", "CustomInput_text_0"})
            QVERIFY2(!child<QWidget>(hidden)->isVisible(), hidden);
        QCOMPARE(child<QLineEdit>("input_text_5")->text(), QStringLiteral("0.4"));
        QCOMPARE(child<QComboBox>("Ferite_combo")->count(), 4);
        QCOMPARE(child<QComboBox>("Corefamily_combo")->itemText(12), QStringLiteral("RM/ILP"));
        QVERIFY(child<QRadioButton>("Existing_option")->isChecked());
        QVERIFY(child<QComboBox>("NrOfOutputs_combo")->isEditable());
        QVERIFY(child<QComboBox>("Wirediameter_combo_1")->isEditable());
        QCOMPARE(child<QComboBox>("DemagWireDiam_combo")->currentText(), QStringLiteral("0.237"));
        QCOMPARE(child<QPushButton>("Continue_button")->text(), QStringLiteral("&Continue"));
        // Every one-line caption shown fits its control (the later steps' frames
        // are laid out once they are shown).
        for (const QLabel* l : window->findChildren<QLabel*>())
            if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty())
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                         qPrintable(l->text()));
    }

    void workedDesignThroughTheWidgets() {
        child<QComboBox>("Ferite_combo")->setFocus();
        // On its indicator: the click area of an option is its indicator and caption.
        QTest::mouseClick(child<QRadioButton>("Custom_option"), Qt::LeftButton, {}, QPoint(6, 7));
        QVERIFY(child<QLineEdit>("CustomInput_text_0")->isVisible());
        QVERIFY(!child<QComboBox>("Corefamily_combo")->isEnabled());
        // Enter runs along the custom boxes.
        const char* const custom[7] = {"10000", "100", "95", "28", "8", "60", "30"};
        child<QLineEdit>("CustomInput_text_0")->setFocus();
        for (int i = 0; i < 7; ++i) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(custom[i]));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("Continue_button"));
        QCOMPARE(window->wizard().form().text(Ctl::Custom6), std::string("30"));
        const char* const inputs[9] = {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "0"};
        for (int i = 0; i < 9; ++i)
            type(qPrintable(QStringLiteral("input_text_%1").arg(i)), inputs[i]);
        // The ferrite list: chosen by the user (activated).
        auto* ferite = child<QComboBox>("Ferite_combo");
        ferite->setCurrentIndex(0);
        emit ferite->activated(0);
        clickContinue();
        QVERIFY(child<QGroupBox>("Flux_frame")->isVisible());
        QVERIFY(!child<QGroupBox>("Transformerdata_frame")->isEnabled());
        QCOMPARE(child<QLabel>("flux_label")->text(),
                 QStringLiteral("Max. peak flux density:\n(max.:320.0, opt:229.6)"));
        type("Flux_text", "229.6");
        clickContinue();
        QCOMPARE(child<QGroupBox>("Winding1data_frame")->title(),
                 QStringLiteral("Secondary winding data"));
        QCOMPARE(child<QLineEdit>("Winding1_text")->text(), QStringLiteral("3"));
        QCOMPARE(child<QLabel>("Winding2_label")->text(), QStringLiteral("10"));
        clickContinue();
        clickContinue();
        clickContinue();
        type("Wirediameter_combo_1", "0.5");
        type("SecondaryWireDiam_combo", "1");
        clickContinue();
        QVERIFY(child<QGroupBox>("DemagWireDiam_frame")->isVisible());
        clickContinue();
        QVERIFY2(services->messages.shown.empty(),
                 qPrintable(services->messages.texts().join("|")));
        FwdResultWindow* sheet = window->resultSheet();
        QVERIFY(sheet);
        QCOMPARE(host->placed.size(), 1);
        QCOMPARE(host->placed.first(), static_cast<QWidget*>(sheet));
        QCOMPARE(sheet->windowTitle(),
                 QStringLiteral("Forward transformer winding design:  Custom core"));
        const auto field = [&](const char* name) {
            return sheet->findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(field("Pthrough_label"), QStringLiteral("102.8"));
        QCOMPARE(field("Height_label"), QStringLiteral("0.57"));
        // The panel follows the output list.
        auto* rows = sheet->findChild<QComboBox*>("Output_combo");
        rows->setCurrentIndex(2);
        emit rows->activated(2);
        QCOMPARE(field("Turns_label"), QStringLiteral("3.0"));
        QVERIFY(!sheet->blinkTimer().enabled());

        // File Print prints the open sheet.
        window->print();
        QCOMPARE(services->printer.reports.size(), std::size_t(1));
        QCOMPARE(services->printer.reports[0].toLines().size(), std::size_t(43));
        // A second Continue refills the open sheet and places it again.
        clickContinue();
        QCOMPARE(host->placed.size(), 2);
        QCOMPARE(window->resultSheet(), sheet);
        QCOMPARE(field("Turns_label"), QStringLiteral("10.0"));
    }

    void printWithoutASheetFillsOneFirst() {
        window->print();
        QCOMPARE(services->messages.texts(), QStringList{"Please enter all data before printing."});
        QVERIFY(services->printer.reports.empty());
        services->messages.clear();
        forward::test::TypeWorkedDesign(window->wizard());
        window->resultSheet()->close();
        QTRY_VERIFY(!window->resultSheet());
        window->print();
        QCOMPARE(services->printer.reports.size(), std::size_t(1));
        QVERIFY(window->resultSheet());
        QVERIFY(!window->resultSheet()->isVisible());
    }

    void warningsBlinkWhileTheTimerRuns() {
        forward::test::TypeWorkedDesign(window->wizard(), 8, [](ForwardWizard& w) {
            w.type(Ctl::Custom4, "1"); // hw 1 mm: the windings need 2.09
        });
        FwdResultWindow* sheet = window->resultSheet();
        QVERIFY(sheet);
        auto* message = sheet->findChild<QLabel*>("Message_label");
        QCOMPARE(message->text(), QString::fromUtf8(kHeightWarning));
        QVERIFY(sheet->blinkTimer().enabled());
        QCOMPARE(sheet->blinkTimer().intervalMs(), 1000);
        QVERIFY(message->isVisible());
        sheet->blinkTimer().tick();
        QVERIFY(!message->isVisible());
        sheet->blinkTimer().tick();
        QVERIFY(message->isVisible());
    }

    void datasheetButtonOpensTheChosenSize() {
        auto* family = child<QComboBox>("Corefamily_combo");
        family->setCurrentIndex(0);
        emit family->activated(0);
        child<QListWidget>("Coretype_list")->setCurrentRow(1);
        QTest::mouseClick(child<QPushButton>("Datasheet_button"), Qt::LeftButton);
        QCOMPARE(host->datasheets, QStringList{"e2.pdf"});
    }

    // V in holds the ten characters of its entry-file field. A paste that
    // would make its text longer leaves the box as it was, and step 1 designs
    // with what the box shows: "3.1234567E+2" cut to "3.1234567E" would be
    // 3.12 V, not 312 V. A paste that fits is taken whole. vi 0: step 1
    // refuses the empty box and designs nothing.
    void pasteIntoVinBeyondTheFieldIsRefusedWhole_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("over"); ///< pasted over the typed text, else after it
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("vi");
        const auto row = [](const char* title, const char* typed, bool over, const char* pasted,
                            const char* shown, double vi) {
            QTest::newRow(title) << typed << over << pasted << shown << vi;
        };
        row("too long for the empty box", "", false, "3.1234567E+2", "", 0);
        row("too long for the text it replaces", "48", true, "3.1234567E+2", "48", 48);
        row("no room left after the text", "312", false, ".3456789", "312", 312);
        row("fits where the text was", "48", true, "3.123457E2", "3.123457E2", 312.3457);
        row("fills the room left", "312", false, ".345678", "312.345678", 312.345678);
    }

    void pasteIntoVinBeyondTheFieldIsRefusedWhole() {
        QFETCH(QString, typed);
        QFETCH(bool, over);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(double, vi);
        forward::test::TypeWorkedDesign(window->wizard(), 1);
        QLineEdit* vin = child<QLineEdit>("input_text_1");
        vin->setFocus();
        vin->selectAll();
        QTest::keyClick(vin, Qt::Key_Delete);
        QTest::keyClicks(vin, typed);
        if (over)
            QTest::keySequence(vin, QKeySequence::SelectAll);
        QVERIFY(kelmora::test::pasteText(vin, pasted));
        QCOMPARE(vin->text(), shown);
        clickContinue();
        QCOMPARE(window->wizard().designStep(), vi == 0 ? 1 : 2);
        QCOMPARE(services->messages.shown.empty(), vi != 0);
        QCOMPARE(window->wizard().design().Vi, vi);
    }
};

QTEST_MAIN(ForwardWindowTest)
#include "forward_window_test.moc"
