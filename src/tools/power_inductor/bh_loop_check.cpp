/*
 * Checks the BH loop model of one material row, and how one grade's loop figures change with
 * temperature, collecting readable faults instead of stopping at the first. checkBHLoop scans
 * integer fields for power-term bases below zero, builds the table, and requires the up branch to
 * rise strictly. It then tests value and slope at each branch border inside the field range and
 * checks the loop figures against the saturation. An empty list means no check failed.
 */
#include "tools/power_inductor/bh_loop_check.h"

#include "common/numbers/numeric_error.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace kelmora::power_inductor {

namespace {

// Each fault carries the material or grade first, so faults from many rows can be listed together.
std::string said(const std::string& key, const std::string& fault) {
    return key + ": " + fault;
}

std::string number(double x) {
    // Default stream formatting keeps six significant digits: 0.1234567 shows as 0.123457.
    std::ostringstream s;
    s << x;
    return s.str();
}

// dB/dH of each branch's formula at H, whether or not the model takes that
// branch at H: the derivatives of the arctangent and straight-line terms.
double lowerSlope(double H, const BHRow& row) {
    const auto c = [&row](int k) { return row.coefficient(k); };
    const double u = c(18) - H, t = c(16) * std::pow(u, c(15));
    return (2 * c(17) / kModelPi) * c(16) * c(15) * std::pow(u, c(15) - 1) / (1 + t * t) + c(19);
}

double upperSlope(double H, const BHRow& row) {
    const auto c = [&row](int k) { return row.coefficient(k); };
    const double u = H - c(11), t = c(9) * std::pow(u, c(8));
    return (2 * c(10) / kModelPi) * c(9) * c(8) * std::pow(u, c(8) - 1) / (1 + t * t) + c(12);
}

double middleSlope(double H, const BHRow& row) {
    const auto c = [&row](int k) { return row.coefficient(k); };
    const double t = c(4) * (H - c(6));
    return (2 * c(5) / kModelPi) * c(4) / (1 + t * t);
}

// The step between the finite slopes below and above a border, relative to
// the steeper one.
double slopeStep(double below, double above) {
    // Below 2 and above 2.1 give 0.1 / 2.1, about 0.0476; two zero slopes give 0 instead of
    // dividing by zero.
    const double scale = std::max(std::abs(below), std::abs(above));
    return scale == 0 ? 0 : std::abs(above - below) / scale;
}

std::string percent(double step) {
    std::ostringstream s;
    // Three significant digits: a step of 0.047619 shows as "4.76 %".
    s << std::setprecision(3) << 100 * step << " %";
    return s.str();
}

} // namespace

LoopFigures loopFigures(const BHTable& table) {
    LoopFigures f;
    // Remanence is the down branch at zero field; the tip is the up branch at the top of the
    // range.
    f.remanence = table.down(0);
    f.tip = table.up(kFieldMax);
    for (int i = kFieldMin; i < kFieldMax; ++i) {
        const double a = table.up(i), b = table.up(i + 1);
        if (a <= 0 && b > 0) {
            // Linear interpolation between integer fields: up(3) = -0.02 and up(4) = 0.06 give 3 +
            // 0.02 / 0.08 = 3.25.
            f.coercive = i + (0 - a) / (b - a);
            break;
        }
    }
    return f;
}

