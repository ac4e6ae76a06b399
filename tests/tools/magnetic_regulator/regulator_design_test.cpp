// Guards the design laws: the worked example's bounds, Nmin search and rows,
// the validity rule (a td + tb left from changed inputs, or a missing on-time,
// gives no design), the 620 mT cap that the search does not use, dCumax at
// small N, the Nmin = Nmax and no-N edges, the 16-bit turn bound, the input
// relations with their conditions, and an infinite intermediate, which is a
// numeric error and never a design. Expected values are computed by hand
// from the laws (Python, 64-bit reals), not taken from this code.
#include "common/numbers/numeric_error.h"
#include "regulator_fixture.h"
#include "tools/magnetic_regulator/regulator_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kelmora::regulator {
namespace {

using test::Design;
using test::ExampleInputs;
using test::ExampleRing;

std::vector<std::string> RowTexts(const grid::TextGrid& g, int row) {
    std::vector<std::string> texts;
    for (int c = 1; c < kGridColumns; ++c)
        texts.emplace_back(g.text(row, c));
    return texts;
}

TEST(RegulatorDesign, WorkedExample) {
    const RegulatorInputs in = ExampleInputs();
    ASSERT_NEAR(*CalcBlockingTime(in), 2e-6, 1e-18); // (0.45 − 5/20) / 100 kHz
    const RegulatorDesign d = Design(in);
    ASSERT_EQ(d.outcome, DesignOutcome::Designed);
    // 0.001·1.05·1.14·(√(2/6.2831854))^0.921 m
    EXPECT_NEAR(d.DcuMin, 7.065723381381562e-4, 1e-15);
    EXPECT_EQ(d.windingRoomBound, 23); // Int(π(6 mm − 0.7066 mm) / 0.7066 mm)
    EXPECT_EQ(d.voltageTimeBound, 61);
    EXPECT_EQ(d.Nmin, 14); // N = 13 leaves −2030.9 mW, N = 14 +922.2 mW
    EXPECT_EQ(d.Nmax, 23);
    EXPECT_NEAR(d.FluxSwingMax, 357.14285714285717, 1e-9);
    ASSERT_EQ(d.rows.size(), 10u);
    const RegulatorRow& first = d.rows.front();
    EXPECT_EQ(first.N, 14);
    EXPECT_NEAR(first.DeltaB, 357.14285714285717, 1e-9);
    EXPECT_NEAR(first.DcuMax, 1.0996385534233348e-3, 1e-15);
    EXPECT_NEAR(first.Ireset, 43.183852507609394e-3, 1e-12);
    EXPECT_NEAR(first.Td, 0.3207354378480984e-6, 1e-18);
    EXPECT_NEAR(first.Tb, 1.6792645621519016e-6, 1e-18);
    EXPECT_NEAR(first.DeltaT, 38.97928278814173, 1e-9);
    EXPECT_EQ(d.rows.back().N, 23);
    EXPECT_NEAR(d.rows.back().DeltaT, 21.688683681085937, 1e-9);

    const grid::TextGrid g = RegulatorGrid(d, "T10");
    ASSERT_EQ(g.rows(), 11); // the headings and ten rows
    EXPECT_EQ(g.text(1, 0), "T10");
    EXPECT_EQ(RowTexts(g, 1), (std::vector<std::string>{"14", "357", "1.10", "43", "0.321", "1.68",
                                                        "2.00", "39.0"}));
    EXPECT_EQ(RowTexts(g, 10), (std::vector<std::string>{"23", "217", "0.721", "13", "0.592",
                                                         "1.41", "2.00", "21.7"}));
}

// A design is refused before its grid is written (the window writes it only
// when it is shown): the check refuses exactly the rows the grid cannot show,
// a figure that is finite only before its scaling to the column's unit.
TEST(RegulatorDesign, TheRowCheckRefusesWhatTheGridCannotShow) {
    const RegulatorDesign designed = Design(ExampleInputs());
    ASSERT_EQ(designed.outcome, DesignOutcome::Designed);
    EXPECT_NO_THROW(CheckRegulatorRows(designed));
    const struct {
        const char* figure;
        void (*make)(RegulatorRow&);
    } cases[] = {
        {"deltaB", [](RegulatorRow& r) { r.DeltaB = std::numeric_limits<double>::infinity(); }},
        {"dCumax in mm", [](RegulatorRow& r) { r.DcuMax = 1e306; }},
        {"Ireset in mA", [](RegulatorRow& r) { r.Ireset = 1e306; }},
        {"td in µs", [](RegulatorRow& r) { r.Td = 1e303; }},
        {"tb in µs", [](RegulatorRow& r) { r.Tb = 1e303; }},
        // Each 1.7e308 µs, together beyond a double.
        {"td + tb in µs", [](RegulatorRow& r) { r.Td = r.Tb = 1.7e302; }},
        {"delta T", [](RegulatorRow& r) { r.DeltaT = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const auto& c : cases) {
        RegulatorDesign d = designed;
        c.make(d.rows.back());
        EXPECT_THROW(CheckRegulatorRows(d), NumericError) << c.figure;
        EXPECT_THROW(RegulatorGrid(d, "T10"), NumericError) << c.figure;
    }
}

TEST(RegulatorDesign, EmptyGridHasFiveRowsOfHeadings) {
    const grid::TextGrid g = InitRegulatorGrid();
    ASSERT_EQ(g.rows(), 5);
    ASSERT_EQ(g.columns(), 9);
    const std::vector<std::string> headings = {"Toroid",          "N",
                                               "deltaB [mT]",     "dCumax [mm]",
                                               "Ireset [mA]",     "td [\u00B5s]",
                                               "tb [\u00B5s]",    "td + tb [\u00B5s]",
                                               "delta T[\u00B0C]"};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(g.text(0, c), headings[static_cast<std::size_t>(c)]);
        EXPECT_EQ(g.columnWidth(c), 1200);
        EXPECT_EQ(g.alignment(c), grid::Alignment::CenterTop);
        for (int r = 1; r < 5; ++r)
            EXPECT_EQ(g.text(r, c), "");
    }
}

// One input missing or out of range at a time: no design, nothing computed.
TEST(RegulatorDesign, RunsOnlyOnValidInputs) {
    struct Case {
        const char* what;
        void (*spoil)(RegulatorInputs&, double& tdTb, bool& current, RingData&);
    };
    const Case cases[] = {
        {"no frequency", [](RegulatorInputs& in, double&, bool&, RingData&) { in.FreqHz = 0; }},
        {"no input voltage", [](RegulatorInputs& in, double&, bool&, RingData&) { in.Vin = 0; }},
        {"no current", [](RegulatorInputs& in, double&, bool&, RingData&) { in.Iout = 0; }},
        {"negative current", [](RegulatorInputs& in, double&, bool&, RingData&) { in.Iout = -2; }},
        {"duty 0", [](RegulatorInputs& in, double&, bool&, RingData&) { in.DutyFactor = 0; }},
        {"duty 1", [](RegulatorInputs& in, double&, bool&, RingData&) { in.DutyFactor = 1; }},
        {"td + tb at 1e-13 s", [](RegulatorInputs&, double& t, bool&, RingData&) { t = 1e-13; }},
        {"no ring area", [](RegulatorInputs&, double&, bool&, RingData& r) { r.CoreAe = 0; }},
        // Mended: a td + tb left from inputs since changed gives no design.
        {"td + tb not from these inputs",
         [](RegulatorInputs&, double&, bool& c, RingData&) { c = false; }},
        // Mended: without an on-time the copper loss would be negative.
        {"no on-time", [](RegulatorInputs& in, double&, bool&, RingData&) { in.OnTime = 0; }},
    };
    for (const Case& c : cases) {
        RegulatorInputs in = ExampleInputs();
        double tdTb = *CalcBlockingTime(in);
        bool current = true;
        RingData ring = ExampleRing();
        c.spoil(in, tdTb, current, ring);
        const RegulatorDesign d = CalcRegulator(in, tdTb, current, ring);
        EXPECT_EQ(d.outcome, DesignOutcome::Invalid) << c.what;
        EXPECT_TRUE(d.rows.empty()) << c.what;
        EXPECT_EQ(d.Nmin, 0) << c.what;
        EXPECT_EQ(d.Nmax, 0) << c.what;
    }
    // Just above the threshold the design runs (and finds no N here).
    const RegulatorInputs in = ExampleInputs();
    EXPECT_EQ(CalcRegulator(in, 2e-13, true, ExampleRing()).outcome, DesignOutcome::NoAdmissibleN);
}

// 50 kHz, duty factor 0.35: td + tb 2 µs. At N = 8 the swing is 625 mT: the
// row and the maximum show 620, while the search used 625 (with 620 mT the
// loss test would already pass at N = 5: +9.7 mW against −352.6 mW). Up to
// N = 9 the wire is a quarter of the inner diameter, 1.50 mm; at N = 10 it is
// π·6/(10 + π) = 1.43 mm.
TEST(RegulatorDesign, SwingCappedAt620ForDisplayNotInTheSearch) {
    RegulatorInputs in = ExampleInputs();
    in.FreqHz = 50e3;
    in.DutyFactor = 0.35;
    in.OnTime = in.DutyFactor / in.FreqHz;
    const RegulatorDesign d = Design(in);
    ASSERT_EQ(d.outcome, DesignOutcome::Designed);
    EXPECT_EQ(d.Nmin, 8);
    EXPECT_EQ(d.Nmax, 23);
    EXPECT_EQ(d.FluxSwingMax, 620);
    const grid::TextGrid g = RegulatorGrid(d, "T10");
    EXPECT_EQ(RowTexts(g, 1), (std::vector<std::string>{"8", "620", "1.50", "145", "0.161", "1.84",
                                                        "2.00", "39.4"}));
    EXPECT_EQ(RowTexts(g, 2), (std::vector<std::string>{"9", "556", "1.50", "113", "0.186", "1.81",
                                                        "2.00", "34.4"}));
    EXPECT_EQ(g.text(3, 3), "1.43");
    EXPECT_DOUBLE_EQ(d.rows[0].DcuMax, 6e-3 / 4);
}

// The output current moves the winding-room bound: at 4.5 A it is 15, and
// N = 15 is the first that passes (one row); at 5 A it is 14 while N = 15 is
// still the first that passes (no N).
TEST(RegulatorDesign, SingleRowAndNoAdmissibleN) {
    RegulatorInputs in = ExampleInputs();
    in.Iout = 4.5;
    RegulatorDesign d = Design(in);
    ASSERT_EQ(d.outcome, DesignOutcome::Designed);
    EXPECT_EQ(d.Nmin, 15);
    EXPECT_EQ(d.Nmax, 15);
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(
        RowTexts(RegulatorGrid(d, "T10"), 1),
        (std::vector<std::string>{"15", "333", "1.04", "35", "0.423", "1.58", "2.00", "38.0"}));
    EXPECT_EQ(RegulatorGrid(d, "T10").rows(), 2);

    in.Iout = 5;
    d = Design(in);
    EXPECT_EQ(d.outcome, DesignOutcome::NoAdmissibleN);
    EXPECT_EQ(d.windingRoomBound, 14);
    EXPECT_EQ(d.Nmin, 0);
    EXPECT_EQ(d.Nmax, 0);
    EXPECT_TRUE(d.rows.empty());
    EXPECT_NEAR(d.DcuMin, 1.0774769917110368e-3, 1e-15); // still computed: the box shows it
}

// A tiny current makes both bounds far larger than 16 bits can count: they
// stop at 32767 turns. With the allowed rise 0 no N passes, which the search
// finds within its 32768 steps.
TEST(RegulatorDesign, TurnBoundsStopAt32767) {
    RegulatorInputs in = ExampleInputs();
    in.Iout = 1e-30;
    RegulatorDesign d = Design(in);
    EXPECT_EQ(d.windingRoomBound, 32767);
    EXPECT_EQ(d.voltageTimeBound, 32767);
    ASSERT_EQ(d.outcome, DesignOutcome::Designed);
    EXPECT_EQ(d.Nmin, 14);
    EXPECT_EQ(d.Nmax, 32767);
    EXPECT_EQ(d.rows.size(), 32754u);
    EXPECT_EQ(d.rows.back().N, 32767);

    in.DeltaTmax = 0;
    d = Design(in);
    EXPECT_EQ(d.outcome, DesignOutcome::NoAdmissibleN);
    EXPECT_EQ(d.Nmax, 0);

    // A current so small that the wire diameter underflows to 0: the winding
    // room divides by zero, which is a numeric error, not 32767 turns.
    in = ExampleInputs();
    in.Iout = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(SmallestWire(in.Iout), 0);
    EXPECT_THROW(Design(in), NumericError);
}

// Each row makes one intermediate of the design infinite while every input is
// a finite number; the design throws instead of comparing, capping or bounding
// the infinity into a result (before, the first rows gave Nmin 1 or "no N").
TEST(RegulatorDesign, AnInfiniteIntermediateIsANumericError) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* intermediate;
        double RegulatorInputs::*field;
        double value;
    } cases[] = {
        // Pallow = 17·√0.2·1e308 ≈ 7.6e308.
        {"allowed loss Pallow", &RegulatorInputs::DeltaTmax, 1e308},
        // L = 5000^1.7·(Ga − Kt·1e307) ≈ 1.9e6·(−1.2e303).
        {"core loss of one turn L (rise)", &RegulatorInputs::DeltaTmax, 1e307},
        // Ga = 0.0245·(1 − 0.0048·1e306) ≈ −1.2e302, L ≈ 1.9e6·Ga.
        {"core loss of one turn L (ambient)", &RegulatorInputs::Tamb, 1e306},
        // 1000·1e300·2e-6 / 8e-6 mT, then to the power 1.7.
        {"flux swing of one turn", &RegulatorInputs::Vin, 1e300},
        // 1000·8e6·1e300·… mW.
        {"copper loss per turn Pcu1 (current)", &RegulatorInputs::Iout, 1e300},
        {"copper loss per turn Pcu1 (on-time)", &RegulatorInputs::OnTime, 1e308},
        // td + tb = 0.2 / 4.9e-324 Hz.
        {"td + tb", &RegulatorInputs::FreqHz, tiny},
    };
    for (const auto& c : cases) {
        RegulatorInputs in = ExampleInputs();
        in.*c.field = c.value;
        EXPECT_THROW(
            {
                const std::optional<double> t = CalcBlockingTime(in);
                CalcRegulator(in, t.value_or(0), true, ExampleRing());
            },
            NumericError)
            << c.intermediate;
    }

