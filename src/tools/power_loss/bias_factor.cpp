/*
 * Gives the factor by which a DC flux bias raises the loss density, from a fixed 25-row percentage
 * table. CalcBiasFactor picks a row from the DC magnitude and interpolates linearly between the
 * AC-peak columns. CustomBiasFactor reduces a sampled custom wave to a DC level and an AC peak,
 * both measured from the side of its mean, and then calls CalcBiasFactor.
 */
#include "tools/power_loss/bias_factor.h"

#include "common/numbers/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace kelmora::power_loss {

// clang-format off
const std::array<std::array<std::int16_t, 6>, 25> kBiasLossTable = {{
    {0,   0,   0,   0,  0,  0}, // 10 mT
    {0,   0,   0,   0,  0,  0}, // 20
    {0,   0,   0,   0,  0,  0}, // 30
    {0,   0,   0,   0,  0,  0}, // 40
    {0,   0,   3,   3,  2,  3}, // 50
    {0,   0,   4,  10,  4,  5}, // 60
    {0,   0,   4,  14,  6,  6}, // 70
    {0,   0,   7,  18,  8,  7}, // 80
    {0,   0,   8,  22, 12,  9}, // 90
    {0,   1,  10,  26, 17, 10}, // 100
    {0,   2,  16,  30, 20, 11}, // 110
    {0,   3,  22,  34, 23, 12}, // 120
    {0,   4,  28,  37, 28, 16}, // 130
    {0,   8,  34,  40, 32, 19}, // 140
    {0,  12,  40,  47, 37, 21}, // 150
    {0,  18,  48,  54, 42, 23}, // 160
    {0,  24,  56,  62, 46, 25}, // 170
    {0,  30,  64,  69, 50, 27}, // 180
    {0,  36,  72,  76, 55, 29}, // 190
    {0,  42,  80,  83, 60, 31}, // 200
    {0,  53,  89,  90, 66, 33}, // 210
    {0,  65,  98,  98, 72, 35}, // 220
    {0,  77, 107, 105, 78, 37}, // 230
    {0,  96, 116, 113, 84, 39}, // 240
    {0, 115, 125, 120, 90, 41}, // 250
}};
// clang-format on

double CalcBiasFactor(double acMT, double dcMT) {
    // Row = Int((|dc| + 5)/10), held to 1..25. For dc 47 mT, Int(5.2) = 5 picks the 50 mT row; dc
    // 3 mT gives 0 and is raised to row 1; dc 400 mT stays at row 25.
    const double row = std::clamp(Int((std::abs(dcMT) + 5) / 10), 1.0, 25.0);
    const auto& r = kBiasLossTable[static_cast<std::size_t>(row) - 1];
    const double a = acMT;
    // The differences of table values are whole numbers before the division.
    const auto diff = [&](int hi, int lo) { return static_cast<double>(r[hi] - r[lo]); };
    double c = 0;
    // Example in the 100 mT row (0, 1, 10, 26, 17, 10): ac 35 mT falls in the 20..50 segment, so c
    // = 1 + 9/30·15 = 5.5 and the factor is 1.055.
    if (a <= 20)
        c = r[0] + diff(1, 0) / 20 * a;
    else if (a <= 50)
        c = r[1] + diff(2, 1) / 30 * (a - 20);
    else if (a <= 80)
        c = r[2] + diff(3, 2) / 30 * (a - 50);
    else if (a <= 100)
        c = r[3] + diff(4, 3) / 20 * (a - 80);
    else if (a <= 150)
        c = r[4] + diff(5, 4) / 50 * (a - 100);
    else
        c = r[5];
    return 1 + c / 100;
}

double CustomBiasFactor(double meanMT, const double* fluxMT, int count) {
    // A negative mean mirrors the wave, so the peak is taken on the mean's side. The peak starts
    // at 0, so a wave with every point on the other side gets AC = |0 − dc|.
    const double side = meanMT < 0 ? -1.0 : 1.0;
    double peak = 0;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, side * fluxMT[i]);
    const double dc = side * meanMT;
    return CalcBiasFactor(std::abs(peak - dc), dc);
}

} // namespace kelmora::power_loss
