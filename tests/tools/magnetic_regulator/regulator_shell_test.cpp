// Guards tool 5 inside the main window with the program's own catalogue and
// drawing: start-up loads the regulator without messages, File Open of a
// regulator entry file brings it to the front with the file's inputs, and
// File Save writes the same bytes again; and Open refusing what typing
// refuses (a value whose design, td + tb or tool tip is no number, a value
// that is not a number, a ring outside the list) with the one message, while
// the inputs, boxes, grid, list and the tool in front stay as they were.
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_window.h"

#include "catalogue/catalogue.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

using namespace kelmora;
using namespace kelmora::regulator;

class RegulatorShellTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<shell::MainWindow> main;
    RegulatorWindow* regulator = nullptr;
    QString savedCurrent;

    /// The worked example's inputs on the program's third SK61 ring, with a
    /// small current (a design of many rows) and an ambient of 60.5 °C.
    static RegulatorRecord exampleRecord() {
        RegulatorRecord r;
        r.header = "Magnetic regulator";
        r.ToroidIndex = 2;
        r.inputs = {20, 5, 0.04, 100000, 1e-5, 4.5e-6, 0.45, 60.5, 40};
        return r;
    }
    QString writeEntry(const QString& name, const QByteArray& bytes) {
        const QString path = dir->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }
    void fileOpen(const QString& path) {
        services->fileDialogs.answers.push_back(path);
        main->fileCommands().fileOpen();
    }
    QMdiSubWindow* front() const {
        return main->mdiArea()->subWindowList(QMdiArea::StackingOrder).last();
    }
    /// Everything the regulator shows: its boxes, tool tips, warnings, list and grid.
    QStringList shown() const {
        QStringList all;
        for (const QLineEdit* b : regulator->findChildren<QLineEdit*>())
            all << b->objectName() + "=" + b->text() + " tip " + b->toolTip();
        for (const QLabel* l : regulator->findChildren<QLabel*>())
            all << l->objectName() + "=" + l->text();
        all << QString::number(regulator->findChild<QListWidget*>("lstSize")->currentRow());
        const QAbstractItemModel* grid = regulator->findChild<QTableView*>("grdOutput")->model();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                all << grid->index(r, c).data().toString();
        return all;
    }

