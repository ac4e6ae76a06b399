// Guards the workbook export of the power inductor tool, read back by
// unzipping the written file (the Debian "unzip" program) and reading its
// parts: the two sheets with "Graphs" active, the core block at A1:E13 and
// its copies, the header row, numbers (not texts) in the data rows with the
// number format of B16:Q1019, empty curve columns from row 264, four scatter
// charts of two series each and the removed legend entry when nothing is
// stored; the dialog, the ".xlsx" name and the messages; a failed export that
// leaves an earlier file as it was, also where the built workbook cannot be
// read back. With LibreOffice installed, its headless conversion reads the
// same numbers.
#include "fixture_catalogue.h"
#include "long_names.h"
#include "recording_services.h"
#include "tools/power_inductor/graph_export.h"
#include "tools/power_inductor/graph_workbook.h"
#include "write_faults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <atomic>
#include <cerrno>
#include <climits>
#include <map>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
/// While set, reading the workbook the export builds in its scratch folder fails.
std::atomic<bool> scratchReadFails{false};
} // namespace

// The reads of this process bind to this definition; outside a test that sets
// scratchReadFails it is the system call itself.
extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    if (scratchReadFails) {
        char target[PATH_MAX];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
        if (n > 0 && std::string(target, static_cast<std::size_t>(n)).ends_with("/graphs.xlsx")) {
            errno = EIO;
            return -1;
        }
    }
    return static_cast<ssize_t>(::syscall(SYS_read, fd, buffer, count));
}

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace export_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

/// Runs a checking tool (unzip, the spreadsheet program) in the C locale, so
/// that what it prints has "." whatever locale the test runs under.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

struct Cell {
    QString type;  ///< "s" a shared text, "" a number
    QString value; ///< "" for a blank cell
    int style = 0;
};

/// A workbook read back from its zip parts.
class Workbook {
public:
    explicit Workbook(const QString& path) : path_(path) {
        for (const QString& line : QString::fromUtf8(run(unzip(), {"-Z1", path})).split('\n'))
            if (!line.trimmed().isEmpty())
                members << line.trimmed();
        QXmlStreamReader strings(part("xl/sharedStrings.xml"));
        while (!strings.atEnd())
            if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == u"t")
                shared << strings.readElementText();
        QXmlStreamReader styles(part("xl/styles.xml"));
        bool inCellXfs = false;
        while (!styles.atEnd()) {
            styles.readNext();
            if (styles.isStartElement() && styles.name() == u"numFmt")
                formats[styles.attributes().value("numFmtId").toInt()] =
                    styles.attributes().value("formatCode").toString();
            if (styles.name() == u"cellXfs")
                inCellXfs = styles.isStartElement();
            if (inCellXfs && styles.isStartElement() && styles.name() == u"xf")
                xfFormats.push_back(styles.attributes().value("numFmtId").toInt());
        }
    }
    static QString unzip() { return QStandardPaths::findExecutable("unzip"); }

    QByteArray part(const QString& name) const { return run(unzip(), {"-p", path_, name}); }

    /// The cells of sheet n (1 "Graphs", 2 "Graph data") by reference ("B16").
    std::map<QString, Cell> cells(int sheet) const {
        std::map<QString, Cell> out;
        QXmlStreamReader x(part(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
        QString ref;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"c") {
                ref = x.attributes().value("r").toString();
                out[ref] = {x.attributes().value("t").toString(), QString(),
                            x.attributes().value("s").toInt()};
            } else if (x.isStartElement() && x.name() == u"v") {
                out[ref].value = x.readElementText();
            }
        }
        return out;
    }
    /// A cell as its text: the shared text, or the number as written.
    QString text(const std::map<QString, Cell>& cells, const QString& ref) const {
        const auto it = cells.find(ref);
        if (it == cells.end() || it->second.value.isEmpty())
            return {};
        return it->second.type == u"s" ? shared.value(it->second.value.toInt()) : it->second.value;
    }
    QString formatOf(const Cell& c) const {
        const int id = xfFormats.at(static_cast<std::size_t>(c.style));
        return id == 3 ? QStringLiteral("#,##0") : formats.value(id);
    }

    QStringList members;
    QStringList shared;
    QMap<int, QString> formats;
    std::vector<int> xfFormats;

