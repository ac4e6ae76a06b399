// Guards the authored grades and BH rows: names, types, saturation, loss-fit bands and densities,
// agreement with the built-in amplitude and resistivity tables, BH curves
// (without a jump of B or of its slope where the model's branches meet).

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "built_catalogue.h"
#include "catalogue/records.h"
#include "tools/power_inductor/bh_loop_check.h"

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace materials_data_test {

using namespace kelmora;
using namespace kelmora::catalogue;

namespace {

std::map<std::string, MaterialRecord> grades() {
    std::map<std::string, MaterialRecord> out;
    RecordSet rows = test::builtCatalogue()->openTable(kMaterials);
    for (; !rows.eof(); rows.moveNext()) {
        MaterialRecord m = readMaterial(rows);
        EXPECT_FALSE(out.count(m.matname)) << "duplicate grade " << m.matname;
        out.emplace(m.matname, m);
    }
    return out;
}

// The built-in amplitude table's value at 0 mT and the frequency span (kHz)
// of the grade's non-empty resistivity segments (0 = no entry).
struct BuiltIn {
    double muAt0;
    double resistivityFromKHz; // the lower bound is exclusive
    double resistivityToKHz;
};
const std::map<std::string, BuiltIn>& builtInTables() {
    static const std::map<std::string, BuiltIn> t = {
        {"MK21", {4100, 0, 200}},  {"MK22", {3200, 0, 1000}},    {"MK23", {3200, 0, 0}},
        {"MK24", {3600, 0, 200}},  {"MK25", {3600, 0, 400}},     {"MK26", {3600, 0, 400}},
        {"MK27", {4000, 0, 400}},  {"MK28", {3900, 0, 400}},     {"MK29", {4000, 0, 400}},
        {"MK30", {4050, 0, 400}},  {"HK41", {1430, 200, 10000}}, {"HK42", {1800, 0, 1000}},
        {"HK43", {2950, 0, 1000}}, {"HK44", {100, 1000, 10000}},
    };
    return t;
}

double ct(const LossBand& b, double t) {
    return b.ct2 * t * t - b.ct1 * t + b.ct0;
}

// The band of a frequency (Hz), as the loss model chooses it; -1 outside the fit.
int bandOf(const MaterialRecord& m, double f) {
    if (f < m.freqMin() || f > m.freqMax)
        return -1;
    return f < m.bands[1].start ? 0 : f < m.bands[2].start ? 1 : 2;
}

// Pv in kW/m³ at f Hz, B T, T °C; HK41 with its exponents rewritten for f.
double densityKW(const MaterialRecord& m, double f, double b, double t) {
    const int k = bandOf(m, f);
    LossBand band = m.bands[static_cast<std::size_t>(k)];
    if (m.matname == "HK41") {
        band.x = 6.4e-8 * f;
        band.y = 20 * std::pow(f, -0.14);
    }
    return band.cm * std::pow(f, band.x) * std::pow(b, band.y) * ct(band, t) / 1000;
}

TEST(MaterialsData, GradeNamesTypesAndSaturation) {
    const auto all = grades();
    std::set<std::string> names;
    for (const auto& [name, m] : all)
        names.insert(name);
    const std::set<std::string> expected = {"MK21", "MK22", "MK23", "MK24", "MK25",
                                            "MK26", "MK27", "MK28", "MK29", "MK30",
                                            "HK41", "HK42", "HK43", "HK44", "SK61"};
    EXPECT_EQ(names, expected);
    int polished = 0;
    for (const auto& [name, m] : all) {
        EXPECT_EQ(m.isPower(), name != "SK61") << name << " type \"" << m.matType << "\"";
        polished += m.isPolished();
        EXPECT_GT(m.bsat25, m.bsat100) << name;
        EXPECT_GT(m.bsat100, 250) << name << ": Bsat in mT";
        EXPECT_LT(m.bsat25, 600) << name;
        EXPECT_GE(m.curieTemp, 150) << name;
        EXPECT_LE(m.curieTemp, 400) << name;
        EXPECT_GT(m.bsatLimit, 0.1) << name << ": BsatLimit in T";
        EXPECT_LT(1000 * m.bsatLimit, m.bsat100) << name;
    }
    EXPECT_GT(polished, 0);
    EXPECT_LT(polished, static_cast<int>(all.size()));
}

TEST(MaterialsData, PowerGradesAgreeWithTheBuiltInTables) {
    const auto all = grades();
    for (const auto& [name, m] : all) {
        if (!m.isPower())
            continue;
        const auto found = builtInTables().find(name);
        ASSERT_NE(found, builtInTables().end()) << name << " is missing from the amplitude table";
        EXPECT_NEAR(m.muInitial, found->second.muAt0, 0.05 * found->second.muAt0) << name;
        if (found->second.resistivityToKHz > 0) {
            EXPECT_GT(m.freqMin() / 1000, found->second.resistivityFromKHz) << name;
            EXPECT_LE(m.freqMax / 1000, found->second.resistivityToKHz) << name;
        }
    }
    EXPECT_EQ(all.at("HK44").freqMax, 10e6);
}

TEST(MaterialsData, LossBandsAreOrderedAndTheTemperatureFactorIsPositive) {
    for (const auto& [name, m] : grades()) {
        if (!m.isPower())
            continue;
        EXPECT_LT(m.freqMin(), m.bands[1].start) << name;
        EXPECT_LT(m.bands[1].start, m.bands[2].start) << name;
        EXPECT_LT(m.bands[2].start, m.freqMax) << name;
        for (std::size_t k = 0; k < 3; ++k) {
            const LossBand& b = m.bands[k];
            EXPECT_GT(b.cm, 0) << name << " band " << k + 1;
            int coolest = 0;
            for (int t = 0; t <= 140; ++t) {
                EXPECT_GT(ct(b, t), 0) << name << " band " << k + 1 << " at " << t << " °C";
                if (ct(b, t) < ct(b, coolest))
                    coolest = t;
            }
            EXPECT_GE(coolest, 80) << name << " band " << k + 1;
            EXPECT_LE(coolest, 100) << name << " band " << k + 1;
        }
    }
}

TEST(MaterialsData, LossDensitiesAreThoseOfRealPowerFerrites) {
    const auto all = grades();
    // MK grades at 100 kHz, 100 °C: a few hundred kW/m³ at 200 mT, tens at 100 mT.
    for (const auto& [name, m] : all) {
        if (name.rfind("MK", 0) != 0)
            continue;
        EXPECT_GT(densityKW(m, 100e3, 0.2, 100), 150) << name;
        EXPECT_LT(densityKW(m, 100e3, 0.2, 100), 800) << name;
        EXPECT_GT(densityKW(m, 100e3, 0.1, 100), 20) << name;
        EXPECT_LT(densityKW(m, 100e3, 0.1, 100), 150) << name;
    }
    // Every power grade over its whole fit, at a flux typical of its frequency
    // (50 mT up to 1 MHz, 20 mT up to 3 MHz, 10 mT above): between 0.5 kW/m³
    // and 3000 kW/m³.
    for (const auto& [name, m] : all) {
        if (!m.isPower())
            continue;
        for (double f = m.freqMin(); f <= m.freqMax; f *= 1.1) {
            const double b = f <= 1e6 ? 0.05 : f <= 3e6 ? 0.02 : 0.01;
            const double pv = densityKW(m, f, b, 100);
            EXPECT_GT(pv, 0.5) << name << " at " << f << " Hz";
            EXPECT_LT(pv, 3000) << name << " at " << f << " Hz";
        }
    }
    // HK41 with its rewritten exponents (golden: x = 6.4e-8 f, y = 20 f^-0.14).
    const MaterialRecord& hk41 = all.at("HK41");
    EXPECT_NEAR(densityKW(hk41, 300e3, 0.05, 100), 50, 1);
    EXPECT_NEAR(densityKW(hk41, 700e3, 0.05, 100), 180, 2);
    EXPECT_NEAR(densityKW(hk41, 1.4e6, 0.03, 100), 220, 2);
}

// Every BHmath row gives a loop the power inductor tool can use (its own
// model and loop check: among others, value and slope run on across every
// branch border), every grade a size offers has its three rows, and the loop
// of each grade shrinks from 25 to 100 to 140 °C.
TEST(BHmathData, EveryRowPassesTheLoopCheck) {
    auto catalogue = test::builtCatalogue();
    const auto all = grades();
    RecordSet rows = catalogue->openTable(kBHmath);
    EXPECT_EQ(rows.fieldCount(), 20);
    const std::vector<std::string> prefixes = {"025_", "100_", "140_"};
    std::map<std::string, std::map<std::string, power_inductor::LoopFigures>> figures;
    int count = 0;
    for (; !rows.eof(); rows.moveNext(), ++count) {
        const power_inductor::BHRow row = power_inductor::readBHRow(rows);
        const std::string prefix = row.material.substr(0, 4);
        const std::string grade = row.material.substr(4);
        ASSERT_NE(std::find(prefixes.begin(), prefixes.end(), prefix), prefixes.end())
            << row.material;
        ASSERT_TRUE(all.count(grade)) << row.material << ": no Materials row";
        EXPECT_FALSE(figures[grade].count(prefix)) << "duplicate " << row.material;
        EXPECT_GT(row.coefficient(2), 0) << row.material;
        const double bsat =
            (prefix == "025_" ? all.at(grade).bsat25 : all.at(grade).bsat100) / 1000;
        for (const std::string& fault : power_inductor::checkBHLoop(row, bsat))
            ADD_FAILURE() << fault;
        figures[grade][prefix] = power_inductor::loopFigures(power_inductor::MakeBHTable(row));
    }
    EXPECT_GE(count, 30);
    std::set<std::string> offered;
    for (const Family& family : families()) {
        if (family.table == kRingCores)
            continue;
        RecordSet sizes = catalogue->openTable(family.table);
        for (; !sizes.eof(); sizes.moveNext())
            for (const std::string& g : splitGradeList(sizes.field(13).toText(), true))
                offered.insert(g);
    }
    EXPECT_GE(offered.size(), 10u);
    for (const std::string& grade : offered)
        for (const std::string& prefix : prefixes)
            EXPECT_TRUE(figures[grade].count(prefix)) << prefix << grade << " is missing";
    for (auto& [grade, byPrefix] : figures) {
        if (byPrefix.size() != 3)
            continue;
        for (const std::string& fault : power_inductor::checkTemperatureOrder(
                 grade, byPrefix["025_"], byPrefix["100_"], byPrefix["140_"]))
            ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace materials_data_test
