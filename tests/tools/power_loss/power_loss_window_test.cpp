// Guards the power loss window and the waveform entry window on screen: the
// controls by name, the Enter chain, the waveform choice, a sine Draw typed
// in, a custom Draw typed into the entry window, the entry closing on Cancel
// and when another window takes the activation but not for its own message
// boxes, the preview showing the last point while the complete-cycle message
// is open, the file commands refused while it is open, Open then Save giving
// the same bytes, a bad file changing nothing, a typed wave whose losses are
// not finite giving the program's "Calculation error" and no graph, the
// printed graph as a PDF, a paste beyond a box's 24 characters refused
// whole, not cut, and a number beyond a double in a box the checks reach
// after one that fails never hiding that check's message.
#include "fixture_catalogue.h"
#include "open_entry_file.h"
#include "paste_text.h"
#include "press_button.h"
#include "recording_services.h"
#include "shell/tool_registry.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/pv_log_record.h"
#include "tools/power_loss/wave_window.h"

#include "common/report/report_renderer.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <map>
#include <vector>

using namespace kelmora;
using namespace kelmora::power_loss;

namespace {

// The activation moves asynchronously: waits until the window has it.
bool becameActive(QWidget* window) {
    for (int i = 0; i < 500 && QApplication::activeWindow() != window; ++i)
        QTest::qWait(10);
    return QApplication::activeWindow() == window;
}

// Shows every message as a real window over the active one, as a message box
// does: it takes the activation until it is answered, then gives it back to
// the window it belongs to.
class ActivatingMessages : public platform::MessageService {
public:
    platform::Answer show(const platform::Message& message) override {
        shown << message.text;
        titles << message.title;
        QWidget* owner = QApplication::activeWindow();
        QWidget box(owner, Qt::Dialog);
        box.setWindowTitle(QStringLiteral("message"));
        box.resize(200, 80);
        box.show();
        box.activateWindow();
        activated = activated && becameActive(&box);
        box.close();
        if (owner) {
            owner->activateWindow();
            becameActive(owner);
        }
        return platform::Answer::Ok;
    }
    QStringList shown;
    QStringList titles;
    bool activated = true;
};

} // namespace

class PowerLossWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PowerLossWindow> window;

    template <typename T> T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    QStringList messages() const { return services->messages.texts(); }

    void typeInto(QWidget* w, const QString& text) {
        QVERIFY(w->isEnabled());
        w->setFocus();
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
    }
    void sine(const char* f, const char* ac, const char* dc) {
        child<QComboBox>("Waveform_Combo")->setCurrentIndex(0);
        box("frequency_text")->setText(QString::fromLatin1(f));
        box("ACFlux_text")->setText(QString::fromLatin1(ac));
        box("DCFlux_text")->setText(QString::fromLatin1(dc));
        QTest::mouseClick(child<QPushButton>("Draw_button"), Qt::LeftButton);
    }
    WaveWindow* openEntry() {
        child<QComboBox>("Waveform_Combo")->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>("Draw_button"), Qt::LeftButton);
        WaveWindow* wave = window->waveWindow();
        return wave && becameActive(wave) ? wave : nullptr;
    }
    QLineEdit* entryBox(WaveWindow* wave, const QString& name) {
        return wave->findChild<QLineEdit*>(name);
    }
    // Types the triangle 0 -> 200 -> 0 mT over 10 µs, each value with Enter.
    void typeTriangle(WaveWindow* wave) {
        typeWave(wave, {{"PeriodTime_text", "10"},
                        {"B0_text(0)", "0"},
                        {"t1_text(0)", ".5"},
                        {"B0_text(1)", "200"},
                        {"t1_text(1)", "1"},
                        {"B0_text(2)", "0"}});
    }
    void typeWave(WaveWindow* wave, const std::vector<std::pair<const char*, const char*>>& steps) {
        for (const auto& [name, text] : steps) {
            QPointer<WaveWindow> alive(wave);
            QVERIFY2(alive, name);
            QLineEdit* b = entryBox(wave, QString::fromLatin1(name));
            QVERIFY2(b && b->hasFocus(), name);
            typeInto(b, QString::fromLatin1(text));
        }
    }