private:
    QString path_;
};

QString column(int c) {
    return QString(QChar('A' + c));
}

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Workbook::unzip().isEmpty())
            GTEST_FAIL() << "unzip is not installed, which this test needs";
        catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir));
        state.load();
    }
    void TearDown() override { catalogue::installShared(nullptr); }
    QString write(const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        writeGraphWorkbook(graphSheet(state), path);
        return path;
    }

    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    PowerInductorState state;
};

TEST_F(ExportTest, WorkbookWithoutStoredCurve) {
    const Workbook w(write("plain.xlsx"));
    const QByteArray book = w.part("xl/workbook.xml");
    EXPECT_TRUE(book.contains(R"(<sheet name="Graphs" sheetId="1")"));
    EXPECT_TRUE(book.contains(R"(<sheet name="Graph data" sheetId="2")"));
    EXPECT_TRUE(w.part("xl/worksheets/sheet1.xml").contains(R"(tabSelected="1")"))
        << "Graphs is the active sheet";

    const auto graphs = w.cells(1);
    const std::pair<const char*, const char*> block[] = {
        {"B2", "E"},        {"B3", "E1"},          {"B4", "MK21"},        {"B5", "25 \u00BAC"},
        {"B6", "24.02 mm"}, {"B7", "40 mm\u00B2"}, {"B8", "39 mm\u00B2"}, {"B9", "10.02 mm"},
        {"B10", "4100"},    {"B11", "979"},        {"B12", "2048.5 nH"},  {"B13", "18.6 \u00B5m"},
        {"A2", "shape"},    {"A13", "gap length"},
    };
    for (auto [ref, expected] : block) {
        EXPECT_EQ(w.text(graphs, ref), QString::fromUtf8(expected)) << ref;
        // The copy at H1 of "Graphs".
        const QString copy = column(QString::fromLatin1(ref)[0].unicode() - 'A' + 7) +
                             QString::fromLatin1(ref).mid(1);
        EXPECT_EQ(w.text(graphs, copy), QString::fromUtf8(expected)) << copy.toStdString();
    }
    EXPECT_EQ(graphs.at("B10").type, QString()) << "a number, not a text";
    EXPECT_EQ(graphs.at("B2").type, QStringLiteral("s"));
    for (const char* empty : {"B1", "D1", "D2", "D13"})
        EXPECT_EQ(w.text(graphs, empty), QString()) << empty;

    const auto data = w.cells(2);
    EXPECT_EQ(w.text(data, "B4"), QStringLiteral("MK21")) << "the block at A1 of Graph data";
    const char* const headers[16] = {
        "H [A/m]", "BH loop", "", "", "H [A/m]", "delta \u00B5", "", "",
        "NI [A]",  "AL",      "", "", "NI [A]",  "I\u00B2L",     "", ""};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(w.text(data, column(1 + c) + "15"), QString::fromUtf8(headers[c])) << c;

    const GappedCurves& k = state.design().curves;
    const auto number = [&](const char* ref) {
        const Cell& c = data.at(ref);
        EXPECT_EQ(c.type, QString()) << ref << " holds a number";
        return c.value.toDouble();
    };
    EXPECT_NEAR(number("B16"), k.loopH[1], 1e-12 * std::abs(k.loopH[1]));
    EXPECT_NEAR(number("C1017"), k.loopB[1002], 1e-12 * std::abs(k.loopB[1002]));
    EXPECT_NEAR(number("G16"), k.curveMu[1], 1e-12 * k.curveMu[1]);
    EXPECT_NEAR(number("K263"), k.curveAL[248], 1e-12 * k.curveAL[248]);
    EXPECT_NEAR(number("N263"), k.curveNI[248], 1e-12 * k.curveNI[248]);
    EXPECT_NEAR(number("O100"), k.curveI2L[85], 1e-12 * std::abs(k.curveI2L[85]));
    // Every cell of B16:Q1019 carries the number format; F..Q hold nothing from
    // row 264 on, and the stored columns nothing at all.
    for (int row = 16; row <= 1019; ++row)
        for (int c = 1; c <= 16; ++c) {
            const QString ref = column(c) + QString::number(row);
            const auto it = data.find(ref);
            ASSERT_NE(it, data.end()) << ref.toStdString();
            ASSERT_EQ(w.formatOf(it->second), QStringLiteral("#,##0")) << ref.toStdString();
            const bool filled = row <= 1017 && (c <= 2 || (row <= 263 && (c - 1) % 4 < 2));
            ASSERT_EQ(!it->second.value.isEmpty(), filled) << ref.toStdString();
        }

    for (int chart = 1; chart <= 4; ++chart) {
        const QByteArray xml = w.part(QStringLiteral("xl/charts/chart%1.xml").arg(chart));
        EXPECT_TRUE(xml.contains("<c:scatterChart>")) << chart;
        EXPECT_EQ(xml.count("<c:ser>"), 2) << chart;
        EXPECT_TRUE(
            xml.contains("<c:legendEntry><c:idx val=\"1\"/><c:delete val=\"1\"/></c:legendEntry>"))
            << chart << ": the stored curve's legend entry is removed";
    }
    const QByteArray loop = w.part("xl/charts/chart1.xml");
    EXPECT_TRUE(loop.contains("<c:f>'Graph data'!$B$16:$B$1017</c:f>"));
    EXPECT_TRUE(loop.contains("<c:f>'Graph data'!$C$16:$C$1017</c:f>"));
    EXPECT_TRUE(loop.contains("<c:f>'Graph data'!$D$16:$D$1017</c:f>"));
    const QByteArray mu = w.part("xl/charts/chart2.xml");
    EXPECT_TRUE(mu.contains("<c:f>'Graph data'!$G$16:$G$263</c:f>"));
    EXPECT_TRUE(mu.contains("<c:f>'Graph data'!$I$16:$I$263</c:f>"));
    EXPECT_TRUE(w.members.contains("xl/drawings/drawing1.xml"));
    EXPECT_FALSE(w.members.contains("xl/charts/chart5.xml"));
}

