// Guards Open of tool 6 through the main window's File menu: a table of entry
// files, each holding one value that Draw would have refused (or that no
// picture holds), is refused with the program's one message while the
// graphs, the boxes, the lists and the tool in front stay as they were; and a
// file saved before the first Draw opens again.
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/pv_log_record.h"
#include "tools/power_loss/wave_window.h"

#include "catalogue/catalogue.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <limits>
#include <memory>

using namespace kelmora;
using namespace kelmora::power_loss;

namespace {

// Writes the double's IEEE bit pattern byte by byte, least significant first, so the bytes come
// out the same whatever the host's byte order; memcpy copies the bits without a cast between
// unrelated types.
QByteArray le(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    QByteArray b(8, '\0');
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return b;
}

// The cast to unsigned keeps the two's complement bits, so le16(-1) gives the bytes 0xFF 0xFF and
// le16(2) gives 0x02 0x00.
QByteArray le16(std::int16_t v) {
    const auto bits = static_cast<std::uint16_t>(v);
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(bits & 0xFF);
    b[1] = static_cast<char>(bits >> 8);
    return b;
}

// Pads to 15 characters with spaces, so label("") is 15 blanks and label("square wave") gets four
// trailing spaces; leftJustified does not cut longer text by default.
QByteArray label(const char* text) {
    return QByteArray(text).leftJustified(15, ' ');
}

// Where the fields of slot g start.
constexpr int slotAt(int g) {
    // Slots are 56 bytes apart from offset 41: slotAt(1) = 97, so custom + kFlag is 151, and
    // slotAt(2) = 153 is the first slot past a two-graph picture.
    return 41 + 56 * g;
}
// Offsets within one slot, added to slotAt(g); the flag is a 16-bit field, the three numbers are
// 8-byte doubles.
constexpr int kGrade = 15;
constexpr int kFreq = 30;
constexpr int kDc = 38;
constexpr int kAc = 46;
constexpr int kFlag = 54;

// Succeeds only if the file opens and every byte is written, so a short write fails the test's
// QVERIFY instead of leaving a half file.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable file gives an empty array, which the size and equality checks then reject.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class PowerLossShellTest : public QObject {
    Q_OBJECT

private:
    // Each test owns a fresh set of these, built in init and torn down in cleanup, so no state is
    // carried between rows of the data table.
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<shell::MainWindow> main;
    PowerLossWindow* window = nullptr;
    QString savedFolder;

    template <typename T> T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    // The last window in stacking order is the topmost one, that is, the tool in front.
    QMdiSubWindow* inFront() const {
        return main->mdiArea()->subWindowList(QMdiArea::StackingOrder).last();
    }
    // The path is queued as the recording file dialog's answer before the menu command runs,
    // because the command asks the dialog as it runs.
    void fileOpen(const QString& path) {
        services->fileDialogs.answers.push_back(path);
        main->fileCommands().fileOpen();
    }
    void fileSave(const QString& path) {
        services->fileDialogs.answers.push_back(path);
        main->fileCommands().fileSave();
    }