private slots:
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        dir = std::make_unique<QTemporaryDir>();
        catalogue::installShared(power_loss::test::OpenPowerLossCatalogue(*dir));
        window = std::make_unique<PowerLossWindow>();
        window->load();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup() {
        window.reset();
        catalogue::installShared(nullptr);
        dir.reset();
        services.reset();
    }

    void controlsAndDefaults() {
        QVERIFY(shell::ToolRegistry::instance().isRegistered(shell::ToolSlot::Tool6));
        QCOMPARE(window->windowTitle(), QStringLiteral("Power loss density"));
        QCOMPARE(window->objectName(), QStringLiteral("PVGrafiek_form"));
        QVERIFY(child<QWidget>("Graph_Picture"));
        auto* grades = child<QComboBox>("Ferite_combo");
        QCOMPARE(grades->count(), 3);
        QCOMPARE(grades->itemText(1), QStringLiteral("HK41"));
        QCOMPARE(grades->currentIndex(), 0);
        auto* waveform = child<QComboBox>("Waveform_Combo");
        QCOMPARE(waveform->itemText(0), QStringLiteral("Sine wave"));
        QCOMPARE(waveform->itemText(1), QStringLiteral("Custom"));
        QCOMPARE(waveform->currentIndex(), 0);
        QCOMPARE(child<QPushButton>("Draw_button")->text(), QStringLiteral("&Draw"));
        QCOMPARE(child<QPushButton>("Reset_button")->text(), QStringLiteral("&Reset"));
        QCOMPARE(child<QLabel>("Label5")->text(), QStringLiteral("kHz"));
        for (const char* name : {"frequency_text", "ACFlux_text", "DCFlux_text"}) {
            QVERIFY(box(name)->isEnabled());
            QVERIFY(box(name)->text().isEmpty());
        }
        for (const QLabel* l : window->findChildren<QLabel*>())
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                     qPrintable(l->text()));
    }

    void enterMovesAlongTheChain() {
        const QStringList sineChain{"frequency_text", "Ferite_combo",   "ACFlux_text",
                                    "DCFlux_text",    "Waveform_Combo", "Draw_button"};
        child<QWidget>("frequency_text")->setFocus();
        for (int i = 0; i + 1 < sineChain.size(); ++i) {
            QWidget* from = QApplication::focusWidget();
            QCOMPARE(from->objectName(), sineChain[i]);
            QTest::keyClick(from, Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Draw_button"));

        child<QComboBox>("Waveform_Combo")->setCurrentIndex(1);
        child<QWidget>("Ferite_combo")->setFocus();
        QTest::keyClick(child<QWidget>("Ferite_combo"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Waveform_Combo"));
    }

    void waveformChoiceAndReset() {
        box("frequency_text")->setText("100");
        child<QComboBox>("Waveform_Combo")->setCurrentIndex(1);
        QVERIFY(!box("frequency_text")->isEnabled());
        QVERIFY(!box("ACFlux_text")->isEnabled());
        QCOMPARE(box("frequency_text")->text(), QStringLiteral("100"));
        QTest::mouseClick(child<QPushButton>("Reset_button"), Qt::LeftButton);
        QVERIFY(box("frequency_text")->text().isEmpty());
        QCOMPARE(child<QComboBox>("Waveform_Combo")->currentIndex(), 1);
        QVERIFY(!box("DCFlux_text")->isEnabled());
        child<QComboBox>("Waveform_Combo")->setCurrentIndex(0);
        QVERIFY(box("DCFlux_text")->isEnabled());
    }

    void sineDrawFromTheTypedBoxes() {
        child<QComboBox>("Ferite_combo")->setCurrentIndex(0);
        typeInto(box("frequency_text"), "400");
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Ferite_combo"));
        box("ACFlux_text")->setText("100");
        box("DCFlux_text")->setText("0");
        QTest::mouseClick(child<QPushButton>("Draw_button"), Qt::LeftButton);
        QCOMPARE(window->model().graphs().graphCount, 1);
        QCOMPARE(window->model().graphs().axisMax, 50.0);
        QVERIFY(messages().isEmpty());
        child<QWidget>("Graph_Picture")->grab(); // paints from the model
        sine("400", "0", "0");
        QCOMPARE(messages(), QStringList{"ACFlux cannot be less than zero."});
        QCOMPARE(window->model().graphs().graphCount, 1);
    }

    void customDrawTypedIntoTheEntryWindow() {
        ActivatingMessages boxes;
        platform::services().messages = &boxes;
        WaveWindow* wave = openEntry();
        QVERIFY(wave);
        QVERIFY(wave->isWindow());
        QCOMPARE(wave->windowTitle(), QStringLiteral("Custom Waveform"));
        QCOMPARE(wave->findChild<QLabel*>("Label16")->text(), QStringLiteral("\u00B5s"));
        QPointer<WaveWindow> alive(wave);
        typeTriangle(wave);
        // The complete-cycle box took the activation without ending the entry
        // early: the wave was handed over whole and drawn.
        QCOMPARE(boxes.shown, QStringList{"You have entered a complete cycle."});
        QVERIFY(boxes.activated);
        QCOMPARE(window->model().graphs().graphCount, 1);
        QCOMPARE(window->model().graphs().graphs[0].dcFlux, 100.0);
        QTRY_VERIFY(!alive);
        QVERIFY(!window->model().waveEntryOpen());
    }

    // The message of a complete cycle waits for the user with the whole wave
    // on the screen: the preview was painted with the last point before it.
    void theCompleteCycleMessageFindsTheLastPointDrawn() {
        WaveWindow* wave = openEntry();
        QVERIFY(wave);
        auto* preview = wave->findChild<WavePreview*>(QStringLiteral("Shape1"));
        QVERIFY(preview);
        std::vector<QLineF> painted;
        std::vector<QLineF> entered;
        services->messages.whileOpen = [&](const platform::Message&) {
            for (const report::CanvasOp& op : preview->shown().opsOf(report::CanvasOp::Kind::Line))
                if (op.color == Qt::black)
                    painted.emplace_back(op.from, op.to);
            for (const PreviewLine& l : wave->model().preview())
                if (l.visible)
                    entered.push_back(l.line);
        };
        typeTriangle(wave);
        QCOMPARE(messages(), QStringList{"You have entered a complete cycle."});
        // 0 -> 200 mT over the first half, back to 0 over the second.
        QCOMPARE(entered.size(), std::size_t(2));
        QCOMPARE(painted, entered);
    }

    // 0 -> -2e156 -> 0 mT over 0.001 µs on P1: each of the four ramps' losses
    // is finite, their sum over the period is not.
    void aWaveWhoseLossesAreNotFiniteIsACalculationError() {
        sine("400", "100", "0");
        // The custom Draw labels its slot before the entry opens, as a cancelled one does.
        LossGraphSet before = window->model().graphs();
        before.graphs[1].waveLabel = FixedLabel(kCustomWaveLabel);
        ActivatingMessages boxes;
        platform::services().messages = &boxes;
        WaveWindow* wave = openEntry();
        QVERIFY(wave);
        QPointer<WaveWindow> alive(wave);
        typeWave(wave, {{"PeriodTime_text", "0.001"},
                        {"B0_text(0)", "0"},
                        {"t1_text(0)", ".5"},
                        {"B0_text(1)", "-2e156"},
                        {"t1_text(1)", "1"},
                        {"B0_text(2)", "0"}});
        QCOMPARE(boxes.shown,
                 (QStringList{"You have entered a complete cycle.", "Calculation error"}));
        QCOMPARE(boxes.titles.last(), QStringLiteral("Error"));
        QTRY_VERIFY(!alive);
        QVERIFY(!window->model().waveEntryOpen());
        QVERIFY(window->model().graphs() == before);
    }

    void ownMessageBoxesKeepTheEntryOpen() {
        ActivatingMessages boxes;
        platform::services().messages = &boxes;
        WaveWindow* wave = openEntry();
        QVERIFY(wave);
        QPointer<WaveWindow> alive(wave);
        typeInto(entryBox(wave, "PeriodTime_text"), "0.0001");
        QCOMPARE(boxes.shown, QStringList{"The period time has to be greater than 0.001"});
        QVERIFY(boxes.activated);
        QTest::qWait(50);
        QVERIFY(alive && wave->isVisible());
        QVERIFY(window->model().waveEntryOpen());
        QLineEdit* period = entryBox(wave, "PeriodTime_text");
        period->clear();
        typeInto(period, "10");
        QTRY_VERIFY(entryBox(wave, "B0_text(0)")->hasFocus());
        QVERIFY(!period->isEnabled());
    }

    void anotherWindowTakingTheActivationEndsTheEntry() {
        sine("400", "100", "0");
        WaveWindow* wave = openEntry();
        QVERIFY(wave);
        QPointer<WaveWindow> alive(wave);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!alive);
        QVERIFY(!window->model().waveEntryOpen());
        QCOMPARE(window->model().graphs().graphCount, 1);
        QCOMPARE(window->model().graphs().graphs[1].waveLabel, QStringLiteral("custom wave    "));
        QVERIFY(messages().isEmpty());
    }

    void cancelEndsTheEntryWithoutAGraph() {
        WaveWindow* wave = openEntry();
        QVERIFY(wave);
        QPointer<WaveWindow> alive(wave);
        typeInto(entryBox(wave, "PeriodTime_text"), "10");
        QTest::mouseClick(wave->findChild<QPushButton*>("Cancel_button"), Qt::LeftButton);
        QTRY_VERIFY(!alive);
        QCOMPARE(window->model().graphs().graphCount, 0);
        QVERIFY(!window->model().waveCompleted());
        // The next Draw opens a fresh entry in its designed state.
        WaveWindow* again = openEntry();
        QVERIFY(again);
        QVERIFY(entryBox(again, "PeriodTime_text")->text().isEmpty());
        QVERIFY(!entryBox(again, "B0_text(0)")->isEnabled());
    }

    void fileCommandsAreRefusedWhileTheEntryIsOpen() {
        sine("400", "100", "0");
        const QString path = dir->filePath("open.log");
        window->save(path);
        QVERIFY(QFile::exists(path));
        WaveWindow* wave = openEntry();
        QVERIFY(wave);
        const QString other = dir->filePath("refused.log");
        window->save(other);
        kelmora::test::openEntryFile(*window, path);
        window->print();
        QCOMPARE(messages(), QStringList(3, kWaveEntryOpen));
        QVERIFY(!QFile::exists(other));
        QVERIFY(services->printer.drawings.empty());
        QVERIFY(window->model().waveEntryOpen());
    }

    void openThenSaveGivesTheSameBytes() {
        sine("400", "100", "0");
        sine("50", "50", "45");
        const QString first = dir->filePath("first.log");
        window->save(first);
        QTest::mouseClick(child<QPushButton>("Reset_button"), Qt::LeftButton);
        kelmora::test::openEntryFile(*window, first);
        QCOMPARE(window->model().graphs().graphCount, 2);
        QCOMPARE(window->model().graphs().axisMax, 50.0);
        const QString second = dir->filePath("second.log");
        window->save(second);
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QCOMPARE(bytes.size(), 7193);
        QCOMPARE(b.readAll(), bytes);
        QVERIFY(messages().isEmpty());

        // A file with a count of 7 is refused whole, with the one message of
        // every tool; so is a file that is one byte short.
        QByteArray bad = bytes;
        bad[40] = 7;
        const QString badPath = dir->filePath("bad.log");
        QFile out(badPath);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bad);
        out.close();
        const LossGraphSet before = window->model().graphs();
        kelmora::test::openEntryFile(*window, badPath);
        QCOMPARE(messages(), QStringList{"Wrong log file or file corrupted"});
        QCOMPARE(services->messages.shown[0].title, QStringLiteral("error"));
        QCOMPARE(services->messages.shown[0].icon, platform::Icon::Critical);
        QVERIFY(window->model().graphs() == before);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(7192));
        out.close();
        kelmora::test::openEntryFile(*window, badPath);
        QCOMPARE(messages().size(), 2);
        QCOMPARE(messages()[1], QStringLiteral("Wrong log file or file corrupted"));
        QVERIFY(window->model().graphs() == before);
    }

    void printedGraphAsPdf() {
        sine("400", "100", "0");
        window->print();
        QCOMPARE(services->printer.drawings.size(), std::size_t(1));
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("pdftotext is not installed, which this test needs");
        const QString path = dir->filePath("graph.pdf");
        {
            QPdfWriter pdf(path);
            QVERIFY(report::renderDrawing(
                [&](report::Canvas& c) { services->printer.drawings[0].replay(c); }, pdf));
        }
        QProcess text;
        text.start("pdftotext", {"-layout", path, "-"});
        QVERIFY(text.waitForFinished());
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* expected :
             {"Curve of power loss density (kW/m³ or mW/cm³)", "Temperature (°C)", "140",
              "sin. wave 400 kHz", "100/ 0 mT", "P1", "50"})
            QVERIFY2(out.contains(QString::fromUtf8(expected)), expected);
    }

    // Draw's checks read each box when they reach it: with a number beyond a
    // double in a box checked later, Draw, by mouse and by Alt+D, shows the
    // message of the check that fails before it and draws nothing; where the
    // checks reach the box, its number is the calculation error.
    void aNumberBeyondADoubleNeverHidesAnEarlierCheck_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("ac");
        QTest::addColumn<QString>("dc");
        QTest::addColumn<QString>("message");
        const QString dc = QStringLiteral(
            "DCFlux cannot be greater than the saturation 400, or less than - saturation.");
        for (const char* beyond : {"1e309", "-1e309"}) {
            const QString b = QString::fromLatin1(beyond);
            QTest::addRow("DC above the saturation, AC %s", beyond) << "100" << b << "401" << dc;
            QTest::addRow("DC below minus the saturation, AC %s", beyond)
                << "100" << b << "-401" << dc;
            QTest::addRow("no DC, AC %s", beyond) << "100" << b << ""
                                                  << "Please enter a value for the DC flux.";
            QTest::addRow("frequency outside, DC %s", beyond)
                << "10"
                << "100" << b
                << "Please enter a frequency greater than 25 kHz, and less than 500 kHz.";
            QTest::addRow("AC %s reached", beyond)
                << "100" << b << "0" << QStringLiteral("Calculation error");
        }
    }

    void aNumberBeyondADoubleNeverHidesAnEarlierCheck() {
        QFETCH(QString, frequency);
        QFETCH(QString, ac);
        QFETCH(QString, dc);
        QFETCH(QString, message);
        child<QComboBox>("Waveform_Combo")->setCurrentIndex(0);
        child<QComboBox>("Ferite_combo")->setCurrentIndex(0);
        for (const auto& [name, text] :
             {std::pair{"frequency_text", frequency}, std::pair{"ACFlux_text", ac},
              std::pair{"DCFlux_text", dc}}) {
            QLineEdit* b = box(name);
            b->setFocus();
            b->selectAll();
            QTest::keyClick(b, Qt::Key_Delete);
            QTest::keyClicks(b, text);
        }
        for (const auto how : {kelmora::test::Press::Mouse, kelmora::test::Press::Accelerator}) {
            services->messages.clear();
            kelmora::test::pressButton(child<QPushButton>("Draw_button"), how, Qt::Key_D);
            QCOMPARE(messages(), QStringList{message});
            QCOMPARE(window->model().graphs().graphCount, 0);
        }
    }

    // A number box holds 24 characters, enough for any double: a paste that
    // would make its text longer leaves the text, and the model's, as they
    // were; one that fits is taken whole.
    void pasteBeyondTheBoxIsRefusedWhole_data() {
        kelmora::test::addPasteColumns();
        const auto row = kelmora::test::addPasteRow;
        row("too long for the empty box", "frequency_text", "", "300.123456789012345678901", "");
        row("no room left after the text", "ACFlux_text", "100", ".000000000000000000001", "100");
        row("the widest number fits the empty box", "DCFlux_text", "", "-2.2250738585072014e-308",
            "-2.2250738585072014e-308");
        row("fills the room left", "frequency_text", "100", ".00000000000000000001",
            "100.00000000000000000001");
    }

    void pasteBeyondTheBoxIsRefusedWhole() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QLineEdit* b = box(qPrintable(name));
        b->setFocus();
        QTest::keyClicks(b, typed);
        QVERIFY(kelmora::test::pasteText(b, pasted));
        QCOMPARE(b->text(), shown);
        const PowerLossModel& m = window->model();
        const std::map<QString, QString> modelTexts{{"frequency_text", m.frequencyText},
                                                    {"ACFlux_text", m.acFluxText},
                                                    {"DCFlux_text", m.dcFluxText}};
        QCOMPARE(modelTexts.at(name), shown);
    }
};

QTEST_MAIN(PowerLossWindowTest)
#include "power_loss_window_test.moc"
