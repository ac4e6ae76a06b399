/*
 * Reads a BHmath row into its coefficients, evaluates the ascending branch at one field, and
 * tabulates the loop; the descending branch is filled only after all ascending values exist, since
 * it reads them mirrored.
 */
#include "tools/power_inductor/bh_model.h"

#include "catalogue/record_set.h"
#include "common/numbers/numeric_error.h"

#include <cmath>

namespace kelmora::power_inductor {

// Field 0 is the key and field k - 1 holds coefficient k, so fields 1..19 fill c(2)..c(20).
BHRow readBHRow(const catalogue::RecordSet& rows) {
    BHRow row;
    row.material = rows.field(0).toText();
    for (int k = 2; k <= 20; ++k)
        row.coefficient(k) = rows.field(k - 1).toReal();
    return row;
}

double BHModel(double H, const BHRow& row) {
    const auto c = [&row](int k) { return row.coefficient(k); };
    if (H < c(14))
        return (-2 * c(17) / kModelPi) * std::atan(c(16) * std::pow(c(18) - H, c(15))) +
               (H - c(6)) * c(19) + c(20);
    if (H > c(7))
        return (2 * c(10) / kModelPi) * std::atan(c(9) * std::pow(H - c(11), c(8))) +
               (H - c(6)) * c(12) + c(13);
    return (2 * c(5) / kModelPi) * std::atan(c(4) * (H - c(6)));
}

BHTable MakeBHTable(const BHRow& row) {
    BHTable table;
    table.initialPerm = static_cast<float>(row.coefficient(2));
    // The float cast turns a c2 beyond 32-bit range into infinity, which is caught here.
    if (!std::isfinite(table.initialPerm))
        throw NumericError("Overflow");
    for (int i = kFieldMin; i <= kFieldMax; ++i) {
        const double b = BHModel(static_cast<double>(i), row);
        if (!std::isfinite(b))
            throw NumericError("Invalid procedure call");
        table.bUp[static_cast<std::size_t>(i - kFieldMin)] = b;
    }
    // bDown(i) reads up(-i), e.g. bDown(-250) = -up(250), the last value the first loop writes.
    for (int i = kFieldMin; i <= kFieldMax; ++i)
        table.bDown[static_cast<std::size_t>(i - kFieldMin)] = -table.up(-i);
    return table;
}

} // namespace kelmora::power_inductor