std::vector<std::string> checkBHLoop(const BHRow& row, double saturation) {
    std::vector<std::string> faults;
    const std::string& key = row.material;
    const double c7 = row.coefficient(7), c14 = row.coefficient(14);
    // The power terms need a base that is not negative on their branch.
    for (int h = kFieldMin; h <= kFieldMax; ++h) {
        // Below c14 the lower branch applies, with base c18 - h; at or above c14 and above c7 the
        // upper one, with base h - c11. Either fault ends the scan, so at most one base fault is
        // reported.
        if (h < c14 && row.coefficient(18) - h < 0) {
            faults.push_back(
                said(key, "the lower power term has a negative base at " + number(h) + " A/m"));
            break;
        }
        if (h >= c14 && h > c7 && h - row.coefficient(11) < 0) {
            faults.push_back(
                said(key, "the upper power term has a negative base at " + number(h) + " A/m"));
            break;
        }
    }
    BHTable table;
    try {
        table = MakeBHTable(row);
    } catch (const NumericError&) {
        faults.push_back(said(key, "the model gives a value that is not finite"));
        return faults;
    }
    for (int h = kFieldMin; h < kFieldMax; ++h)
        if (!(table.up(h) < table.up(h + 1))) {
            faults.push_back(
                said(key, "B does not rise from " + number(h) + " to " + number(h + 1) + " A/m"));
            break;
        }
    // The middle branch holds its ends; each outer branch must start there with
    // the middle's value and slope.
    const double epsilon = 1e-9;
    const auto jumps = [&](double below, double above) {
        // The lower side is sampled at c14 - epsilon and the upper at c7 + epsilon, so each
        // comparison crosses exactly one border.
        return std::abs(BHModel(above, row) - BHModel(below, row)) > kJunctionTolerance;
    };
    // A power term whose exponent is below 1 starts with an infinite slope.
    const auto slopeSteps = [&](const std::string& what, double at, double below, double above) {
        const std::string slope = "the slope of " + what;
        if (!std::isfinite(below) || !std::isfinite(above))
            faults.push_back(said(key, slope + " is not finite at " + number(at) + " A/m"));
        else if (const double step = slopeStep(below, above); step > kSlopeTolerance)
            faults.push_back(
                said(key, slope + " steps by " + percent(step) + " at " + number(at) + " A/m"));
    };
    // A border at or beyond the ends of the field range is never reached by the table, so it is
    // not tested.
    if (c14 <= c7) {
        if (c14 > kFieldMin) {
            if (jumps(c14 - epsilon, c14))
                faults.push_back(said(key, "the lower branch jumps at " + number(c14) + " A/m"));
            slopeSteps("the lower branch", c14, lowerSlope(c14, row), middleSlope(c14, row));
        }
        if (c7 < kFieldMax) {
            if (jumps(c7, c7 + epsilon))
                faults.push_back(said(key, "the upper branch jumps at " + number(c7) + " A/m"));
            slopeSteps("the upper branch", c7, middleSlope(c7, row), upperSlope(c7, row));
        }
    } else if (c7 < kFieldMax && c14 > kFieldMin) {
        // No middle branch: the outer branches meet where the lower one ends.
        if (jumps(c14 - epsilon, c14))
            faults.push_back(said(key, "the branches jump at " + number(c14) + " A/m"));
        slopeSteps("the branches", c14, lowerSlope(c14, row), upperSlope(c14, row));
    }
    const LoopFigures f = loopFigures(table);
    // Negated comparisons here and below make a NaN figure or saturation fail too.
    if (!(f.tip < saturation))
        faults.push_back(said(key, "the tip " + number(f.tip) + " T is not below the saturation " +
                                       number(saturation) + " T"));
    if (!(f.coercive > 0) || !(f.remanence > 0))
        faults.push_back(said(key, "the loop has no positive coercive field and remanence"));
    return faults;
}

std::vector<std::string> checkTemperatureOrder(const std::string& grade, const LoopFigures& at25,
                                               const LoopFigures& at100, const LoopFigures& at140) {
    std::vector<std::string> faults;
    const LoopFigures* by[3] = {&at25, &at100, &at140};
    const char* names[3] = {"25", "100", "140"};
    // Each temperature is compared with the one before it, 100 with 25 and 140 with 100. Both
    // figures must strictly fall, so one grade can give up to four faults.
    for (int t = 1; t < 3; ++t) {
        const std::string step =
            std::string(" from ") + names[t - 1] + " to " + names[t] + " \u00B0C";
        if (!(by[t]->coercive < by[t - 1]->coercive))
            faults.push_back(said(grade, "the coercive field does not fall" + step));
        if (!(by[t]->remanence < by[t - 1]->remanence))
            faults.push_back(said(grade, "the remanence does not fall" + step));
    }
    return faults;
}

} // namespace kelmora::power_inductor
