// Guards the entry files of the power inductor over the catalogue the program
// ships: a design saved through the File menu used to be refused when it was
// opened again ("Wrong log file or file corrupted" for E42/21/15/I in MK22, and
// for about one fresh choice in a hundred and one choice in twenty clicked
// through in one window), since the saved texts are rounded and the design
// behind them was not. Every shape, size and grade is saved and opened again,
// at each temperature, in each state of the "fix" boxes, with values typed
// with many digits, clicked through in one window and as fresh choices: no
// message, the same boxes, the same bytes on the next save. A file saved on
// this catalogue also opens on one that gives its size other dimensions, and
// a size whose dimensions no box holds leaves the window on the size it had.
#include "catalogue/catalogue.h"
#include "common/platform/guard.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"
#include "shell/tool_registry.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/box_limits.h"
#include "tools/power_inductor/chart_tabs.h"
#include "tools/power_inductor/limit_messages.h"
#include "tools/power_inductor/power_inductor_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

/// What the user sees of the window: every box, list, option and "fix" box.
struct Seen {
    QStringList texts;
    QList<int> rows;
    QList<bool> ticks;
    bool operator==(const Seen&) const = default;
};

/// A value written with many digits, as a user may type it.
QString manyDigits(double x) {
    return QString::number(x, 'f', 9);
}

/// A writable copy of a catalogue file, open for SQL edits while it lives:
/// the tests make a later or a damaged catalogue from the shipped one. The
/// edits are in the file once the copy is gone.
class CatalogueCopy {
public:
    CatalogueCopy(const QString& from, const QString& to) : name_(to) {
        opened_ = QFile::copy(from, to) &&
                  QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        c.setDatabaseName(to);
        opened_ = opened_ && c.open();
    }
    ~CatalogueCopy() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    CatalogueCopy(const CatalogueCopy&) = delete;
    CatalogueCopy& operator=(const CatalogueCopy&) = delete;
    bool opened() const { return opened_; }
    /// A query on the copy; it must end before the copy does.
    QSqlQuery query() const { return QSqlQuery(QSqlDatabase::database(name_, false)); }

private:
    QString name_;
    bool opened_ = false;
};

} // namespace

class ShippedFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<shell::MainWindow> main;
    PowerInductorWindow* window = nullptr;
    QStringList faults;

    template <class T> T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(Box b) const { return window->findChild<QLineEdit*>(boxName(b)); }
    QListWidget* list(const char* name) const { return child<QListWidget>(name); }
    void clickRow(const char* name, int row) const {
        QListWidget* l = list(name);
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(row)).center());
    }
    void click(const char* name) const {
        auto* b = child<QAbstractButton>(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }
    /// Ticks or unticks a "fix" box with a click, where it is not so already.
    void tick(const char* name, bool on) const {
        if (child<QCheckBox>(name)->isChecked() != on)
            click(name);
    }
    void type(Box b, const QString& text) const {
        QLineEdit* e = box(b);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    QString file(const char* name) const { return folder->filePath(QString::fromLatin1(name)); }
    void menu(const char* item, const QString& path) const {
        services->fileDialogs.answers = {path};
        main->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    }
    void save(const QString& path) const { menu("mnuFileSave", path); }
    void open(const QString& path) const { menu("mnuFileOpen", path); }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    Seen seen() const {
        Seen s;
        for (int b = 0; b < kBoxCount; ++b)
            s.texts << box(static_cast<Box>(b))->text();
        for (const char* l : {"lstShapes", "lstSizes", "lstMat"})
            s.rows << list(l)->currentRow();
        for (const char* o : {"opt25", "opt100", "Opt140", "optBrevandel", "optUserdef"})
            s.ticks << child<QRadioButton>(o)->isChecked();
        for (const char* c : {"modfixper2", "modfixind2", "modenbgap2"})
            s.ticks << child<QCheckBox>(c)->isChecked();
        return s;
    }
    QString design() const {
        const PowerInductorState& s = window->state();
        return QStringLiteral("%1 %2 %3 (fix µe %4, gap %5; µe %6, AL %7, gap %8)")
            .arg(s.shapes().currentText(), s.sizes().currentText(), s.bhKey(),
                 QString::number(s.fixPermeability()), QString::number(s.enableGap()),
                 box(Box::Mue)->text(), box(Box::Al)->text(), box(Box::Lg)->text());
    }
    /// Saves the window's design through the File menu, opens it again the same
    /// way (into the window as `reset` leaves it) and saves it once more.
    void roundTrip(const QString& what, const std::function<void()>& reset = {}) {
        const QString where = what + QStringLiteral(": ") + design();
        const Seen before = seen();
        services->messages.clear();
        save(file("design.log"));
        const QByteArray saved = contents(file("design.log"));
        if (reset)
            reset();
        services->messages.clear();
        open(file("design.log"));
        if (!services->messages.shown.empty())
            faults << where + QStringLiteral(": Open shows ") +
                          services->messages.texts().join(QStringLiteral(" | "));
        else if (seen() != before)
            faults << where + QStringLiteral(": other boxes after Open: ") +
                          seen().texts.join(QLatin1Char(' '));
        save(file("again.log"));
        if (contents(file("again.log")) != saved)
            faults << where + QStringLiteral(": the next save gives other bytes");
        services->messages.clear();
    }
    /// The "fix" boxes in one of their four states, and in every third design
    /// a value typed with many digits into the box they leave open: µe, AL or,
    /// while the gap box is enabled, the gap.
    void setFixBoxes(int k) {
        tick("modfixper2", k % 2 == 0);
        tick("modenbgap2", k % 4 >= 2);
        if (k % 3 != 0)
            return;
        const Design& d = window->state().design();
        const double mue = 0.37 * d.effPermMax + 0.123456789;
        if (window->state().enableGap() && k % 2 == 0)
            type(Box::Lg, manyDigits(std::min(1.5e6 * d.gapLength, 0.5e6 * d.dims.legLength)));
        else if (window->state().fixPermeability())
            type(Box::Al, manyDigits(1e9 * ALFromPermeability(static_cast<float>(mue), d.dims)));
        else
            type(Box::Mue, manyDigits(std::max(5.5, mue)));
    }
    QString report() const {
        return QString::number(faults.size()) + QStringLiteral(" faults, the first: ") +
               faults.mid(0, 5).join(QStringLiteral("\n"));
    }

    /// The program started on the catalogue `db`, tool 7 shown.
    void start(const QString& db) {
        main.reset();
        catalogue::installShared(catalogue::Catalogue::open(db));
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
    }

private slots:
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        folder = std::make_unique<QTemporaryDir>();
        // A copy of the shipped catalogue, as the program folder holds it.
        const QString db = file("Zuzaruza.db");
        QVERIFY(QFile::copy(QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.db"), db));
        QVERIFY(QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner));
        start(db);
        services->messages.clear();
        faults.clear();
    }
    void cleanup() {
        main.reset();
        shell::setShellHost(nullptr);
        catalogue::installShared(nullptr);
        QDir::setCurrent(QDir::tempPath());
        folder.reset();
        services.reset();
    }

    // Each size of each shape clicked through in one window, at the three
    // temperatures and on the four chart tabs in turn, with one of its grades
    // in turn (and the grades no turn came to afterwards), each design opened
    // into the window that saved it.
    void everyShapeSizeAndGradeClickedThroughOpensAgain() {
        QSet<QString> listed, saved;
        QList<QPair<int, int>> sizes; // shape and size rows
        int k = 0;
        for (int shape = 0; shape < list("lstShapes")->count(); ++shape) {
            clickRow("lstShapes", shape);
            click(shape % 3 == 0 ? "opt25" : shape % 3 == 1 ? "opt100" : "Opt140");
            QTabBar* tabs = window->charts()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(shape % 4).center());
            for (int size = 0; size < list("lstSizes")->count(); ++size, ++k) {
                sizes << qMakePair(shape, size);
                clickRow("lstSizes", size);
                if (list("lstMat")->count() == 0)
                    click("opt25"); // no grade of the size at that temperature
                const int grades = list("lstMat")->count();
                QVERIFY(grades > 0);
                for (int g = 0; g < grades; ++g)
                    listed << list("lstMat")->item(g)->text();
                clickRow("lstMat", k % grades);
                setFixBoxes(k);
                saved << list("lstMat")->currentItem()->text();
                roundTrip(QStringLiteral("clicked through"));
            }
        }
        // The grades no turn came to, each on the first size that lists it.
        click("opt25");
        for (const auto& [shape, size] : sizes) {
            clickRow("lstShapes", shape);
            clickRow("lstSizes", size);
            for (int g = 0; g < list("lstMat")->count(); ++g)
                if (!saved.contains(list("lstMat")->item(g)->text())) {
                    clickRow("lstMat", g);
                    saved << list("lstMat")->item(g)->text();
                    roundTrip(QStringLiteral("grade"));
                }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(report()));
        QCOMPARE(saved.size(), listed.size());
        QVERIFY(sizes.size() > 150);
    }

    // A shape, size and grade chosen in the window as the program starts, each
    // row in a program of its own (a sample of the sizes, and the design that
    // was refused: E42/21/15/I in MK22, µe 1020, AL 3384.1, gap 45.3), opened
    // into the window as it was when the program started.
    void freshChoicesOpenAgain_data() {
        QTest::addColumn<int>("sample");
        for (int n = 0; n < 24; ++n)
            QTest::addRow("sample %d", n) << n;
        QTest::newRow("E42/21/15/I MK22") << -1;
    }
    void freshChoicesOpenAgain() {
        QFETCH(int, sample);
        save(file("start.log"));
        const PowerInductorState& s = window->state();
        if (sample < 0) {
            clickRow("lstShapes", static_cast<int>(s.shapes().items.indexOf("E/I")));
            clickRow("lstSizes", static_cast<int>(s.sizes().items.indexOf("E42/21/15/I")));
            clickRow("lstMat", static_cast<int>(s.grades().items.indexOf("MK22")));
            QCOMPARE(box(Box::Mue)->text(), QStringLiteral("1020"));
        } else {
            clickRow("lstShapes", sample % list("lstShapes")->count());
            clickRow("lstSizes", 7 * sample % list("lstSizes")->count());
            clickRow("lstMat", sample % list("lstMat")->count());
        }
        services->messages.clear();
        roundTrip(QStringLiteral("fresh"), [this] { open(file("start.log")); });
        QVERIFY2(faults.isEmpty(), qPrintable(report()));
    }

    // The load's µe is the exact half of its maximum, which its box shows
    // rounded, and AL and the gap follow from that half, not from the whole
    // number its box shows (E13/7/4 in MK25: µe 1019.6968, AL 535.0 nH, where
    // µe 1020 would give 535.1). Each row of the shipped catalogue is made the
    // load's first core: the shape tables before it, the sizes before it and
    // its other grades moved or taken out of a copy. From the laws by hand: µe max =
    // 1/(1/µi + Ae·g/(F·Amin·le)) at g = 6.3 µm with F = 1 + g/√Ae·ln(2G/g),
    // µe = µe max/2, AL = µe·µ0·Ae/le, and the gap g with g/F(g) = (1/µe −
    // 1/µi)·Amin·le/Ae. Saved, the design opens again with the same boxes, and
    // the next save writes the same bytes.
    void loadTakesTheExactHalfOfTheMaximum_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QStringList>("texts"); // µi, µe, AL, gap
        const auto row = [](const char* table, const char* size, const char* grade, double max,
                            QStringList texts) {
            QTest::newRow(size) << QString::fromLatin1(table) << QString::fromLatin1(size)
                                << QString::fromLatin1(grade) << max << texts;
        };
        // µe half / AL / gap unrounded: 1019.6968 / 534.9906 / 21.3824 (the start).
        row("E cores", "E13/7/4", "MK25", 2039.3937, {"3600", "1020", "535", "21.4"});
        // 1227.9095 / 4075.0820 / 33.8287
        row("E/I cores", "E42/21/15/I", "MK22", 2455.8191, {"3200", "1228", "4075.1", "33.8"});
        // 781.2024 / 1212.7467 / 55.7714
        row("ETD cores", "ETD34/17/11", "HK42", 1562.4048, {"1800", "781", "1212.7", "55.8"});
        // 944.8113 / 1624.7058 / 24.1990
        row("RM cores", "RM8", "HK43", 1889.6227, {"2950", "945", "1624.7", "24.2"});
        // 1245.2178 / 4913.5815 / 23.1912
        row("Planar E cores", "E32/6/20", "MK29", 2490.4355, {"4000", "1245", "4913.6", "23.2"});
        // 1867.4688 / 2969.8735 / 104.8216
        row("U cores", "U93/76/16", "MK27", 3734.9375, {"4000", "1867", "2969.9", "104.8"});
    }
    void loadTakesTheExactHalfOfTheMaximum() {
        QFETCH(QString, table);
        QFETCH(QString, size);
        QFETCH(QString, grade);
        QFETCH(double, maximum);
        QFETCH(QStringList, texts);
        const QString db = file("first.db");
        {
            const CatalogueCopy copy(file("Zuzaruza.db"), db);
            QVERIFY(copy.opened());
            QSqlQuery q = copy.query();
            QStringList before;
            QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "ORDER BY rowid")));
            while (q.next() && q.value(0).toString() != table)
                if (q.value(0).toString().contains(QStringLiteral("cores")))
                    before << q.value(0).toString();
            // Each table listed before it moves behind the others, as a copy.
            for (const QString& t : before) {
                QVERIFY(q.exec(QStringLiteral("ALTER TABLE \"%1\" RENAME TO moved").arg(t)));
                QVERIFY(q.exec(
                    QStringLiteral("CREATE TABLE \"%1\" AS SELECT * FROM moved ORDER BY rowid")
                        .arg(t)));
                QVERIFY(q.exec(QStringLiteral("DROP TABLE moved")));
            }
            q.prepare(QStringLiteral("DELETE FROM \"%1\" WHERE rowid < (SELECT rowid FROM "
                                     "\"%1\" WHERE Size = ?)")
                          .arg(table));
            q.addBindValue(size);
            QVERIFY(q.exec());
            q.prepare(QStringLiteral("UPDATE \"%1\" SET GradeList = ? WHERE Size = ?").arg(table));
            q.addBindValue(grade);
            q.addBindValue(size);
            QVERIFY(q.exec());
        }
        services->messages.clear();
        // The program folder's settings, so that the start shows nothing of its own.
        QVERIFY(
            QFile::copy(QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.ini"), file("Zuzaruza.ini")));
        start(db);
        QCOMPARE(services->messages.texts(), QStringList());
        const PowerInductorState& s = window->state();
        QCOMPARE(s.shapes().currentText() + QStringLiteral(" cores"), table);
        QCOMPARE(s.sizes().currentText(), size);
        QCOMPARE(s.grades().currentText(), grade);
        const Design& d = s.design();
        QCOMPARE(RoundTo(d.effPermMax, 4), maximum);
        QCOMPARE(d.effPerm, 0.5f * d.effPermMax);
        QCOMPARE(d.indFactor, ALFromPermeability(d.effPerm, d.dims));
        const Box shown[] = {Box::Mui, Box::Mue, Box::Al, Box::Lg};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(box(shown[k])->text(), texts[k]);
        roundTrip(QStringLiteral("at load"), [this] {
            click("optUserdef");
            type(Box::Leff, QStringLiteral("50"));
        });
        QVERIFY2(faults.isEmpty(), qPrintable(report()));
    }

    // A box takes no more characters than the entry file keeps of it (25):
    // typed to that width and one character more, it holds the 25, and the
    // file saved from it opens again with the text the box showed.
    void boxesTakeTheWidthTheFileKeeps_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("opens");  // the option or "fix" box that opens it to typing
        QTest::addColumn<QString>("number"); // widened to 26 characters
        const auto row = [](const char* name, Box b, const char* opens, const char* number) {
            QTest::newRow(name) << static_cast<int>(b) << QString::fromLatin1(opens)
                                << QString::fromLatin1(number);
        };
        row("effective length", Box::Leff, "optUserdef", "30.");
        row("effective area", Box::Aeff, "optUserdef", "12.5");
        row("minimum area", Box::Amin, "optUserdef", "12.");
        row("total leg length", Box::Lleg, "optUserdef", "9.5");
        row("effective permeability", Box::Mue, "modfixind2", "800.");
        row("inductance factor", Box::Al, "", "500.");
        row("gap length", Box::Lg, "modenbgap2", "30.");
    }
    void boxesTakeTheWidthTheFileKeeps() {
        QFETCH(int, which);
        QFETCH(QString, opens);
        QFETCH(QString, number);
        const auto b = static_cast<Box>(which);
        if (!opens.isEmpty())
            click(opens.toLatin1().constData());
        // 26 characters, the last a digit that the 25 the file keeps leave out.
        const QString typed = number.leftJustified(25, QLatin1Char('0')) + QLatin1Char('1');
        type(b, typed);
        QCOMPARE(services->messages.texts(), QStringList());
        QCOMPARE(window->state().boxText(b), typed.left(25));
        QCOMPARE(box(b)->text(), shownBoxText(b, typed.left(25)));
        roundTrip(QStringLiteral("25 characters"), [this] { clickRow("lstShapes", 1); });
        QCOMPARE(window->state().boxText(b), typed.left(25));
        QVERIFY2(faults.isEmpty(), qPrintable(report()));
    }

    // The top of a double and its smallest subnormal typed into each box: the
    // box's own limit question where it has one, OK taken, and where a value
    // cannot be held in the design's 32 bits and no limit takes it first (a
    // length, an area or a leg beyond 3.4e38) the numeric error that keeps the
    // design as it was. The file saved afterwards opens again without a
    // message, with the same boxes, and the next save writes the same bytes.
    void extremeValuesSaveAndOpenAgain_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        const QString calculationError = platform::kCalculationError;
        const auto limit = [](int id) { return limitMessage(id); };
        const char* const largest[] = {"1.5e308", "1.7976931348623157e308"};
        const char* const subnormal = "4.9406564584124654e-324";
        struct Row {
            const char* name;
            Box box;
            const char* opens;
            QStringList large, small;
        };
        const Row rows[] = {
            {"length", Box::Leff, "optUserdef", {calculationError}, {limit(1), limit(2)}},
            {"area", Box::Aeff, "optUserdef", {calculationError}, {limit(4)}},
            {"minimum area", Box::Amin, "optUserdef", {limit(7)}, {limit(8), limit(9)}},
            {"leg", Box::Lleg, "optUserdef", {calculationError}, {limit(11)}},
            // µe 5 on E13/7/4 needs a gap longer than its leg, as typing 5 does.
            {"µe", Box::Mue, "modfixind2", {limit(13)}, {limit(12), gapLimitedMessage()}},
            {"AL", Box::Al, "", {limit(14)}, {limit(14)}},
            {"gap", Box::Lg, "modenbgap2", {limit(16)}, {limit(15)}},
        };
        for (const Row& r : rows) {
            for (const char* text : largest)
                QTest::addRow("%s %s", r.name, text)
                    << static_cast<int>(r.box) << QString::fromLatin1(r.opens)
                    << QString::fromLatin1(text) << r.large;
            QTest::addRow("%s %s", r.name, subnormal)
                << static_cast<int>(r.box) << QString::fromLatin1(r.opens)
                << QString::fromLatin1(subnormal) << r.small;
        }
    }
    void extremeValuesSaveAndOpenAgain() {
        QFETCH(int, which);
        QFETCH(QString, opens);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        if (!opens.isEmpty())
            click(opens.toLatin1().constData());
        services->messages.clear();
        services->messages.script.assign(4, platform::Answer::Ok);
        type(static_cast<Box>(which), typed);
        services->messages.script.clear();
        QCOMPARE(services->messages.texts(), messages);
        roundTrip(QStringLiteral("extreme"), [this] { clickRow("lstShapes", 1); });
        QVERIFY2(faults.isEmpty(), qPrintable(report()));
    }

    // Designs saved on this catalogue, opened on one whose size is 0.3 % longer
    // and 0.2 % larger in its areas and leg: each opens without a message, with
    // the new dimensions, its typed value as typed and the other values worked
    // out again for them; on the catalogue it was saved on it opens as saved.
    void fileOpensOnACatalogueWithOtherDimensions_data() {
        QTest::addColumn<int>("setting");
        QTest::newRow("as chosen, µe held") << 0;
        QTest::newRow("AL held") << 1;
        QTest::newRow("AL typed") << 2;
        QTest::newRow("µe typed") << 3;
        QTest::newRow("gap typed") << 4;
    }
    void fileOpensOnACatalogueWithOtherDimensions() {
        QFETCH(int, setting);
        clickRow("lstShapes", static_cast<int>(window->state().shapes().items.indexOf("E/I")));
        clickRow("lstSizes",
                 static_cast<int>(window->state().sizes().items.indexOf("E42/21/15/I")));
        clickRow("lstMat", static_cast<int>(window->state().grades().items.indexOf("MK22")));
        Box typed = Box::Mui;
        QString text;
        switch (setting) {
        case 1:
            click("modfixind2");
            break;
        case 2:
            typed = Box::Al;
            text = QStringLiteral("2500.123456789");
            break;
        case 3:
            click("modfixind2");
            typed = Box::Mue;
            text = QStringLiteral("654.321");
            break;
        case 4:
            click("modenbgap2");
            typed = Box::Lg;
            text = QStringLiteral("77.77");
            break;
        default:
            break;
        }
        if (!text.isEmpty())
            type(typed, text);
        QCOMPARE(services->messages.texts(), QStringList());
        const Seen before = seen();
        save(file("design.log"));

        const QString later = file("later.db");
        {
            const CatalogueCopy copy(file("Zuzaruza.db"), later);
            QVERIFY(copy.opened());
            QSqlQuery q = copy.query();
            QVERIFY(q.exec(QStringLiteral("UPDATE \"E/I cores\" SET le = le * 1.003, Ae = Ae * "
                                          "1.002, Amin = Amin * 1.002, bl = bl * 1.002 WHERE "
                                          "Size = 'E42/21/15/I'")));
        }
        catalogue::installShared(catalogue::Catalogue::open(later));
        clickRow("lstShapes", 0); // another design in the window
        services->messages.clear();
        open(file("design.log"));
        QCOMPARE(services->messages.texts(), QStringList());
        const Seen after = seen();
        QCOMPARE(after.rows, before.rows);
        QCOMPARE(after.ticks, before.ticks);
        const std::pair<Box, const char*> dimensions[] = {{Box::Leff, "67.6"},
                                                          {Box::Aeff, "178.36"},
                                                          {Box::Amin, "175.35"},
                                                          {Box::Lleg, "14.83"}};
        for (const auto& [b, shown] : dimensions)
            QCOMPARE(box(b)->text(), QString::fromLatin1(shown));
        if (!text.isEmpty()) {
            QCOMPARE(window->state().boxText(typed), text);
            QCOMPARE(box(typed)->text(), shownBoxText(typed, text));
        }
        // Every box shows the value of one design.
        const Design& d = window->state().design();
        QVERIFY(d.hasCurve);
        QVERIFY(d.effPerm <= d.effPermMax);
        for (const Box b : {Box::Mue, Box::Al, Box::Lg}) {
            const QString text = window->state().boxText(b);
            QVERIFY2(showsValue(b, text, window->state().boxValue(b)), qPrintable(boxName(b)));
            QCOMPARE(box(b)->text(), shownBoxText(b, text));
        }
        QCOMPARE(d.indFactor, ALFromPermeability(d.effPerm, d.dims));
        // The held value stays as its box showed it.
        if (setting == 0)
            QCOMPARE(box(Box::Mue)->text(), before.texts[static_cast<int>(Box::Mue)]);
        if (setting == 1)
            QCOMPARE(box(Box::Al)->text(), before.texts[static_cast<int>(Box::Al)]);

        // Back on the catalogue it was saved on, the file opens as it was.
        catalogue::installShared(catalogue::Catalogue::open(file("Zuzaruza.db")));
        clickRow("lstShapes", 0);
        services->messages.clear();
        open(file("design.log"));
        QCOMPARE(services->messages.texts(), QStringList());
        QVERIFY(seen() == before);
    }

    // A size whose length and area no box holds, as a damaged or hand-edited
    // catalogue may give (1e308 mm and mm², which no 0.01 step reaches; a
    // length of 1e42 mm, beyond a 32-bit real in metres), and a family whose
    // only size is such a one. A click on it gave "Calculation error" and moved
    // the sizes list to it while the boxes kept the size before, and the file
    // then saved was refused. The window keeps the choice it had, its lists
    // back on it: each size of the family chosen in turn, and a size no box
    // holds after it, saved and opened again to the same lists and boxes.
    void sizeNoBoxHoldsKeepsTheSizeBefore() {
        const QString db = file("damaged.db");
        {
            const CatalogueCopy copy(file("Zuzaruza.db"), db);
            QVERIFY(copy.opened());
            QSqlQuery q = copy.query();
            const char* const damage[] = {
                "INSERT INTO \"EC cores\" SELECT * FROM \"EC cores\" WHERE rowid = 1",
                "UPDATE \"EC cores\" SET Size = 'EC-huge', le = 1e308, Ae = 1e308 WHERE rowid = "
                "(SELECT max(rowid) FROM \"EC cores\")",
                "INSERT INTO \"EC cores\" SELECT * FROM \"EC cores\" WHERE rowid = 1",
                "UPDATE \"EC cores\" SET Size = 'EC-long', le = 1e42 WHERE rowid = "
                "(SELECT max(rowid) FROM \"EC cores\")",
                "CREATE TABLE \"Broken cores\" AS SELECT * FROM \"EC cores\" WHERE Size = "
                "'EC-huge'",
            };
            for (const char* sql : damage)
                QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
        }
        start(db);
        const QStringList shapes = window->state().shapes().items;
        QVERIFY(shapes.contains(QStringLiteral("Broken")));
        clickRow("lstShapes", static_cast<int>(shapes.indexOf(QStringLiteral("EC"))));
        const QStringList sizes = window->state().sizes().items;
        const int huge = static_cast<int>(sizes.indexOf(QStringLiteral("EC-huge")));
        const int longer = static_cast<int>(sizes.indexOf(QStringLiteral("EC-long")));
        QVERIFY(huge > 0 && longer > 0);
        // A choice no box holds: the message, and nothing changes.
        const auto refused = [&](const std::function<void()>& choose, const QString& what) {
            const Seen before = seen();
            const QByteArray record = EncodeBHLogRecord(window->state().entries(), {});
            services->messages.clear();
            choose();
            if (services->messages.texts() != QStringList{platform::kCalculationError})
                faults << what + QStringLiteral(": shows ") + services->messages.texts().join('|');
            else if (seen() != before || EncodeBHLogRecord(window->state().entries(), {}) != record)
                faults << what + QStringLiteral(": the window changed");
            roundTrip(what, [this] { clickRow("lstShapes", 0); });
        };
        for (int size = 0; size < sizes.size(); ++size) {
            if (size == huge || size == longer)
                continue;
            clickRow("lstSizes", size);
            roundTrip(sizes[size], [this] { clickRow("lstShapes", 0); });
            const int bad = size % 2 == 0 ? huge : longer;
            refused([&] { clickRow("lstSizes", bad); },
                    sizes[bad] + QStringLiteral(" after ") + sizes[size]);
        }
        refused([&] { clickRow("lstShapes", static_cast<int>(shapes.indexOf("Broken"))); },
                QStringLiteral("the family Broken"));
        QVERIFY2(faults.isEmpty(), qPrintable(report()));
    }

    // A file the window wrote in a state it should never have reached (a
    // minimum area typed without its check, "32767[x]" beside an effective
    // area of 40 mm², and its µe of the area before) was refused as corrupted.
    // It opens: no input gives all its texts back, so the design follows the
    // held AL, whose gap would be longer than the leg, and says so; saved again
    // it opens with the same texts and bytes and no message.
    void fileSavedInAStateTypingNoLongerReachesOpens() {
        const QString written =
            QStringLiteral(KELMORA_SOURCE_DIR "/tests/fuzz/power_inductor/corpus/bh_log_record/"
                                              "saved_then_refused_on_open");
        QVERIFY(QFile::exists(written));
        clickRow("lstShapes", 1); // another design in the window
        services->messages.clear();
        open(written);
        QCOMPARE(services->messages.texts(), QStringList{gapLimitedMessage()});
        QVERIFY(child<QRadioButton>("optUserdef")->isChecked());
        QCOMPARE(box(Box::Amin)->text(), QStringLiteral("32767[x]"));
        QCOMPARE(box(Box::Al)->text(), QStringLiteral("4301.9"));
        QCOMPARE(box(Box::Lg)->text(), QStringLiteral("10020"));
        services->messages.clear();
        roundTrip(QStringLiteral("reopened"), [this] { clickRow("lstShapes", 1); });
        QVERIFY2(faults.isEmpty(), qPrintable(report()));
    }
};

QTEST_MAIN(ShippedFilesTest)
#include "shipped_files_test.moc"
