/*
 * Turns the five fixture sizes and the wire diameters into two forms. One is rows and wires in SI
 * units for direct design calls. The other is SQL text that builds the same catalogue in
 * millimetres for tests that go through the database. Both read kFiveSizes and kWireCopperMm, so
 * the two forms stay in step.
 */
#include "five_sizes.h"

#include "catalogue/layout.h"

#include <QStringList>

namespace kelmora::inductor::test {

std::vector<SizeRow> FiveSizeRows() {
    std::vector<SizeRow> rows;
    for (const FixtureSize& s : kFiveSizes) {
        SizeRow r;
        r.name = s.name;
        // Figures scale from millimetres by their dimension: le 30 mm becomes 0.03 m, ae 16 mm²
        // becomes 1.6e-5 m² and ve 480 mm³ becomes 4.8e-7 m³.
        r.le = s.le / 1e3;
        r.ae = s.ae / 1e6;
        // Amin takes Ae, so the minimum section equals the effective one.
        r.amin = s.ae / 1e6;
        r.ve = s.ve / 1e9;
        r.leg = s.bl / 1e3;
        r.a = s.a / 1e3;
        r.b = s.b / 1e3;
        r.r = s.r / 1e3;
        r.bcf = s.bcf / 1e3;
        r.hw = s.hw / 1e3;
        r.gradeList = "G1";
        r.datasheetFile = std::string(s.name) + ".pdf";
        rows.push_back(r);
    }
    return rows;
}

std::vector<Wire> FixtureWires() {
    std::vector<Wire> wires;
    for (double dcu : kWireCopperMm)
        wires.push_back({wireOuterMm(dcu) / 1e3, dcu / 1e3});
    return wires;
}

namespace {

QString createTable(const char* name, const std::vector<std::string>& columns) {
    QStringList c;
    for (const std::string& s : columns)
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"%1\" (%2);\n")
        .arg(QString::fromUtf8(name), c.join(QStringLiteral(", ")));
}

} // namespace

QString FiveSizesSql() {
    QString sql = createTable(catalogue::kShapes, catalogue::shapeColumns());
    sql += QStringLiteral("INSERT INTO Shapes VALUES ('E cores', 2, 1, 'middle');\n");
    sql += createTable("E cores", catalogue::coreSizeColumns());
    // Stored out of Veff order: the size list sorts them.
    for (int i : {2, 0, 4, 1, 3}) {
        const FixtureSize& s = kFiveSizes[i];
        // %3 fills two columns with Ae, as Amin does in FiveSizeRows; figures stay in millimetres
        // here.
        sql += QStringLiteral("INSERT INTO \"E cores\" VALUES ('E', '%1', %2, %3, %3, %4, %5, %6, "
                              "%7, %8, %9, %10, 20, 'G1', '%1.pdf');\n")
                   .arg(QString::fromLatin1(s.name))
                   .arg(s.le)
                   .arg(s.ae)
                   .arg(s.ve)
                   .arg(s.bl)
                   .arg(s.a)
                   .arg(s.b)
                   .arg(s.r)
                   .arg(s.bcf)
                   .arg(s.hw);
    }
    sql += createTable(catalogue::kMaterials, catalogue::materialColumns());
    QStringList g = {"'G1'", "'power'", "'polished'", "2000", "500", "400", "220"};
    // The first seven values carry G1's name, face and figures; the rest are padded with 1 up to
    // 30 values.
    while (g.size() < 30)
        g << "1";
    sql += QStringLiteral("INSERT INTO Materials VALUES (%1);\n").arg(g.join(", "));
    sql += createTable(catalogue::kWires, catalogue::wireColumns());
    for (double dcu : kWireCopperMm)
        sql += QStringLiteral("INSERT INTO Wires VALUES (%1, %2);\n")
                   .arg(QString::number(wireOuterMm(dcu), 'g', 17), QString::number(dcu, 'g', 17));
    return sql;
}

} // namespace kelmora::inductor::test
