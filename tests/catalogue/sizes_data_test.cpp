// Guards the authored size tables, shapes, wires and the files beside the program: what the tools
// rely on and the published values of well-known sizes.

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>

#include "built_catalogue.h"
#include "catalogue/records.h"

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace sizes_data_test {

using namespace kelmora;
using namespace kelmora::catalogue;

namespace {

// Reads field 0 of every Materials row into a set. A repeated grade collapses into one entry, so
// this set only answers whether a name is a grade.
std::set<std::string> gradeNames() {
    std::set<std::string> out;
    RecordSet rows = test::builtCatalogue()->openTable(kMaterials);
    for (; !rows.eof(); rows.moveNext())
        out.insert(rows.field(0).toText());
    return out;
}

// Returns PDFDIR exactly as the ini stores it, or an empty string when the key is absent.
// expectDataSheet appends a bare file name to it, so this only forms a path because the
// ProgramFiles test requires the value to end in "/datasheets/".
QString dataSheetFolder() {
    QSettings ini(test::programDir() + QStringLiteral("/Zuzaruza.ini"), QSettings::IniFormat);
    return ini.value(QStringLiteral("ADOBEREADER/PDFDIR")).toString();
}

// A grade list as the tools split it: no blanks, no empty item, every name a grade.
void expectGradeList(const std::string& list, const std::set<std::string>& names,
                     const std::string& where) {
    // Blanks are checked on the whole list first. Split with trimming off, " HK41" stays " HK41",
    // so without this check a blank would only show up as an unknown grade.
    EXPECT_EQ(list.find(' '), std::string::npos) << where << ": \"" << list << "\"";
    // Trimming is off, so an empty item (for example from a trailing comma) or a blank-padded name
    // fails the lookup in names.
    for (const std::string& g : splitGradeList(list, false))
        EXPECT_TRUE(names.count(g)) << where << ": grade \"" << g << "\" of \"" << list << "\"";
}

void expectDataSheet(const std::string& file, const std::string& where) {
    const QString name = QString::fromStdString(file);
    // The name must be bare: it ends in .pdf and has neither kind of path separator, so it can be
    // appended straight to the data sheet folder.
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf")) && !name.contains(QLatin1Char('/')) &&
                !name.contains(QLatin1Char('\\')))
        << where << ": \"" << file << "\"";
    EXPECT_TRUE(QFile::exists(dataSheetFolder() + name)) << where << ": " << file << " missing";
}

// Ring rows are skipped inside the loop, but the ring table still counts towards its own three-row
// minimum and towards total.
TEST(SizeData, EveryFamilyTableHoldsRealConsistentSizes) {
    auto catalogue = test::builtCatalogue();
    const auto names = gradeNames();
    int total = 0;
    for (const Family& family : families()) {
        RecordSet rows = catalogue->openTable(family.table);
        EXPECT_GE(rows.recordCount(), 3) << family.table;
        total += rows.recordCount();
        std::set<std::string> sizes;
        for (; !rows.eof(); rows.moveNext()) {
            // Ring rows use another layout, read by readRingSize in the next test.
            if (family.table == kRingCores)
                continue;
            const CoreSizeRecord s = readCoreSize(rows);
            const std::string where = family.table + " " + s.size;
            EXPECT_EQ(s.shapeCode, family.shapeCode) << where;
            // insert reports false when a size repeats within one family table.
            EXPECT_TRUE(sizes.insert(s.size).second) << where << " twice";
            for (double v : {s.le, s.ae, s.amin, s.veff, s.bl, s.turnRadius, s.bcf, s.hw, s.lav})
                EXPECT_GT(v, 0) << where;
            EXPECT_GE(s.turnSideA, 0) << where;
            EXPECT_GE(s.turnSideB, 0) << where;
            EXPECT_LE(s.amin, s.ae) << where;
            // Veff must lie within 2% of le·Ae. For E42/21/15, 97·178 = 17266 against 17300.
            EXPECT_NEAR(s.veff, s.le * s.ae, 0.02 * s.le * s.ae) << where;
            EXPECT_LT(s.bcf, s.bl) << where << ": the former fits the window";
            // The mean turn lies on the former at half the winding height.
            EXPECT_NEAR(s.lav,
                        2 * (s.turnSideA + s.turnSideB) + 2 * M_PI * (s.turnRadius + s.hw / 2), 0.1)
                << where;
            expectGradeList(s.gradeList, names, where);
            expectDataSheet(s.datasheetFile, where);
        }
    }
    // total includes the ring table's rows.
    EXPECT_GE(total, 200);
    EXPECT_LE(total, 400);
}

TEST(SizeData, RingCoresAgreeWithTheToroidFormulas) {
    auto catalogue = test::builtCatalogue();
    const auto names = gradeNames();
    RecordSet rows = catalogue->openTable("RING cores");
    int squareLoop = 0;
    for (; !rows.eof(); rows.moveNext()) {
        const RingSizeRecord r = readRingSize(rows);
        const std::string where = r.size;
        EXPECT_EQ(r.shapeCode, "TOROID") << where;
        // This is an ASSERT because innerDiameter is a divisor in the formulas below; zero would
        // turn le and Ae into infinities.
        ASSERT_GT(r.innerDiameter, 0) << where;
        EXPECT_GT(r.outerDiameter, r.innerDiameter) << where;
        EXPECT_GT(r.height, 0) << where;
        EXPECT_GT(r.capDistance, 0) << where;
        // Rectangular section: le = π·ln(OD/ID)/(1/ID − 1/OD), Ae = H·ln²(OD/ID)/(2/ID − 2/OD).
        const double ln = std::log(r.outerDiameter / r.innerDiameter);
        // T25/15/10 gives ln(25/15) = 0.5108, so le = π·0.5108/(1/15 − 1/25) = 60.2. Ae =
        // 10·0.2609/(2/15 − 2/25) = 48.9, matching the published values in the next test.
        const double le = M_PI * ln / (1 / r.innerDiameter - 1 / r.outerDiameter);
        const double ae = r.height * ln * ln / (2 / r.innerDiameter - 2 / r.outerDiameter);
        EXPECT_NEAR(r.le, le, 0.01 * le) << where;
        EXPECT_NEAR(r.ae, ae, 0.01 * ae) << where;
        EXPECT_NEAR(r.veff, le * ae, 0.02 * le * ae) << where;
        EXPECT_LE(r.amin, r.ae) << where;
        expectGradeList(r.gradeList, names, where);
        expectDataSheet(r.datasheetFile, where);
        // This is a substring match on the raw list, not a split, so any item containing SK61
        // counts.
        squareLoop += r.gradeList.find("SK61") != std::string::npos;
    }
    EXPECT_GE(squareLoop, 5);
}

TEST(SizeData, WellKnownSizesHoldTheirPublishedValues) {
    struct Case {
        const char* table;
        const char* size;
        double le, ae, ve;
    };
    // Each value must lie within 2% of the listed figure. The table names are looked up as
    // written, including "Ring cores".
    const Case cases[] = {
        {"E cores", "E42/21/15", 97, 178, 17300},
        {"E cores", "E20/10/6", 46.0, 32.0, 1490},
        {"E cores", "E65/32/27", 147, 540, 79000},
        {"ETD cores", "ETD34/17/11", 78.6, 97.1, 7640},
        {"ETD cores", "ETD49/25/16", 114, 211, 24000},
        {"PQ cores", "PQ32/20", 55.5, 170, 9420},
        {"P cores", "P30/19", 45.2, 136, 6190},
        {"RM/I cores", "RM10/I", 44.6, 96.6, 4310},
        {"RM/I cores", "RM14/I", 70.0, 198, 13900},
        {"RM/ILP cores", "RM10/ILP", 33.9, 96.6, 3300},
        {"ER cores", "ER28/14", 64.0, 81.4, 5260},
        {"ER cores", "ER42/22", 98.5, 194, 19100},
        {"Planar ER cores", "ER9.5/2.5/5", 14.2, 8.47, 120},
        {"Planar ER cores", "ER11/2.5/6", 14.7, 11.9, 174},
        {"Planar ER cores", "ER14.5/3/7", 19.0, 17.6, 333},
        {"U cores", "U93/76/16", 354, 448, 160000},
        {"EFD cores", "EFD20/10/7", 47.0, 31.0, 1460},
        {"Planar E cores", "E32/6/20", 41.4, 130, 5380},
        {"Planar E/PLT cores", "E32/6/20/PLT", 35.1, 130, 4560},
        {"Ring cores", "T25/15/10", 60.2, 48.9, 2940},
    };
    auto catalogue = test::builtCatalogue();
    for (const Case& c : cases) {
        RecordSet rows = catalogue->openTable(c.table);
        // This is an ASSERT, so the first size that is not found ends the test before its fields
        // are read.
        ASSERT_TRUE(rows.findFirst("Size", c.size)) << c.size;
        EXPECT_NEAR(rows.field("le").toReal(), c.le, 0.02 * c.le) << c.size;
        EXPECT_NEAR(rows.field("Ae").toReal(), c.ae, 0.02 * c.ae) << c.size;
        EXPECT_NEAR(rows.field("Veff").toReal(), c.ve, 0.02 * c.ve) << c.size;
    }
}

// Every shape must name an existing table. Across the non-ring shapes, the gap counts must be
// exactly {1, 2} and both gap positions must occur.
TEST(ShapeData, CoreTypesAndUserShapesAreThoseTheToolsExpect) {
    auto catalogue = test::builtCatalogue();
    RecordSet shapes = catalogue->openTable(kShapes);
    std::set<int> gapCounts;
    std::set<std::string> positions;
    bool ring = false;
    for (; !shapes.eof(); shapes.moveNext()) {
        const ShapeRecord s = readShape(shapes);
        EXPECT_TRUE(catalogue->hasTable(s.shape)) << s.shape;
        EXPECT_TRUE(s.gapPosition == "middle" || s.gapPosition == "end") << s.shape;
        // The ring's gap position is checked before the continue, but its gap count is not
        // collected.
        if (s.shape == kRingShapeName) {
            ring = true;
            EXPECT_EQ(s.faceCount, 0);
            continue;
        }
        EXPECT_EQ(s.faceCount, 2) << s.shape;
        gapCounts.insert(s.gapCount);
        positions.insert(s.gapPosition);
    }
    EXPECT_TRUE(ring);
    EXPECT_EQ(gapCounts, (std::set<int>{1, 2}));
    EXPECT_EQ(positions, (std::set<std::string>{"end", "middle"}));
    EXPECT_EQ(catalogue->tableName(kRingShapeName), kRingCores);

    // Comparing the whole map demands exactly these shape codes, with no extras. A repeated code
    // keeps the last count read.
    const std::map<std::string, int> dimCounts = {
        {"TORREC", 3}, {"TORCHAM", 5}, {"TORCURV", 4}, {"U", 5},   {"MULTI", 4},
        {"E", 6},      {"ROD", 2},     {"TUB", 3},     {"BAR", 3}, {"RODFLAT", 3}};
    std::map<std::string, int> seen;
    RecordSet user = catalogue->openUserShapes();
    for (; !user.eof(); user.moveNext()) {
        const UserShapeRecord u = readUserShape(user);
        seen[u.shapeCode] = u.dimCount;
        // The picture path is relative to the program directory, and the SVG must parse.
        const QString picture =
            test::programDir() + QLatin1Char('/') + QString::fromStdString(u.pictureFile);
        EXPECT_TRUE(QSvgRenderer(picture).isValid()) << u.pictureFile;
    }
    EXPECT_EQ(seen, dimCounts);
    EXPECT_TRUE(QSvgRenderer(test::programDir() + QStringLiteral("/sk61.svg")).isValid());
}

// The wires must be strictly increasing by copper diameter. Since last starts at 0, the first
// diameter must be positive.
TEST(WireData, EnamelledRoundCopperWireGradeOne) {
    RecordSet wires = test::builtCatalogue()->openWiresByCopperDiameter();
    EXPECT_GE(wires.recordCount(), 30);
    double last = 0;
    for (; !wires.eof(); wires.moveNext()) {
        const WireRecord w = readWire(wires);
        EXPECT_GT(w.dcu, last);
        // Grade 1 adds a few hundredths of a millimetre of enamel.
        EXPECT_GT(w.dout - w.dcu, 0.005) << w.dcu;
        EXPECT_LT(w.dout - w.dcu, 0.06) << w.dcu;
        last = w.dcu;
    }
    wires.moveFirst();
    // These are exact comparisons of doubles; they hold only if the stored values read back
    // exactly.
    EXPECT_EQ(wires.field("dcu").toReal(), 0.05);
    wires.moveLast();
    EXPECT_EQ(wires.field("dcu").toReal(), 2.0);
}

TEST(ProgramFiles, SettingsIconAndDataSheetsAreInPlace) {
    QSettings ini(test::programDir() + QStringLiteral("/Zuzaruza.ini"), QSettings::IniFormat);
    EXPECT_FALSE(ini.value(QStringLiteral("ADOBEREADER/EXE")).toString().isEmpty());
    EXPECT_EQ(dataSheetFolder(), test::programDir() + QStringLiteral("/datasheets/"));

    // QCoreApplication keeps a reference to argc, so it must outlive app. argv needs a mutable
    // char array, hence name.
    int argc = 1;
    char name[] = "sizes_data_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv); // image format plugins
    // The ico reader comes from an image format plugin, which is loaded only once the application
    // object exists.
    QImageReader icon(test::programDir() + QStringLiteral("/Zuzaruza.ico"), "ico");
    EXPECT_GE(icon.imageCount(), 1);
    const QImage image = icon.read();
    EXPECT_FALSE(image.isNull()) << icon.errorString().toStdString();

    // One data sheet read back as text: the size, its parameters and its grades.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // GTEST_FAIL returns from the test, so a missing tool fails the test rather than skipping it.
    if (pdftotext.isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is not installed, which this test needs";
    QProcess process;
    // The output argument "-" makes pdftotext write the text to standard output.
    process.start(pdftotext,
                  {dataSheetFolder() + QStringLiteral("E42_21_15.pdf"), QStringLiteral("-")});
    // -1 waits without a timeout.
    ASSERT_TRUE(process.waitForFinished(-1));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // These are substring checks, so short figures such as "97" also match inside longer numbers.
    for (const char* expected : {"E42/21/15", "17300", "178", "97", "MK21", "HK42"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
} // namespace sizes_data_test