TEST_F(ExportTest, WorkbookWithStoredCurve) {
    state.clickStore();
    state.clickGrade(1);
    const Workbook w(write("stored.xlsx"));
    const auto graphs = w.cells(1);
    EXPECT_EQ(w.text(graphs, "B1"), QStringLiteral("core data graph I"));
    EXPECT_EQ(w.text(graphs, "D1"), QStringLiteral("core data graph II"));
    EXPECT_EQ(w.text(graphs, "B4"), QStringLiteral("MK22"));
    EXPECT_EQ(w.text(graphs, "D4"), QStringLiteral("MK21"));
    EXPECT_EQ(w.text(graphs, "D5"), QString::fromUtf8("25 \u00B0C."));
    EXPECT_EQ(w.text(graphs, "D10"), QStringLiteral("4100"));
    EXPECT_EQ(graphs.at("D10").type, QString()) << "a number";
    EXPECT_EQ(w.text(graphs, "D11"), QStringLiteral("979"));
    EXPECT_EQ(w.text(graphs, "D13"), QString::fromUtf8("18.6 \u00B5m"));
    EXPECT_EQ(w.text(graphs, "K13"), QString::fromUtf8("18.6 \u00B5m")) << "the copy at H1";

    const auto data = w.cells(2);
    const char* const headers[16] = {"H [A/m]", "BH loop (I)",      "H [A/m]", "BH loop (II)",
                                     "H [A/m]", "delta \u00B5 (I)", "H [A/m]", "delta \u00B5 (II)",
                                     "NI [A]",  "AL (I)",           "NI [A]",  "AL (II)",
                                     "NI [A]",  "I\u00B2L (I)",     "NI [A]",  "I\u00B2L (II)"};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(w.text(data, column(1 + c) + "15"), QString::fromUtf8(headers[c])) << c;
    const StoredCurve& s = state.storedCurve();
    EXPECT_NEAR(data.at("E16").value.toDouble(), s.loopB[1], 1e-12 * std::abs(s.loopB[1]));
    EXPECT_NEAR(data.at("Q263").value.toDouble(), s.curveI2L[248],
                1e-12 * std::abs(s.curveI2L[248]));
    EXPECT_TRUE(data.at("Q264").value.isEmpty());
    EXPECT_FALSE(data.at("E1017").value.isEmpty());
    for (int chart = 1; chart <= 4; ++chart)
        EXPECT_FALSE(
            w.part(QStringLiteral("xl/charts/chart%1.xml").arg(chart)).contains("<c:legendEntry>"))
            << chart << ": the legends are untouched";
}

