#include "forward_fixture.h"

#include "catalogue/layout.h"
#include "fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace kelmora::forward::test {

namespace {

QString createTable(const QString& name, const std::vector<std::string>& columns) {
    QStringList c;
    for (const std::string& s : columns)
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"%1\" (%2);\n").arg(name, c.join(QStringLiteral(", ")));
}

QString insert(const QString& table, const QStringList& values) {
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n")
        .arg(table, values.join(QStringLiteral(", ")));
}

QString text(const char* s) {
    return QStringLiteral("'%1'").arg(QString::fromUtf8(s));
}

QString num(double x) {
    return QString::number(x, 'g', 17);
}

QString material(const char* name, const char* type, const double (&starts)[3],
                 const double (&cm)[3]) {
    QStringList v = {text(name),
                     text(type),
                     text("polished"),
                     QStringLiteral("2000"),
                     QStringLiteral("500"),
                     QStringLiteral("400"),
                     QStringLiteral("220")};
    for (int b = 0; b < 3; ++b)
        v << num(starts[b]) << num(cm[b]) << QStringLiteral("1.3") << QStringLiteral("2.6")
          << QStringLiteral("0.0001") << QStringLiteral("0.02") << QStringLiteral("2");
    v << QStringLiteral("500000") << QStringLiteral("0.32");
    return insert(QStringLiteral("Materials"), v);
}

QString coreSize(const char* table, const char* code, const char* size, double bcf,
                 const char* sheet) {
    return insert(QString::fromUtf8(table),
                  {text(code), text(size), QStringLiteral("100"), QStringLiteral("100"),
                   QStringLiteral("95"), QStringLiteral("10000"), QStringLiteral("30"),
                   QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("3"), num(bcf),
                   QStringLiteral("8"), QStringLiteral("60"), text("F1"), text(sheet)});
}

} // namespace

QString FixtureSql() {
    QString sql = createTable(QStringLiteral("Materials"), catalogue::materialColumns());
    const double one[3] = {10000, 500000, 500000};
    const double same[3] = {10, 10, 10};
    sql += material("F1", "power", one, same);
    sql += material("NP", "ferrite", one, same);
    sql += material("MK21", "power", one, same);
    sql += material("HK41", "power", one, same);
    const double bands[3] = {10000, 200000, 300000};
    const double cms[3] = {10, 20, 40};
    sql += material("F3", "power", bands, cms);
    for (const catalogue::Family& f : catalogue::families())
        if (f.table != catalogue::kRingCores)
            sql += createTable(QString::fromStdString(f.table), catalogue::coreSizeColumns());
    sql += coreSize("E cores", "E", "E1", 28, "e1.pdf");
    sql += coreSize("E cores", "E", "E2", 20, "e2.pdf");
    sql += coreSize("ETD cores", "ETD", "ETD1", 28, "etd1.pdf");
    sql += createTable(QStringLiteral("Wires"), catalogue::wireColumns());
    for (const char* d : {"1", "0.2", "0.15", "0.1", "0.05", "0.5", "0.237"})
        sql += insert(QStringLiteral("Wires"), {QStringLiteral("0"), QString::fromLatin1(d)});
    return sql;
}

std::shared_ptr<catalogue::Catalogue> OpenFixtureCatalogue(const QTemporaryDir& dir) {
    return catalogue::Catalogue::open(kelmora::test::makeCatalogueFile(dir, FixtureSql()), {});
}

ForwardCatalogue::ForwardCatalogue() : catalogue(OpenFixtureCatalogue(dir)) {
    catalogue::installShared(catalogue);
}

ForwardCatalogue::~ForwardCatalogue() {
    catalogue::installShared(nullptr);
}

std::pair<double, double> ForwardCatalogue::storedHk41() const {
    const QString connection = QStringLiteral("forward-fixture-read");
    std::pair<double, double> pair{0, 0};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(catalogue->path());
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(
            q.exec(QStringLiteral("SELECT Band1X, Band1Y FROM Materials WHERE Matname = 'HK41'")));
        if (q.next())
            pair = {q.value(0).toDouble(), q.value(1).toDouble()};
    }
    QSqlDatabase::removeDatabase(connection);
    return pair;
}

int GradeIndex(const ForwardWizard& w, const std::string& grade) {
    const auto& items = w.form().items(Ctl::FeriteCombo);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == grade)
            return static_cast<int>(i);
    ADD_FAILURE() << "no grade " << grade;
    return -1;
}

void TypeWorkedDesign(ForwardWizard& w, int upTo,
                      const std::function<void(ForwardWizard&)>& changes) {
    const auto next = [&](int step) {
        if (step < upTo)
            w.clickContinue();
        return step < upTo;
    };
    w.chooseEntry(Ctl::FeriteCombo, GradeIndex(w, "F1"));
    w.chooseOption(Ctl::CustomOption);
    const char* const custom[7] = {"10000", "100", "95", "28", "8", "60", "30"};
    for (int i = 0; i < 7; ++i)
        w.type(Nth(Ctl::Custom0, i), custom[i]);
    const char* const inputs[9] = {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "0"};
    for (int i = 0; i < 9; ++i)
        w.type(Nth(Ctl::Input0, i), inputs[i]);
    if (changes)
        changes(w);
    if (!next(1))
        return;
    w.type(Ctl::FluxText, "229.6");
    if (!next(2) || !next(3) || !next(4) || !next(5))
        return;
    w.type(Ctl::WireDiam1, "0.5");
    w.type(Ctl::SecondaryWireDiamCombo, "1");
    if (!next(6))
        return;
    next(7);
}

void TypeSplitFoilDesign(ForwardWizard& w) {
    TypeWorkedDesign(w, 1, [](ForwardWizard& w) {
        w.type(Ctl::Input8, "1.5");
        w.chooseOption(Ctl::SplitOption);
        w.chooseOption(Ctl::FoilOption);
    });
    w.clickContinue();
    w.type(Ctl::FluxText, "229.6");
    w.type(Ctl::InterleavingText, "0.05");
    w.type(Ctl::ScreenText, "0.1");
    w.clickContinue();
    w.clickContinue();
    w.type(Ctl::PrimStrandsText, "2");
    w.chooseOption(Ctl::DemagPrimaryOption);
    w.clickContinue();
    w.tick(Ctl::RequiredSupplyCheck, true);
    w.type(Ctl::SupplyText, "-12");
    w.type(Ctl::SupplyNrOfLayersText, "1");
    w.tick(Ctl::RequiredOutputsCheck, true);
    w.chooseEntry(Ctl::NrOfOutputsCombo, 1);
    w.type(Ctl::Output0, "12");
    w.type(Ctl::Output1, "15");
    w.type(Ctl::OutputNrOfLayersText, "2");
    w.clickContinue();
    w.type(Ctl::FoilText, "0.2");
    w.type(Ctl::WireDiam1, "0.4");
    w.type(Ctl::WireDiam2, "0.2");
    w.type(Ctl::WireDiam3, "0.2");
    w.clickContinue();
    w.type(Ctl::DemagWireDiamCombo, "0.3");
    w.clickContinue();
}

} // namespace kelmora::forward::test