private slots:
    void init() {
        const QString program = QStringLiteral(KELMORA_PROGRAM_DIR);
        if (!QFile::exists(program + "/Zuzaruza.db") || !QFile::exists(program + "/sk61.svg"))
            QFAIL("program data not built, which this test needs");
        services = std::make_unique<test::ScopedRecordingServices>();
        catalogue::installShared(catalogue::Catalogue::open(
            program + "/Zuzaruza.db", catalogue::programLayout(), catalogue::Access::ReadOnly));
        dir = std::make_unique<QTemporaryDir>();
        savedCurrent = QDir::currentPath();
        QDir::setCurrent(program);
        main = std::make_unique<shell::MainWindow>();
        main->startUp();
        main->show();
        QCOMPARE(services->messages.texts(), QStringList());
        regulator = qobject_cast<RegulatorWindow*>(main->toolWindow(5));
        QVERIFY(regulator != nullptr);
    }

    void cleanup() {
        if (!main)
            return;
        shell::setShellHost(nullptr);
        main.reset();
        regulator = nullptr;
        catalogue::installShared(nullptr);
        QDir::setCurrent(savedCurrent);
        dir.reset();
        services.reset();
    }

    void openAndSaveThroughTheFileMenu() {
        auto* sizes = regulator->findChild<QListWidget*>("lstSize");
        QVERIFY(sizes->count() >= 3);
        QCOMPARE(sizes->item(0)->text(), QStringLiteral("T5.8/3.1/1.5"));

        const RegulatorRecord r = exampleRecord();
        fileOpen(writeEntry("regulator.log", EncodeRegulatorRecord(r)));
        QCOMPARE(shell::appState().CurrentTool, 5);
        QCOMPARE(front(), main->subWindow(shell::ToolSlot::Tool5));
        QCOMPARE(regulator->state().ToroidIndex(), 2);
        QCOMPARE(regulator->state().inputs(), r.inputs);
        QVERIFY(regulator->state().design() != nullptr);

        const QString out = dir->filePath("saved.log");
        services->fileDialogs.answers.push_back(out);
        main->fileCommands().fileSave();
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), EncodeRegulatorRecord(r));
        QCOMPARE(services->messages.texts(), QStringList());
    }

    // Each file holds the opened example with one stored value that typing
    // refuses: "Calculation error" when typed into its box, because the
    // design, td + tb or a tool tip of these values is no number (the
    // regulator checks no ranges). The duty factor has no such finite value
    // here (it enters only through td + tb, finite for any duty factor at
    // 100 kHz), so its row is an infinite one.
    void openRefusesWhatTypingRefuses() {
        const RegulatorRecord good = exampleRecord();
        fileOpen(writeEntry("good.log", EncodeRegulatorRecord(good)));
        QCOMPARE(services->messages.texts(), QStringList());
        main->showTool(0);
        QMdiSubWindow* const inFront = front();
        QVERIFY(inFront != main->subWindow(shell::ToolSlot::Tool5));
        const QStringList before = shown();
        const RegulatorInputs inputs = regulator->state().inputs();

        const double inf = std::numeric_limits<double>::infinity();
        const struct {
            const char* what;
            double RegulatorInputs::*field;
            double value;
        } values[] = {
            {"V in: the flux swing of one turn", &RegulatorInputs::Vin, 1e300},
            {"V out: the on-time's tool tip", &RegulatorInputs::Vout, 1e308},
            {"Iout: the copper loss per turn", &RegulatorInputs::Iout, 1e300},
            {"f: td + tb", &RegulatorInputs::FreqHz, std::numeric_limits<double>::denorm_min()},
            {"T: the on-time's tool tip", &RegulatorInputs::CyclePeriod, 1e308},
            {"ton: the copper loss per turn", &RegulatorInputs::OnTime, 1e308},
            {"duty factor: infinite", &RegulatorInputs::DutyFactor, inf},
            {"T ambient: the core loss of one turn", &RegulatorInputs::Tamb, 1e308},
            {"delta T max: the allowed loss", &RegulatorInputs::DeltaTmax, 1e308},
            {"not a number", &RegulatorInputs::Iout, std::numeric_limits<double>::quiet_NaN()},
        };
        std::vector<std::pair<QString, RegulatorRecord>> files;
        for (const auto& v : values) {
            RegulatorRecord r = good;
            r.inputs.*v.field = v.value;
            files.emplace_back(QString::fromLatin1(v.what), r);
        }
        RegulatorRecord r = good;
        r.ToroidIndex = regulator->findChild<QListWidget*>("lstSize")->count();
        files.emplace_back("a ring after the list", r);
        r.ToroidIndex = -1;
        files.emplace_back("a ring before the list", r);

        const std::vector<platform::Message> refusal{{"Wrong log file or file corrupted",
                                                      platform::Buttons::Ok,
                                                      platform::Icon::Critical, "error"}};
        for (const auto& [what, record] : files) {
            services->messages.clear();
            fileOpen(writeEntry("bad.log", EncodeRegulatorRecord(record)));
            QVERIFY2(services->messages.shown == refusal,
                     qPrintable(what + ": " + services->messages.texts().join(" | ")));
            QVERIFY2(shell::appState().CurrentTool == 0, qPrintable(what));
            QVERIFY2(front() == inFront, qPrintable(what));
            QVERIFY2(regulator->state().inputs() == inputs, qPrintable(what));
            QVERIFY2(regulator->state().ToroidIndex() == good.ToroidIndex, qPrintable(what));
            QVERIFY2(shown() == before, qPrintable(what));
        }
    }
};

QTEST_MAIN(RegulatorShellTest)
#include "regulator_shell_test.moc"
