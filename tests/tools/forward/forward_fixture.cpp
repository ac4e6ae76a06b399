/*
 * Builds a small SQLite catalogue for the forward-wizard tests and drives a `ForwardWizard`
 * through known designs. `FixtureSql` assembles the script from the row helpers: five material
 * grades, E and ETD core sizes, and a handful of wire diameters. `ForwardCatalogue` opens that
 * script from its temporary directory and installs it as the shared catalogue for as long as it
 * lives. `TypeWorkedDesign` and `TypeSplitFoilDesign` type the two reference designs, and
 * `DesignedEntries` returns what the wizard holds after one of them. `RefusedEntries` lists single
 * changes to those entries, each paired with the check message it must raise, or nullptr.
 */
#include "forward_fixture.h"

#include "catalogue/layout.h"
#include "fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace kelmora::forward::test {

namespace {

// Double-quotes the table name and every column name. For example, `("Wires", {"a", "b"})` gives
// `CREATE TABLE "Wires" ("a", "b");` followed by a newline.
QString createTable(const QString& name, const std::vector<std::string>& columns) {
    QStringList c;
    for (const std::string& s : columns)
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"%1\" (%2);\n").arg(name, c.join(QStringLiteral(", ")));
}

// The values must already be SQL literals (`text` or `num`) and are joined unchanged. Without a
// column list, SQLite requires exactly one value for each column of the table.
QString insert(const QString& table, const QStringList& values) {
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n")
        .arg(table, values.join(QStringLiteral(", ")));
}

QString text(const char* s) {
    return QStringLiteral("'%1'").arg(QString::fromUtf8(s));
}

// Seventeen significant digits, so any double reads back as the same value.
QString num(double x) {
    return QString::number(x, 'g', 17);
}

// One `Materials` row: name, type and five fixed leading values, then seven values for each of
// three bands, then two closing values, 30 in all. That count must match
// `catalogue::materialColumns()`.
QString material(const char* name, const char* type, const double (&starts)[3],
                 const double (&cm)[3]) {
    QStringList v = {text(name),
                     text(type),
                     text("polished"),
                     QStringLiteral("2000"),
                     QStringLiteral("500"),
                     QStringLiteral("400"),
                     QStringLiteral("220")};
    // Each band carries its own start and its own value from `cm`; the other five values are the
    // same for all bands.
    for (int b = 0; b < 3; ++b)
        v << num(starts[b]) << num(cm[b]) << QStringLiteral("1.3") << QStringLiteral("2.6")
          << QStringLiteral("0.0001") << QStringLiteral("0.02") << QStringLiteral("2");
    v << QStringLiteral("500000") << QStringLiteral("0.32");
    return insert(QStringLiteral("Materials"), v);
}

// One row of a core-size table, 15 values long: code, size name, fixed values with the breadth
// `bcf` in eleventh place, then the grade and the data-sheet file name.
QString coreSize(const char* table, const char* code, const char* size, double bcf,
                 const char* sheet) {
    return insert(QString::fromUtf8(table),
                  {text(code), text(size), QStringLiteral("100"), QStringLiteral("100"),
                   QStringLiteral("95"), QStringLiteral("10000"), QStringLiteral("30"),
                   QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("3"), num(bcf),
                   QStringLiteral("8"), QStringLiteral("60"), text("F1"), text(sheet)});
}

} // namespace