TEST_F(ExportTest, ReopenedStoredCurveExportsWithoutItsValues) {
    state.clickStore();
    PowerInductorState reopened;
    reopened.load();
    reopened.restore(state.entries());
    state = reopened;
    const Workbook w(write("reopened.xlsx"));
    const auto graphs = w.cells(1);
    EXPECT_EQ(w.text(graphs, "D1"), QStringLiteral("core data graph II"));
    for (int row = 2; row <= 13; ++row)
        EXPECT_EQ(w.text(graphs, QStringLiteral("D%1").arg(row)), QString())
            << row << ": the file keeps no values, so none is written";
    EXPECT_EQ(w.text(w.cells(2), "E15"), QStringLiteral("BH loop (II)"));
}

TEST_F(ExportTest, UserDefinedCoreAndTemperature) {
    state.chooseCoreSource(CoreSource::UserDefined);
    state.chooseTemperature(Temperature::C100);
    const Workbook w(write("own.xlsx"));
    const auto graphs = w.cells(1);
    EXPECT_EQ(w.text(graphs, "B2"), QStringLiteral("Userdefined"));
    EXPECT_EQ(w.text(graphs, "B3"), QStringLiteral("Userdefined"));
    EXPECT_EQ(w.text(graphs, "B4"), QStringLiteral("MK21"));
    EXPECT_EQ(w.text(graphs, "B5"), QString::fromUtf8("100 \u00BAC")) << "the ordinal sign";
}

TEST_F(ExportTest, DialogNameAndMessages) {
    services.fileDialogs.answers = {dir.filePath("result")};
    exportGraphs(state);
    ASSERT_EQ(services.fileDialogs.requests.size(), 1u);
    const platform::FileDialogRequest& r = services.fileDialogs.requests[0];
    EXPECT_EQ(r.title, QStringLiteral("Export results"));
    EXPECT_EQ(r.fileName, QStringLiteral("E1.xlsx")) << "the chosen core's name";
    EXPECT_EQ(r.defaultExtension, QStringLiteral("xlsx"));
    EXPECT_EQ(r.filter, QStringLiteral("*.xlsx|*.xlsx"));
    EXPECT_EQ(r.initialDir, state.dbFolder());
    EXPECT_TRUE(QFile::exists(dir.filePath("result.xlsx"))) << "\".xlsx\" is added";
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, QStringLiteral("Data export complete"));
    EXPECT_EQ(services.messages.shown[0].title, QStringLiteral("Excel Export Example"));
    EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Information);
    EXPECT_EQ(services.hourglass.begun, 1);
    EXPECT_EQ(services.hourglass.depth, 0);

    // A cancelled dialog, or one left at its pattern, writes and shows nothing.
    services.messages.clear();
    for (const QString& answer : {QString(), dir.filePath("*.xlsx")}) {
        services.fileDialogs.answers = {answer};
        exportGraphs(state);
    }
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(QDir(dir.path()).entryList({"*.xlsx"}, QDir::Files), QStringList{"result.xlsx"});
}

TEST_F(ExportTest, FailedExportLeavesTheEarlierFileAsItWas) {
    // A name of 250 bytes, whose temporary file has a short name of its own,
    // on a file system that reports a full disk when the bytes are synced
    // (a fault that root, who may write anywhere, meets too).
    const QString path = dir.filePath(QString(245, 'x') + ".xlsx");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier export");
    }
    services.fileDialogs.answers = {path};
    {
        kelmora::test::FsyncFailure full;
        exportGraphs(state);
    }
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("an earlier export"));
    // The file could not be written: the save error of the entry files.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const platform::Message& m = services.messages.shown[0];
    EXPECT_EQ(m.text, QStringLiteral("Error saving file ..."));
    EXPECT_EQ(m.title, QString());
    EXPECT_EQ(m.icon, platform::Icon::Critical);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file is left (the catalogue and the earlier export)";
}

