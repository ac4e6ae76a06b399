#include "tools/power_inductor/bh_loop_check.h"

#include "common/numbers/numeric_error.h"

#include <cmath>
#include <sstream>

namespace kelmora::power_inductor {

namespace {

std::string said(const std::string& key, const std::string& fault) {
    return key + ": " + fault;
}

std::string number(double x) {
    std::ostringstream s;
    s << x;
    return s.str();
}

} // namespace

LoopFigures loopFigures(const BHTable& table) {
    LoopFigures f;
    f.remanence = table.down(0);
    f.tip = table.up(kFieldMax);
    for (int i = kFieldMin; i < kFieldMax; ++i) {
        const double a = table.up(i), b = table.up(i + 1);
        if (a <= 0 && b > 0) {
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
    // The middle branch holds its ends; each outer branch must start there.
    const double epsilon = 1e-9;
    if (c14 <= c7) {
        if (c14 > kFieldMin &&
            std::abs(BHModel(c14 - epsilon, row) - BHModel(c14, row)) > kJunctionTolerance)
            faults.push_back(said(key, "the lower branch jumps at " + number(c14) + " A/m"));
        if (c7 < kFieldMax &&
            std::abs(BHModel(c7 + epsilon, row) - BHModel(c7, row)) > kJunctionTolerance)
            faults.push_back(said(key, "the upper branch jumps at " + number(c7) + " A/m"));
    } else if (c7 < kFieldMax && c14 > kFieldMin) {
        // No middle branch: the outer branches meet where the lower one ends.
        if (std::abs(BHModel(c14 - epsilon, row) - BHModel(c14, row)) > kJunctionTolerance)
            faults.push_back(said(key, "the branches jump at " + number(c14) + " A/m"));
    }
    const LoopFigures f = loopFigures(table);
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
