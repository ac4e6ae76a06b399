// Guards the check at open: a missing catalogue file, table or field ends the program with a
// message naming it.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "catalogue/catalogue.h"
#include "fixture.h"
#include "recording_services.h"

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace layout_check_test {

using namespace kelmora;
using namespace kelmora::catalogue;

namespace {

TEST(LayoutCheck, MissingFileTableOrFieldIsNamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = test::makeCatalogueFile(
        dir, QStringLiteral("CREATE TABLE Wires (dout REAL, dcu REAL);\n"
                            "CREATE TABLE \"Ring Cores\" (ShapeCode TEXT, SIZE TEXT, le REAL);\n"));
    const std::vector<TableLayout> wires = {{"wires", {"Dout", "DCU"}}};
    const std::vector<TableLayout> rings = {{"Ring cores", {"ShapeCode", "Size", "le"}}};
    struct Case {
        QString path;
        std::vector<TableLayout> layout;
        QString named; // "" when the file passes
    };
    const Case cases[] = {
        {path, wires, {}},
        {path, rings, {}},
        {dir.filePath(QStringLiteral("absent.db")), wires, QStringLiteral("absent.db")},
        {path, {{"BHmath", {"Material"}}}, QStringLiteral("BHmath")},
        {path, {{"Wires", {"dout", "dcu", "dins"}}}, QStringLiteral("dins")},
        {path, {{"Wires", {"dcu", "dout"}}}, QStringLiteral("\"dcu\" at position 0")},
        {path, {{"Ring cores", {"ShapeCode", "Size", "le", "Ae"}}}, QStringLiteral("Ae")},
    };
    for (const Case& c : cases) {
        test::ScopedRecordingServices services;
        if (c.named.isEmpty()) {
            EXPECT_NE(Catalogue::open(c.path, c.layout), nullptr);
            EXPECT_TRUE(services.messages.shown.empty());
            continue;
        }
        EXPECT_THROW(Catalogue::open(c.path, c.layout), platform::ProgramEnded)
            << c.named.toStdString();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Critical);
        EXPECT_TRUE(services.messages.shown[0].text.contains(c.named))
            << services.messages.shown[0].text.toStdString();
    }
    // Opening a missing file must not leave an empty catalogue behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("absent.db"))));
}

TEST(LayoutCheck, EveryCatalogueNameIsTheOneFile) {
    for (const char* name : {"Zuzaruza.mdb", "\\ferrites.mdb", "/ferrites.mdb"})
        EXPECT_EQ(resolveCatalogueName(QString::fromLatin1(name)), catalogueFilePath()) << name;
    EXPECT_TRUE(catalogueFilePath().endsWith(QStringLiteral("/Zuzaruza.db")));
}

} // namespace
} // namespace layout_check_test