// Four grades share the band starts {10000, 500000, 500000} and a flat 10 for every band. F3 alone
// has three distinct bands.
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
    // Creates a core-size table for every family except ring cores, so each family's table exists
    // even when it has no rows.
    for (const catalogue::Family& f : catalogue::families())
        if (f.table != catalogue::kRingCores)
            sql += createTable(QString::fromStdString(f.table), catalogue::coreSizeColumns());
    // Only two families get sizes: E1 (breadth 28) and E2 (breadth 20) for E, and ETD1 (breadth
    // 28) for ETD. The 20 of E2 is the creepage limit the step-1 test expects.
    sql += coreSize("E cores", "E", "E1", 28, "e1.pdf");
    sql += coreSize("E cores", "E", "E2", 20, "e2.pdf");
    sql += coreSize("ETD cores", "ETD", "ETD1", 28, "etd1.pdf");
    sql += createTable(QStringLiteral("Wires"), catalogue::wireColumns());
    // Seven wire diameters, inserted in this order, each with 0 in the first column.
    for (const char* d : {"1", "0.2", "0.15", "0.1", "0.05", "0.5", "0.237"})
        sql += insert(QStringLiteral("Wires"), {QStringLiteral("0"), QString::fromLatin1(d)});
    return sql;
}

// Writes the script to a catalogue file inside `dir` and opens it.
std::shared_ptr<catalogue::Catalogue> OpenFixtureCatalogue(const QTemporaryDir& dir) {
    return catalogue::Catalogue::open(kelmora::test::makeCatalogueFile(dir, FixtureSql()), {});
}

// `dir` is used while `catalogue` is being built, so `dir` must be declared before `catalogue`,
// since members are built in declaration order.
ForwardCatalogue::ForwardCatalogue() : catalogue(OpenFixtureCatalogue(dir)) {
    // Code that asks for the shared catalogue gets this one until the destructor installs nullptr.
    catalogue::installShared(catalogue);
}

ForwardCatalogue::~ForwardCatalogue() {
    catalogue::installShared(nullptr);
}

// Reads HK41's first band straight from the file through its own SQLite connection, bypassing the
// catalogue object, so a test can see what was actually stored. The result stays {0, 0} when no
// row matches.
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

// The position of `grade` in the ferrite combo. A missing grade records a non-fatal failure and
// returns -1, which leaves the combo without a choice.
int GradeIndex(const ForwardWizard& w, const std::string& grade) {
    const auto& items = w.form().items(Ctl::FeriteCombo);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == grade)
            return static_cast<int>(i);
    ADD_FAILURE() << "no grade " << grade;
    return -1;
}

// `next(step)` clicks Continue only while `step < upTo`, so the wizard stops on step `upTo` with
// that step's entries typed but not continued. With `upTo` 2, step 1 is continued, the flux is
// typed, and the call returns on step 2. `changes` runs after the step-1 entries and before the
// first Continue, so it can rewrite any of them.
void TypeWorkedDesign(ForwardWizard& w, int upTo,
                      const std::function<void(ForwardWizard&)>& changes) {
    const auto next = [&](int step) {
        if (step < upTo)
            w.clickContinue();
        return step < upTo;
    };
    w.chooseEntry(Ctl::FeriteCombo, GradeIndex(w, "F1"));
    w.chooseOption(Ctl::CustomOption);
    // Ve, Ae, Amin, Bcf, hw, lav and bl, in the order `RefusedEntries` names them; the breadth Bcf
    // is 28.
    const char* const custom[7] = {"10000", "100", "95", "28", "8", "60", "30"};
    for (int i = 0; i < 7; ++i)
        w.type(Nth(Ctl::Custom0, i), custom[i]);
    // Frequency in kHz, V in, V out, resistive drop, diode drop, duty, ambient, rise and creepage.
    const char* const inputs[9] = {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "0"};
    for (int i = 0; i < 9; ++i)
        w.type(Nth(Ctl::Input0, i), inputs[i]);
    if (changes)
        changes(w);
    if (!next(1))
        return;
    w.type(Ctl::FluxText, "229.6");
    // Steps 3 to 5 are continued with their fields as they stand; nothing is typed for them.
    if (!next(2) || !next(3) || !next(4) || !next(5))
        return;
    w.type(Ctl::WireDiam1, "0.5");
    w.type(Ctl::SecondaryWireDiamCombo, "1");
    if (!next(6))
        return;
    // Only when `upTo` is above 7 does this click the last Continue, and its result is not used.
    next(7);
}