    // The relations and the core temperature as well.
    RegulatorInputs in = ExampleInputs();
    in.FreqHz = tiny;
    EXPECT_THROW(CalcTonFromDuty(in), NumericError);
    EXPECT_THROW(CalcPeriodFromFreq(in), NumericError);
    in = ExampleInputs();
    in.FreqHz = 1e308;
    in.OnTime = 10;
    EXPECT_THROW(CalcDutyFromTon(in), NumericError);
    in.CyclePeriod = tiny;
    EXPECT_THROW(CalcFreqFromPeriod(in), NumericError);
    in = ExampleInputs();
    in.Vin = tiny;
    EXPECT_THROW(CalcBlockingTime(in), NumericError); // Vout/Vin
    in = ExampleInputs();
    in.Tamb = in.DeltaTmax = 1e308;
    EXPECT_THROW(CalcCoreTemp(in), NumericError);
}

TEST(RegulatorDesign, RingsThatWouldDivideByZeroAreNotUsable) {
    EXPECT_TRUE(UsableRing(ExampleRing()));
    double RingData::*const fields[] = {&RingData::CoreLe, &RingData::CoreAe,
                                        &RingData::CoreVe, &RingData::CoreOD,
                                        &RingData::CoreID, &RingData::CoreHeight};
    for (double RingData::*field : fields)
        for (double bad : {0.0, -1.0, std::nan("")}) {
            RingData ring = ExampleRing();
            ring.*field = bad;
            EXPECT_FALSE(UsableRing(ring)) << bad;
        }
    const RingData r = RingDataFromMillimetres(25, 8, 200, 10, 6, 4);
    EXPECT_DOUBLE_EQ(r.CoreLe, 0.025);
    EXPECT_DOUBLE_EQ(r.CoreAe, 8e-6);
    EXPECT_DOUBLE_EQ(r.CoreVe, 2e-7);
    EXPECT_DOUBLE_EQ(r.CoreOD, 0.010);
    EXPECT_DOUBLE_EQ(r.CoreID, 0.006);
    EXPECT_DOUBLE_EQ(r.CoreHeight, 0.004);
}

