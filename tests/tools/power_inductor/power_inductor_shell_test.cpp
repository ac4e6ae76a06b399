// Guards File Open and File Save of the power inductor window in the main
// window: an entry file that holds a value its box refuses when typed (one row
// per check of a box, texts that are not numbers) is refused with the one
// message, and nothing changes, neither the window's design, boxes and charts
// nor the tool in front; every file the window writes opens again, with each
// box showing the value the design holds. A text beyond a double typed into a
// box used to end the program; typed or stored, such texts now give the
// calculation error, the box's question or the refusal. File Print by Ctrl+P.
#include "common/platform/guard.h"
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"
#include "shell/tool_registry.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/graph_export.h"
#include "tools/power_inductor/limit_messages.h"
#include "tools/power_inductor/power_inductor_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

const QString kHeader = QStringLiteral("Power inductor properties").leftJustified(40);
const platform::Message kRefused{"Wrong log file or file corrupted", platform::Buttons::Ok,
                                 platform::Icon::Critical, "error"};

/// How the base file of a row was made.
enum class Base {
    TypedAL,  ///< user-defined E1, µe held (AL typed), gap box enabled
    TypedMue, ///< user-defined E1, AL held (µe typed)
    HeldAL,   ///< catalogue E1, AL held (µe typed)
};

/// What a refused Open must leave as it was.
struct Seen {
    QByteArray record;
    int calculations = 0;
    QStringList texts;
    QList<int> rows;
    int currentTool = -1;
    QWidget* inFront = nullptr;
    bool operator==(const Seen&) const = default;
};

} // namespace

class PowerInductorShellTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<shell::MainWindow> main;
    PowerInductorWindow* window = nullptr;

    template <class T> T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(Box b) const { return window->findChild<QLineEdit*>(boxName(b)); }
    void click(const char* name) const {
        auto* b = child<QAbstractButton>(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }
    /// Clicks row `row` of a list as the user does.
    void clickRow(const char* name, int row) const {
        auto* list = child<QListWidget>(name);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    /// Types into a box and presses Enter, which leaves it.
    void type(Box b, const char* text) const {
        QLineEdit* e = box(b);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromUtf8(text));
        QTest::keyClick(e, Qt::Key_Return);
    }
    QString path(const char* name) const { return folder->filePath(QString::fromLatin1(name)); }
    void save(const QString& file) const {
        services->fileDialogs.answers = {file};
        main->fileCommands().fileSave();
    }
    void open(const QString& file) const {
        services->fileDialogs.answers = {file};
        main->fileCommands().fileOpen();
    }
    QByteArray record() const { return EncodeBHLogRecord(window->state().entries(), kHeader); }
    Seen seen() const {
        Seen s;
        s.record = record();
        s.calculations = window->state().calculations();
        for (int b = 0; b < kBoxCount; ++b)
            s.texts << box(static_cast<Box>(b))->text();
        for (const char* list : {"lstShapes", "lstSizes", "lstMat"})
            s.rows << child<QListWidget>(list)->currentRow();
        s.currentTool = shell::appState().CurrentTool;
        s.inFront = main->mdiArea()->activeSubWindow()
                        ? main->mdiArea()->activeSubWindow()->widget()
                        : nullptr;
        return s;
    }
    /// Each box shows the value the design holds, as the window writes it or as typed.
    void expectBoxesShowTheDesign(const char* where) const {
        for (int b = 0; b < kBoxCount; ++b) {
            const auto bx = static_cast<Box>(b);
            QVERIFY2(
                showsValue(bx, box(bx)->text(), window->state().boxValue(bx)),
                qPrintable(
                    QStringLiteral("%1: %2 shows %3").arg(where, boxName(bx), box(bx)->text())));
        }
    }
    void makeBase(Base base) {
        if (base != Base::HeldAL)
            click("optUserdef");
        if (base != Base::TypedAL) {
            click("modfixind2");
        } else {
            click("modfixper2"); // unticked and ticked again: the AL box alone takes input
            click("modfixper2");
            click("modenbgap2");
        }
        QCOMPARE(services->messages.texts(), QStringList());
    }

private slots:
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        folder = std::make_unique<QTemporaryDir>();
        catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(*folder));
        shell::appState() = shell::AppState{};
        shell::ToolRegistry::instance().setFactory(
            shell::ToolSlot::Tool7, [] { return std::make_unique<PowerInductorWindow>(); });
        QDir::setCurrent(folder->path());
        main = std::make_unique<shell::MainWindow>();
        main->startUp();
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        main->showTool(7);
        window = static_cast<PowerInductorWindow*>(main->toolWindow(7));
        QVERIFY(window);
        services->messages.clear();
    }
    void cleanup() {
        main.reset();
        shell::setShellHost(nullptr);
        catalogue::installShared(nullptr);
        QDir::setCurrent(QDir::tempPath());
        folder.reset();
        services.reset();
    }

    // Each row holds one value of a file the window wrote changed to a text its
    // box refuses when typed: a limit question (which the file cannot answer),
    // a held µe or AL beyond its maximum, or a text that is not a number.
    void openRefusesWhatTypingRefuses_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, Base base, Box box, const char* text) {
            QTest::newRow(name) << int(base) << int(box) << QString::fromUtf8(text);
        };
        row("le below 1 mm (M1)", Base::TypedAL, Box::Leff, "0.99");
        row("le too short for the held µe (M2)", Base::TypedAL, Box::Leff, "5");
        row("le too long for the held AL (M3)", Base::TypedMue, Box::Leff, "100");
        row("le not a number", Base::TypedAL, Box::Leff, "abc");
        row("Ae below 1 mm² (M4)", Base::TypedAL, Box::Aeff, "0.5");
        row("Ae too large for the held µe (M5)", Base::TypedAL, Box::Aeff, "200");
        row("Ae too small for the held AL (M6)", Base::TypedMue, Box::Aeff, "10");
        row("Amin below 1 mm² (M8)", Base::TypedAL, Box::Amin, "0.5");
        row("Amin too small for the held µe (M9)", Base::TypedAL, Box::Amin, "10");
        row("Amin too small for the held AL (M10)", Base::TypedMue, Box::Amin, "10");
        row("leg below 1 mm (M11)", Base::TypedAL, Box::Lleg, "0.5");
        row("leg empty", Base::TypedAL, Box::Lleg, "");
        row("µe below 5 (M12)", Base::TypedMue, Box::Mue, "4.9");
        row("µe above its maximum (M13)", Base::TypedMue, Box::Mue, "2500");
        row("µe not a number", Base::TypedAL, Box::Mue, "abc");
        row("µe not a number, typed box", Base::TypedMue, Box::Mue, "abc");
        row("AL 0 (M14)", Base::TypedAL, Box::Al, "0");
        row("AL needing µe above its maximum (M14)", Base::TypedAL, Box::Al, "5000");
        row("AL not a number", Base::TypedMue, Box::Al, "x1");
        row("gap below 6.3 µm (M15)", Base::TypedAL, Box::Lg, "6.2");
        row("gap above the leg (M16)", Base::TypedAL, Box::Lg, "20000");
        row("gap not a number", Base::TypedAL, Box::Lg, "lg");
        row("a 32-bit overflow", Base::TypedAL, Box::Leff, "1e40");
        // A held value that gives the design no finite value: AL 1e39 nH needs a
        // µe of 4.8e38, beyond every 32-bit real (the AL box's check asks M14
        // first); µe 1e-44 needs a gap beyond every 32-bit real (the µe box asks
        // M12 first). The choice itself has a design.
        row("held AL whose µe no 32-bit real holds", Base::HeldAL, Box::Al, "1e39");
        row("held AL whose µe no 32-bit real holds, user-defined", Base::TypedMue, Box::Al, "1e39");
        row("held µe whose gap no 32-bit real holds", Base::TypedAL, Box::Mue, "1e-44");
    }

    void openRefusesWhatTypingRefuses() {
        QFETCH(int, base);
        QFETCH(int, box);
        QFETCH(QString, text);
        const auto changed = static_cast<Box>(box);
        makeBase(static_cast<Base>(base));
        const QString good = path("good.log");
        save(good);
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        BHEntries entries = DecodeBHLogRecord(file.readAll());
        entries.texts[static_cast<std::size_t>(changed)] = text;
        const QString bad = path("bad.log");
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(EncodeBHLogRecord(entries, kHeader));
        out.close();

        // Another design in the window and another tool in front.
        click("optBrevandel");
        child<QListWidget>("lstSizes")->setCurrentRow(4);
        main->showTool(1);
        services->messages.clear();
        const Seen before = seen();
        open(bad);
        QCOMPARE(services->messages.shown, std::vector<platform::Message>{kRefused});
        QVERIFY(seen() == before);

        // The file the window wrote opens as it was saved.
        services->messages.clear();
        open(good);
        QCOMPARE(services->messages.texts(), QStringList());
        QCOMPARE(shell::appState().CurrentTool, 7);
        QCOMPARE(main->mdiArea()->activeSubWindow()->widget(), window);
        QFile reread(good);
        QVERIFY(reread.open(QIODevice::ReadOnly));
        QCOMPARE(record(), reread.readAll());
        expectBoxesShowTheDesign("good file");
    }

    // File Print by its accelerator Ctrl+P: after the question, the "Graphs"
    // page of the curve, or without a curve (E1 lists no grade at 140 °C) the
    // message that there is none.
    void filePrintByItsAccelerator() {
        const QString question =
            QStringLiteral("Do you want to print this calculation, selection or design?");
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QTest::keyClick(main.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(services->messages.texts(), QStringList{question});
        QCOMPARE(services->printer.drawings.size(), std::size_t(1));
        click("Opt140");
        services->messages.clear();
        QTest::keyClick(main.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(services->messages.texts(), (QStringList{question, nothingToPrintMessage()}));
        QCOMPARE(services->printer.drawings.size(), std::size_t(1));
    }

    // Texts beyond a double, near its end and below its smallest normal value,
    // typed into each input box of a user-defined core (every box open to
    // typing) and pressed with Enter, and stored in its field of a saved file:
    // typed, the calculation error or the box's own limit question (Cancel
    // puts everything back, OK gives one design its boxes show); stored, the
    // one refusal, as typing cannot take the text without a question. The µi
    // box takes no typing, and Open shows the grade's µi whatever it stored.
    void absurdTextsTypedAndStored_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("question"); // its limit question; 0 the calculation error
        const auto row = [](Box b, const char* text, int question) {
            QTest::addRow("%s %s", qPrintable(boxName(b)), text)
                << int(b) << QString::fromLatin1(text) << question;
        };
        const struct {
            Box box;
            int low;  ///< the question of a value below the box's limit
            int high; ///< of 1e300, 0 where it overflows the value's 32-bit real
                      ///< before any limit of its box takes it
        } boxes[] = {{Box::Leff, 1, 0},  {Box::Aeff, 4, 0}, {Box::Amin, 8, 7}, {Box::Lleg, 11, 0},
                     {Box::Mue, 12, 13}, {Box::Al, 14, 14}, {Box::Lg, 15, 16}};
        for (const auto& b : boxes) {
            row(b.box, "1e309", 0);
            row(b.box, "-1e309", 0);
            row(b.box, "1e300", b.high);
            row(b.box, "1e-320", b.low);
        }
        for (const char* text : {"1e309", "-1e309", "1e300", "1e-320"})
            row(Box::Mui, text, -1);
    }

    void absurdTextsTypedAndStored() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, question);
        const auto b = static_cast<Box>(box);
        click("optUserdef");
        click("modenbgap2");
        services->messages.clear();
        const QString base = path("base.log");
        save(base);
        QFile file(base);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        const Seen before = seen();

        if (question >= 0) {
            for (const platform::Answer answer : {platform::Answer::Cancel, platform::Answer::Ok}) {
                services->messages.script = {answer, answer};
                services->messages.clear();
                type(b, text.toLatin1().constData());
                const QStringList shown = services->messages.texts();
                QVERIFY2(!shown.isEmpty(), "no message");
                if (question == 0) {
                    QCOMPARE(shown, QStringList{platform::kCalculationError});
                    QCOMPARE(services->messages.shown[0].title, platform::kCalculationErrorTitle);
                } else {
                    QCOMPARE(shown.first(), limitMessage(question));
                }
                // M7 offers no Cancel: its answer is the limit either way.
                if (question == 0 ||
                    (answer == platform::Answer::Cancel && limitMessageHasCancel(question))) {
                    QVERIFY2(seen() == before, "the window as it was");
                    QCOMPARE(record(), saved);
                } else {
                    expectBoxesShowTheDesign("OK");
                    const QByteArray limited = record();
                    save(path("limited.log"));
                    open(path("limited.log"));
                    QCOMPARE(services->messages.texts(), shown);
                    QCOMPARE(record(), limited);
                }
                if (question == 0)
                    break;
                open(base);
            }
        }

        // The text stored in the box's field of the saved file.
        open(base);
        BHEntries entries = DecodeBHLogRecord(saved);
        entries.texts[static_cast<std::size_t>(b)] = text;
        const QString bad = path("bad.log");
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(EncodeBHLogRecord(entries, kHeader));
        out.close();
        services->messages.clear();
        const Seen opened = seen();
        open(bad);
        if (b == Box::Mui) {
            QCOMPARE(services->messages.texts(), QStringList());
            QCOMPARE(record(), saved);
        } else {
            QCOMPARE(services->messages.shown, std::vector<platform::Message>{kRefused});
            QVERIFY(seen() == opened);
        }
        expectBoxesShowTheDesign("stored");
    }

    // Designs the window can hold, each saved through File Save and opened
    // again over another design: nothing is refused, the same record comes
    // back, and each box shows the value its design holds.
    void everyFileTheWindowWritesOpensAgain_data() {
        QTest::addColumn<int>("setting");
        const char* const names[] = {"as loaded",
                                     "typed dimensions",
                                     "µe typed at its rounded maximum, AL held",
                                     "AL limited by OK, µe held",
                                     "gap typed at 6.3 µm",
                                     "µe beyond the leg's gap",
                                     "a size without calculable grades",
                                     "a box typed in and not left"};
        for (int i = 0; i < 8; ++i)
            QTest::newRow(names[i]) << i;
    }

    void everyFileTheWindowWritesOpensAgain() {
        QFETCH(int, setting);
        switch (setting) {
        case 1:
            click("optUserdef");
            type(Box::Leff, "30.005");
            type(Box::Aeff, "55.5");
            type(Box::Lleg, "12.25");
            break;
        case 2:
            click("modfixind2");
            type(Box::Mue, "1958"); // E1's µe max is 1957.85
            break;
        case 3:
            services->messages.script = {platform::Answer::Ok};
            type(Box::Al, "5000"); // M14, OK: µe and AL at their maxima
            break;
        case 4:
            click("modenbgap2");
            type(Box::Lg, "6.3");
            break;
        case 5:
            // The small AL of the thin E7, held, needs a µe on E5 whose gap
            // would be longer than its 30 mm leg: the gap stops at the leg.
            child<QListWidget>("lstSizes")->setCurrentRow(6);
            click("modfixind2");
            child<QListWidget>("lstSizes")->setCurrentRow(4);
            QCOMPARE(services->messages.texts(), QStringList{gapLimitedMessage()});
            break;
        case 6:
            click("Opt140"); // E1 lists no grade at 140 °C
            break;
        case 7: {
            QLineEdit* e = box(Box::Mue);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, "abc"); // File Save with the focus still in the box
            break;
        }
        default:
            break;
        }
        const QString file = path("design.log");
        services->messages.script = {platform::Answer::Cancel};
        save(file);
        if (setting == 7) // Save checks the box first, as leaving it would
            QCOMPARE(services->messages.texts(), QStringList{limitMessage(12)});
        const QByteArray saved = record();
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), saved);
        expectBoxesShowTheDesign("saved");

        click("optBrevandel");
        click("opt25");
        child<QListWidget>("lstShapes")->setCurrentRow(1);
        main->showTool(1);
        services->messages.clear();
        open(file);
        QCOMPARE(services->messages.texts(),
                 setting == 6 ? QStringList{notAvailableMessage()} : QStringList());
        QCOMPARE(shell::appState().CurrentTool, 7);
        QCOMPARE(record(), saved);
        expectBoxesShowTheDesign("reopened");
    }

    // The values the window keeps itself, worked out by hand from the laws for
    // E1 (le 24.02 mm, Ae 40 mm², Amin 39 mm², leg 10.02 mm; MK21 at 25 °C, µi
    // 4100; µe max 1957.8468 at the 6.3 µm gap, shown 1958), through the window
    // and then through File Save and File Open over another design:
    // - on E2 (le 30 mm, Ae 50 mm², Amin 48 mm², leg 12 mm; µe max 2168.9282)
    //   µe typed 2169 passes its box (µe max rounds to 2169); a click on E3, of
    //   the same dimensions, builds the table again, which holds µe to the
    //   maximum itself, with its message: µe 2168.9282, AL µe·µ0·Ae/le =
    //   4542.59 nH, shown 4542.6 (2169 would give 4542.7), the gap 6.3 µm;
    // - the same on E3 by a click on its grade MK21 after BAD (whose table has
    //   no value);
    // - AL held at the load's 2048.5452 nH (µe at the exact half of its maximum,
    //   978.9234; the box shows 2048.5) over a length of 30 mm typed: µe =
    //   AL·le/(Ae·µ0) = 1222.6354 (2048.5 would give 1222.6084), shown 1223;
    // - a gap of 6.2 µm, OK on M15: the gap is the 32-bit minimum 6.3000002 µm;
    // - a gap of 20000 µm, OK on M16: the 32-bit leg 10019.99999 µm, shown 10020;
    // - the µe box left untouched after the load: µe stays the exact half.
    void valuesTheWindowKeepsItself_data() {
        QTest::addColumn<int>("setting");
        QTest::addColumn<double>("mue");
        QTest::addColumn<double>("gap");
        QTest::addColumn<QStringList>("shown"); // µe, AL, gap
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList maximum{permeabilityMaximumMessage()};
        QTest::newRow("held µe over the maximum, a size clicked")
            << 0 << 2168.92822265625 << 0.0 << QStringList{"2169", "4542.6", "6.3"} << maximum;
        QTest::newRow("held µe over the maximum, a grade clicked")
            << 1 << 2168.92822265625 << 0.0 << QStringList{"2169", "4542.6", "6.3"}
            << QStringList{platform::kCalculationError, permeabilityMaximumMessage()};
        QTest::newRow("held AL over a new length")
            << 2 << 1222.6353759765625 << 0.0 << QStringList{"1223", "2048.5", "17.1"} << none;
        QTest::newRow("OK on M15") << 3 << 1957.8468017578125 << 6.300000222836388e-06
                                   << QStringList{"1958", "4097.1", "6.3"}
                                   << QStringList{limitMessage(15)};
        QTest::newRow("OK on M16") << 4 << 4.898104667663574 << 0.01001999992877245
                                   << QStringList{"5", "10.3", "10020"}
                                   << QStringList{limitMessage(16)};
        QTest::newRow("µe box left untouched")
            << 5 << 978.9234008789062 << 0.0 << QStringList{"979", "2048.5", "18.6"} << none;
    }

    void valuesTheWindowKeepsItself() {
        QFETCH(int, setting);
        QFETCH(double, mue);
        QFETCH(double, gap);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, messages);
        services->messages.script = {platform::Answer::Ok};
        switch (setting) {
        case 0:
        case 1:
            clickRow("lstSizes", setting == 0 ? 1 : 2);
            type(Box::Mue, "2169");
            QVERIFY(window->state().design().effPerm == 2169.0f);
            QCOMPARE(services->messages.texts(), QStringList());
            if (setting == 0) {
                clickRow("lstSizes", 2);
            } else {
                clickRow("lstMat", 1);
                clickRow("lstMat", 0);
            }
            break;
        case 2:
            click("optUserdef");
            click("modfixind2");
            type(Box::Leff, "30");
            QVERIFY(window->state().design().indFactor == 2.0485451841523172e-06f);
            break;
        case 3:
        case 4:
            click("modenbgap2");
            type(Box::Lg, setting == 3 ? "6.2" : "20000");
            break;
        default:
            box(Box::Mue)->setFocus();
            QTest::keyClick(box(Box::Mue), Qt::Key_Tab);
            QVERIFY(!box(Box::Mue)->hasFocus());
            break;
        }
        QCOMPARE(services->messages.texts(), messages);
        // Compared exactly: QCOMPARE would take two reals a few digits apart as equal.
        const Design& d = window->state().design();
        QVERIFY2(d.effPerm == static_cast<float>(mue),
                 qPrintable(QStringLiteral("µe %1").arg(d.effPerm, 0, 'g', 9)));
        QVERIFY2(gap == 0 || d.gapLength == gap,
                 qPrintable(QStringLiteral("gap %1").arg(d.gapLength, 0, 'g', 17)));
        QCOMPARE((QStringList{box(Box::Mue)->text(), box(Box::Al)->text(), box(Box::Lg)->text()}),
                 shown);
        expectBoxesShowTheDesign("calculated");

        const QString file = path("design.log");
        save(file);
        const QByteArray saved = record();
        click("optBrevandel");
        clickRow("lstShapes", 1);
        services->messages.clear();
        open(file);
        QCOMPARE(services->messages.texts(), QStringList());
        QCOMPARE((QStringList{box(Box::Mue)->text(), box(Box::Al)->text(), box(Box::Lg)->text()}),
                 shown);
        QCOMPARE(record(), saved);
        expectBoxesShowTheDesign("reopened");
    }
};

QTEST_MAIN(PowerInductorShellTest)
#include "power_inductor_shell_test.moc"