// Starts from the worked step 1 with a creepage of 1.5, Split and a foil secondary. It continues
// step 3 untouched, sets two primary strands with primary demagnetisation, a -12 V supply on one
// layer, and two outputs of 12 and 15 V on two layers. It then types a 0.2 mm foil with its wires
// and ends with the step-7 Continue.
void TypeSplitFoilDesign(ForwardWizard& w) {
    TypeWorkedDesign(w, 1, [](ForwardWizard& w) {
        w.type(Ctl::Input8, "1.5");
        w.chooseOption(Ctl::SplitOption);
        w.chooseOption(Ctl::FoilOption);
    });
    // The call above stops on step 1, so this Continue is what leaves step 1.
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

// A fresh wizard taken through the whole design. `hasDesign` must hold before its entries are
// returned.
FwdEntries DesignedEntries(bool splitFoil) {
    ForwardWizard w;
    w.load();
    if (splitFoil)
        TypeSplitFoilDesign(w);
    else
        TypeWorkedDesign(w);
    EXPECT_TRUE(w.hasDesign());
    return w.entries();
}

// Each row gives a name, the `splitFoil` flag of the design it starts from, a change to those
// entries, and the expected message, where nullptr means no check refuses it. The rows for supply,
// outputs, foil and the extra wires are flagged true, because only the split-foil design types
// those. The secondary-wire rows are false, because that same field holds a wire diameter in the
// worked design.
std::vector<RefusedEntry> RefusedEntries() {
    using E = FwdEntries;
    const auto input = [](int i, const char* text) {
        return [i, text](E& e) { e.inputs[static_cast<std::size_t>(i)] = text; };
    };
    const auto custom = [](int i, const char* text) {
        return [i, text](E& e) { e.custom[static_cast<std::size_t>(i)] = text; };
    };
    // Sets any `std::string` member through a member pointer; for example, `field(&E::flux,
    // "321")` sets `e.flux`.
    const auto field = [](std::string E::*member, const char* text) {
        return [member, text](E& e) { e.*member = text; };
    };
    // Shared texts, since one check gives the same message for empty-as-zero, negative and
    // non-numeric values; for example, -1 for Ae and "abc" for Bcf both expect `customZero`.
    const char* const customZero = "Please make sure that all custom core parameters are greater "
                                   "than zero!";
    const char* const frequency =
        "The frequency has to be greater than  10000 Hz, and less than  500000 Hz.";
    const char* const duty = "The dutyfactor has to be less than 0.5, and greater than 0.";
    const char* const creepage =
        "The creepage distance has to be greater than zero, and less than  28";
    const char* const flux = "The maximum flux has to be greater than zero and less than  320.";
    return {
        // Step 1: the lists, the custom core, the transformer data
        {"ferrite beyond the list", false, [](E& e) { e.feriteIndex = 4; },
         "the ferrite is not in the list"},
        {"size beyond the table", false,
         [](E& e) {
             // No family in the fixture has more than two sizes, so index 2 is past the end of
             // every size table.
             e.standard = true;
             e.familyIndex = 0;
             e.sizeIndex = 2;
         },
         "the core size is not in the list"},
        {"Ve empty", false, custom(0, ""),
         "Please make sure that all custom core parameters are entered!"},
        {"Ve 0", false, custom(0, "0"), customZero},
        {"Ae -1", false, custom(1, "-1"), customZero},
        {"Amin 0", false, custom(2, "0"), customZero},
        {"Bcf not a number", false, custom(3, "abc"), customZero},
        {"hw 0", false, custom(4, "0"), customZero},
        {"lav 0", false, custom(5, "0"), customZero},
        {"bl 0", false, custom(6, "0"), customZero},
        {"frequency empty", false, input(0, ""),
         "Please make sure that all transformer parameters are entered!"},
        {"frequency above the grade", false, input(0, "600"), frequency},
        {"frequency below the grade", false, input(0, "9.99"), frequency},
        {"frequency not a number", false, input(0, "abc"), frequency},
        {"V in 0", false, input(1, "0"), "The AC input has to be greater than zero"},
        {"V in not a number", false, input(1, "x48"), "The AC input has to be greater than zero"},
        {"V out -5", false, input(2, "-5"), "The DC output has to be greater than zero."},
        {"primary drop as large as V in", false, input(3, "48"),
         "The resistive voltage drop has to be less than 48"},
        {"diode drop above V in", false, input(4, "50"), "The voltage drop has to be less than 48"},
        {"duty factor 0.51", false, input(5, "0.51"), duty},
        {"duty factor 0", false, input(5, "0"), duty},
        // Typed, the stored secondary turns give the primary none by the ratio.
        {"duty factor 1e-9", false, input(5, "1e-9"), "the turns leave the primary without turns"},
        {"ambient 0", false, input(6, "0"), "Ambient temperature has to be greater than 0."},
        {"rise -1", false, input(7, "-1"), "Allowed temperature rise has to be greater than 0."},
        {"rise and ambient above 140", false, input(7, "81"),
         "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!"},
        {"creepage as large as the breadth", false, input(8, "28"), creepage},
        {"creepage -1", false, input(8, "-1"), creepage},
        // Typed, these pass step 1 and make the turns of step 2 overflow.
        {"V in 1e300", false, input(1, "1e300"), nullptr},
        {"V out 1e300", false, input(2, "1e300"), nullptr},
        // A custom core whose turns law divides by an overflowing area.
        {"Amin 1e307", false, custom(2, "1e307"), nullptr},
        // Step 2
        {"flux empty", false, field(&E::flux, ""), "Pleas enter a value for the maximum flux."},
        {"flux above the maximum", false, field(&E::flux, "321"), flux},
        {"flux 0", false, field(&E::flux, "0"), flux},
        {"flux not a number", false, field(&E::flux, "abc"), flux},
        // A maximum whose turns step 2 cannot count.
        {"flux 1e-300", false, field(&E::flux, "1e-300"), nullptr},
        {"screen empty", false, field(&E::screen, ""),
         "Please enter a value for the screen thickness."},
        {"screen -0.1", false, field(&E::screen, "-0.1"),
         "Please enter a value greater than zero for the screen thickness."},
        {"interleaving empty", false, field(&E::interleaving, ""),
         "Please enter a value for the interleaving distance."},
        {"interleaving -0.1", false, field(&E::interleaving, "-0.1"),
         "Please enter a value greater than zero for the interleaving distance."},
        // Step 3
        {"turns empty", false, field(&E::winding1Text, ""),
         "Please enter a value for the winding turns."},
        {"turns 0", false, field(&E::winding1Text, "0"),
         "Please enter a value greater than zero for the winding turns."},
        {"turns 2.5", false, field(&E::winding1Text, "2.5"),
         "Please enter a valid value for the winding turns."},
        {"turns 1e300", false, field(&E::winding1Text, "1e300"), nullptr},
        {"other winding's turns 0", false, field(&E::winding2Label, "0"),
         "a winding without turns"},
        {"secondary layers empty", false, field(&E::secLayers, ""),
         "Please enter a value for the secondary number of layers."},
        {"secondary layers 0", false, field(&E::secLayers, "0"),
         "Please enter a value greater than zero for the secondary number of layers."},
        {"secondary layers 1.5 with Simple", false, field(&E::secLayers, "1.5"),
         "Please enter a valid value for the secondary number of layers."},
        {"secondary strands empty", false, field(&E::secStrands, ""),
         "Please enter a value for the secondary number of strands."},
        {"secondary strands 0", false, field(&E::secStrands, "0"),
         "Please enter a value greater than zero for the secondary number of strands."},
        {"secondary strands 1.5", false, field(&E::secStrands, "1.5"),
         "Please enter a valid value for the secondary number of strands."},
        // An overflowing strand count leaves the pitch an infinite divisor.
        {"secondary strands 1e308", false, field(&E::secStrands, "1e308"), nullptr},
        // Step 4
        {"primary layers empty", false, field(&E::primLayers, ""),
         "Please enter a value for the primary number of layers."},
        {"primary layers 0", false, field(&E::primLayers, "0"),
         "Please enter a value greater than zero for the primary number of layers."},
        {"primary layers 1.5", false, field(&E::primLayers, "1.5"),
         "Please enter a valid value for the primary number of layers."},
        {"primary strands not a number", false, field(&E::primStrands, "x"),
         "Please enter a value greater than zero for the primary number of strands."},
        {"primary strands 2.5", false, field(&E::primStrands, "2.5"),
         "Please enter a valid value for the primary number of strands."},
        // Step 5
        {"supply empty", true, field(&E::supplyVoltage, ""),
         "Please enter a value for the supply voltage."},
        {"supply 0", true, field(&E::supplyVoltage, "0"),
         "Please enter a value other than zero for the supply voltage."},
        {"supply layers 0", true, field(&E::supplyLayers, "0"),
         "Please enter a value greater than zero for the supply voltage number of layers."},
        // A one-character literal goes through std::string: gcc 12 at -O2 and above
        // warns (-Wrestrict) about its own inlined assignment of one.
        {"first output 0", true, [](E& e) { e.outputVoltages[0] = std::string("0"); },
         "Please make sure that all auxilliary outputs are greater than zero."},
        {"second output empty", true, [](E& e) { e.outputVoltages[1] = ""; },
         "Please make sure that all auxilliary outputs are entered."},
        {"output layers empty", true, field(&E::outputLayers, ""),
         "Please enter a value for the auxilliary outputs number of layers."},
        {"output layers 0", true, field(&E::outputLayers, "0"),
         "Please enter a value greater than zero for the auxilliary outputs number of layers."},
        // Step 6
        {"foil empty", true, field(&E::secondary, ""),
         "Please enter a value for the foil thickness."},
        {"foil 0", true, field(&E::secondary, "0"),
         "Please enter a value greater than zero for the foil thickness."},
        {"secondary wire empty", false, field(&E::secondary, ""),
         "Please enter a value for the secondary wire diameter."},
        {"secondary wire 0", false, field(&E::secondary, "0"),
         "Secondary wire diameter should be >0 but < 7.175."},
        {"secondary wire above its largest", false, field(&E::secondary, "7.176"),
         "Secondary wire diameter should be >0 but < 7.175."},
        {"primary wire empty", false, [](E& e) { e.wireDiams[0] = ""; },
         "Please enter a value for the primary wire diameter."},
        {"primary wire 0", false, [](E& e) { e.wireDiams[0] = std::string("0"); },
         "The primary wire diameter should be >0 "},
        {"primary wire above its largest", false, [](E& e) { e.wireDiams[0] = std::string("9"); },
         "The primary wire diameter should be >0 but <  2.392."},
        {"supply wire empty", true, [](E& e) { e.wireDiams[1] = ""; },
         "Please enter a value for the internal supply wire diameter."},
        {"supply wire 0", true, [](E& e) { e.wireDiams[1] = std::string("0"); },
         "Internal supply wire diameter should be >0 but <   3.184."},
        {"output wire empty", true, [](E& e) { e.wireDiams[2] = ""; },
         "Please enter a value for the auxilliary output wire diameter."},
        {"output wire above its largest", true, [](E& e) { e.wireDiams[2] = std::string("9"); },
         "The auxilliary output wire diameter should be >0 but <   2.981."},
        // Step 7
        {"demagnetising wire empty", false, field(&E::demagDiam, ""),
         "Please enter a value for the demagnetization wire diameter."},
        {"demagnetising wire above its largest", false, field(&E::demagDiam, "2.393"),
         "Please enter a value >0 but <  2.392 for the demagnetization wire diameter."},
        {"demagnetising wire not a number", false, field(&E::demagDiam, "abc"),
         "Please enter a value >0 but <  2.392 for the demagnetization wire diameter."},
    };
}

} // namespace kelmora::forward::test