// Each relation gives its value only when its condition holds.
TEST(RegulatorDesign, InputRelationsAndTheirConditions) {
    RegulatorInputs in;
    in.FreqHz = 100e3;
    in.Vin = 20;
    in.Vout = 5;
    in.DutyFactor = 0.42;
    in.OnTime = 4.2e-6;
    in.CyclePeriod = 4e-6;
    EXPECT_NEAR(*CalcBlockingTime(in), 1.7e-6, 1e-18);
    EXPECT_NEAR(*CalcTonFromDuty(in), 4.2e-6, 1e-18);
    EXPECT_NEAR(*CalcDutyFromTon(in), 0.42, 1e-15);
    EXPECT_DOUBLE_EQ(*CalcPeriodFromFreq(in), 1e-5);
    EXPECT_DOUBLE_EQ(*CalcFreqFromPeriod(in), 250e3);
    in.Tamb = 60;
    in.DeltaTmax = 40;
    EXPECT_EQ(CalcCoreTemp(in), 100);

    in.DutyFactor = 0.2; // below Vout/Vin: negative, stored whatever its sign
    EXPECT_NEAR(*CalcBlockingTime(in), -0.5e-6, 1e-18);

    const struct {
        const char* what;
        double RegulatorInputs::*field;
        double value;
        bool blocking, tonFromDuty, dutyFromTon, periodFromFreq, freqFromPeriod;
    } cases[] = {
        {"no frequency", &RegulatorInputs::FreqHz, 0, false, false, false, false, true},
        {"no output voltage", &RegulatorInputs::Vout, 0, false, true, true, true, true},
        {"no input voltage", &RegulatorInputs::Vin, 0, false, true, true, true, true},
        {"duty 0", &RegulatorInputs::DutyFactor, 0, false, false, true, true, true},
        {"duty 1", &RegulatorInputs::DutyFactor, 1, false, false, true, true, true},
        {"no on-time", &RegulatorInputs::OnTime, 0, true, true, false, true, true},
        {"no period", &RegulatorInputs::CyclePeriod, 0, true, true, true, true, false},
    };
    for (const auto& c : cases) {
        RegulatorInputs v = in;
        v.DutyFactor = 0.42;
        v.*c.field = c.value;
        EXPECT_EQ(CalcBlockingTime(v).has_value(), c.blocking) << c.what;
        EXPECT_EQ(CalcTonFromDuty(v).has_value(), c.tonFromDuty) << c.what;
        EXPECT_EQ(CalcDutyFromTon(v).has_value(), c.dutyFromTon) << c.what;
        EXPECT_EQ(CalcPeriodFromFreq(v).has_value(), c.periodFromFreq) << c.what;
        EXPECT_EQ(CalcFreqFromPeriod(v).has_value(), c.freqFromPeriod) << c.what;
    }
}

} // namespace
} // namespace kelmora::regulator