// Names of 249 to 255 bytes leave no room for a temporary name made from
// them; the export used to refuse them all with "Error saving file ...".
TEST_F(ExportTest, TheLongestNamesAreExportedNewAndOverAFile) {
    const QString names[] = {
        kelmora::test::nameOfBytes(249, "result", ".xlsx"),
        kelmora::test::nameOfBytes(250, "result", ".xlsx"),
        kelmora::test::nameOfBytes(255, "result", ".xlsx"),
        kelmora::test::nameOfBytes(255, QString::fromUtf8("Ergebnis µ€ "), ".xlsx")};
    QDir(dir.path()).mkdir("out");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath("out/" + name);
        for (const bool existed : {false, true}) {
            services.messages.clear();
            services.fileDialogs.answers = {path};
            exportGraphs(state);
            ASSERT_EQ(services.messages.texts(), QStringList{"Data export complete"})
                << (existed ? "over a file" : "new");
        }
        const Workbook w(path);
        EXPECT_EQ(w.text(w.cells(1), "B4"), QStringLiteral("MK21"));
    }
    QStringList all(std::begin(names), std::end(names));
    all.sort();
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden), all);
}

TEST_F(ExportTest, WorkbookNotReadBackLeavesTheEarlierFileAsItWas) {
    const QString path = dir.filePath(QStringLiteral("result.xlsx"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier export");
    }
    services.fileDialogs.answers = {path};
    scratchReadFails = true;
    exportGraphs(state);
    scratchReadFails = false;
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("an earlier export"));
    // The save error, and no word of a completed export.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, QStringLiteral("Error saving file ..."));
    EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Critical);
}

TEST_F(ExportTest, NoCurveNoExport) {
    state.chooseTemperature(Temperature::C140); // E1 has no grade there
    services.messages.clear();
    exportGraphs(state);
    EXPECT_EQ(services.messages.texts(), QStringList{nothingToExportMessage()});
    EXPECT_TRUE(services.fileDialogs.requests.empty());
}

// LibreOffice's own reading of the workbook: the data sheet converted to CSV
// holds the same numbers.
TEST_F(ExportTest, SpreadsheetProgramReadsTheSameNumbers) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_FAIL()
            << "LibreOffice (libreoffice-calc-nogui) is not installed, which this test needs";
    state.clickStore();
    const QString path = write("graphs.xlsx");
    const QString out = dir.filePath("csv");
    QDir().mkpath(out);
    // Field and text separators, UTF-8, the values as stored (not as formatted),
    // every sheet to its own file.
    run(soffice,
        {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to",
         "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
         "--outdir", out, path});
    QFile csv(out + "/graphs-Graph data.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << QDir(out).entryList().join(' ').toStdString();
    const QStringList rows = QString::fromUtf8(csv.readAll()).split('\n');
    ASSERT_GE(rows.size(), 1017);
    EXPECT_EQ(rows[14].split(',').mid(1, 2), (QStringList{"H [A/m]", "BH loop (I)"}));
    const GappedCurves& k = state.design().curves;
    for (int point : {1, 248, 1002}) {
        const QStringList cells = rows[14 + point].split(',');
        ASSERT_GE(cells.size(), 3);
        EXPECT_NEAR(cells[1].toDouble(), k.loopH[static_cast<std::size_t>(point)], 1e-9) << point;
        EXPECT_NEAR(cells[2].toDouble(), k.loopB[static_cast<std::size_t>(point)], 1e-9) << point;
        if (point <= 248) {
            ASSERT_GE(cells.size(), 7);
            EXPECT_NEAR(cells[6].toDouble(), k.curveMu[static_cast<std::size_t>(point)],
                        1e-9 * k.curveMu[static_cast<std::size_t>(point)])
                << point;
        }
    }
}

} // namespace
} // namespace export_test