    // The window as a user leaves it: a sine graph drawn from the boxes and a
    // custom graph beside it, opened from a file; other texts typed since, a
    // grade chosen, and another tool in front.
    QByteArray pictureInTheWindow() {
        // Every step that does not reach its expected count returns an empty array, which the
        // calling test turns into a failure instead of going on from a wrong start.
        main->showTool(6);
        box("frequency_text")->setText("400");
        box("ACFlux_text")->setText("100");
        box("DCFlux_text")->setText("0");
        QTest::mouseClick(child<QPushButton>("Draw_button"), Qt::LeftButton);
        if (window->model().graphs().graphCount != 1)
            return {};
        const QString drawn = dir->filePath("drawn.log");
        fileSave(drawn);
        LossGraphSet set = DecodePVLogRecord(readFile(drawn));
        // Slot 1 is rewritten as a custom graph that reuses slot 0's curve, giving a two-graph
        // picture that only Open can produce.
        set.graphs[1] = {FixedLabel(kCustomWaveLabel), FixedLabel("P1"), 0, 100, 0, -1};
        set.curves[1] = set.curves[0];
        set.graphCount = 2;
        const QByteArray bytes = EncodePVLogRecord(set, QStringLiteral("Power loss calculation"));
        const QString picture = dir->filePath("picture.log");
        if (!writeFile(picture, bytes))
            return {};
        fileOpen(picture);
        if (window->model().graphs().graphCount != 2)
            return {};
        // Texts and a grade chosen after the Open, so the refused Open can be shown to leave them
        // alone.
        box("frequency_text")->setText("12");
        box("ACFlux_text")->setText("34");
        box("DCFlux_text")->setText("-5");
        child<QComboBox>("Ferite_combo")->setCurrentIndex(1);
        // Tool 4 in front lets the test check that a refused Open does not bring tool 6 forward.
        main->showTool(4);
        return bytes;
    }

private slots:
    // Services come first and the working folder moves to the temporary folder before the main
    // window starts, so start-up and its settings file use the recording services and that folder.
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        dir = std::make_unique<QTemporaryDir>();
        catalogue::installShared(power_loss::test::OpenPowerLossCatalogue(*dir));
        savedFolder = QDir::currentPath();
        QDir::setCurrent(dir->path());
        main = std::make_unique<shell::MainWindow>();
        main->startUp();
        main->show();
        services->messages.clear(); // the settings file is missing
        window = qobject_cast<PowerLossWindow*>(main->toolWindow(6));
        QVERIFY(window);
    }

    // Torn down in reverse: the main window goes before the shell host and catalogue it uses, and
    // the working folder is restored before the temporary folder is deleted.
    void cleanup() {
        main.reset();
        shell::setShellHost(nullptr);
        catalogue::installShared(nullptr);
        QDir::setCurrent(savedFolder);
        dir.reset();
        services.reset();
    }

    void openRefusesWhatDrawWouldRefuse_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("length");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const int sine = slotAt(0);
        const int custom = slotAt(1);
        const int beyond = slotAt(2);
        // The default length 7193 keeps the whole file, the size a Save writes as the last test
        // checks; only "one byte short" cuts it.
        const auto row = [](const char* what, int offset, const QByteArray& bytes,
                            int length = 7193) {
            QTest::newRow(what) << offset << bytes << length;
        };
        // P1 takes 25 to 500 kHz and 400 mT.
        row("six graphs", 40, "\x06");
        row("seven graphs", 40, "\x07");
        row("a frequency below the grade's", sine + kFreq, le(24.999));
        row("a frequency above the grade's", sine + kFreq, le(500.001));
        row("frequency 0", sine + kFreq, le(0));
        row("a DC flux below minus the saturation", sine + kDc, le(-400.5));
        row("a DC flux above the saturation", sine + kDc, le(401));
        row("AC flux 0", sine + kAc, le(0));
        row("a negative AC flux", sine + kAc, le(-5));
        row("AC + DC above the saturation", sine + kAc, le(400.5));
        row("a grade of the catalogue that the list does not offer", sine + kGrade, label("Q2"));
        row("a grade not in the catalogue", sine + kGrade, label("MK99"));
        row("no grade", sine + kGrade, label(""));
        row("a sine flagged custom", sine + kFlag, le16(-1));
        row("a custom wave flagged sine", custom + kFlag, le16(0));
        row("a wave flag neither 0 nor -1", sine + kFlag, le16(1));
        row("a wave label of neither wave", sine, label("square wave"));
        row("a custom mean above the saturation", custom + kDc, le(400.5));
        row("a custom mean below the floor of a mean", custom + kDc, le(0.0005));
        // These rows change slots past the graph count, which a load must check as well.
        row("a wave label beyond the count that no Draw writes", beyond, label("sin"));
        row("a wave flag beyond the count", beyond + kFlag, le16(2));
        row("a frequency that is not a number", sine + kFreq, le(nan));
        row("an infinite flux beyond the count", beyond + kAc, le(inf));
        // Offsets from 377 overwrite one 8-byte double, which the row names call a curve point.
        row("a curve point that is not finite", 377 + 8 * 5, le(inf));
        row("a curve point above the cap", 377 + 1136 + 8 * 10, le(2e23));
        row("one byte short", 0, {}, 7192);
    }

    void openRefusesWhatDrawWouldRefuse() {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        const QByteArray picture = pictureInTheWindow();
        QVERIFY(!picture.isEmpty());
        QVERIFY2(services->messages.shown.empty(),
                 qPrintable(services->messages.texts().join('|')));
        const LossGraphSet graphs = window->model().graphs();
        QMdiSubWindow* front = inFront();
        QCOMPARE(front, main->subWindow(shell::ToolSlot::Tool4));

        // replace swaps as many bytes as it inserts, so the length stays 7193 unless the row
        // truncates it; the empty replacement in "one byte short" changes nothing before the cut.
        QByteArray bad = picture;
        bad.replace(offset, bytes.size(), bytes);
        bad.truncate(length);
        const QString path = dir->filePath("bad.log");
        QVERIFY(writeFile(path, bad));
        fileOpen(path);

        // Exactly one message is shown, and nothing in the graphs, boxes, grade list, waveform
        // list or front tool has moved since the picture was set up.
        QCOMPARE(services->messages.texts(), QStringList{"Wrong log file or file corrupted"});
        QCOMPARE(services->messages.shown[0].title, QStringLiteral("error"));
        QVERIFY(window->model().graphs() == graphs);
        QCOMPARE(box("frequency_text")->text(), QStringLiteral("12"));
        QCOMPARE(box("ACFlux_text")->text(), QStringLiteral("34"));
        QCOMPARE(box("DCFlux_text")->text(), QStringLiteral("-5"));
        QCOMPARE(child<QComboBox>("Ferite_combo")->currentIndex(), 1);
        QCOMPARE(window->model().gradeIndex(), 1);
        QCOMPARE(child<QComboBox>("Waveform_Combo")->currentIndex(), 0);
        QCOMPARE(inFront(), front);
        QCOMPARE(shell::appState().CurrentTool, 4);
    }

    // A file saved with no graphs is 7193 bytes; opening it brings tool 6 forward without touching
    // the typed frequency, and saving again writes the same bytes.
    void aFileSavedBeforeTheFirstDrawOpensAgain() {
        main->showTool(6);
        const QString path = dir->filePath("empty.log");
        fileSave(path);
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.size(), 7193);
        box("frequency_text")->setText("400");
        main->showTool(4);
        fileOpen(path);
        QVERIFY2(services->messages.shown.empty(),
                 qPrintable(services->messages.texts().join('|')));
        QCOMPARE(shell::appState().CurrentTool, 6);
        QCOMPARE(inFront(), main->subWindow(shell::ToolSlot::Tool6));
        QVERIFY(window->model().graphs() == LossGraphSet{});
        QCOMPARE(box("frequency_text")->text(), QStringLiteral("400"));
        const QString again = dir->filePath("again.log");
        fileSave(again);
        QCOMPARE(readFile(again), saved);
    }
};

QTEST_MAIN(PowerLossShellTest)
#include "power_loss_shell_test.moc"
