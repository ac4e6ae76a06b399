#pragma once
// BH rows for the model tests.

#include "tools/power_inductor/bh_model.h"

#include <utility>

namespace kelmora::power_inductor::test {

// A hysteretic row whose power terms have exponents other than 1 and whose
// outer branches jump where they meet the middle one, so that each branch's
// formula shows in its value: c14 = -30, c7 = 60, Hc = c6 = 15 A/m, µi 4100.7.
inline BHRow sampleRow() {
    BHRow r;
    r.material = "025_T1";
    r.coefficient(2) = 4100.7;
    const std::pair<int, double> values[] = {
        {4, 0.05},  {5, 0.4},   {6, 15},      {7, 60},       {8, 0.8},  {9, 0.03},
        {10, 0.1},  {11, 55},   {12, 0.0002}, {13, 0.3},     {14, -30}, {15, 0.9},
        {16, 0.02}, {17, 0.11}, {18, -28},    {19, 0.00018}, {20, -0.3}};
    for (auto [k, v] : values)
        r.coefficient(k) = v;
    return r;
}

// The sample row with its outer branches starting where the middle one ends,
// with its value and its slope: c11 = c7 and c18 = c14, exponents c8 = c15 = 1,
// the constants c13, c20 and the rates c9, c16 to match. A sound loop with its
// tip at 0.42039 T.
inline BHRow continuousRow() {
    BHRow r = sampleRow();
    r.coefficient(8) = 1;
    r.coefficient(15) = 1;
    r.coefficient(11) = 60;
    r.coefficient(18) = -30;
    r.coefficient(13) = 0.2845000489635516;  // mid(c7) − (c7 − c6)·c12
    r.coefficient(20) = -0.2854000489635516; // mid(c14) − (c14 − c6)·c19
    // The middle branch's slope 45 A/m from c6 on either side,
    // s = (2·c5/π)·c4/(1 + (c4·45)²) = 0.002100188939495113 T per A/m,
    // is (2·c10/π)·c9 + c12 at c7 and (2·c17/π)·c16 + c19 at c14.
    r.coefficient(9) = 0.029848098067649487; // (s − c12)·π/(2·c10)
    r.coefficient(16) = 0.0274202339391359;  // (s − c19)·π/(2·c17)
    return r;
}

// A material without hysteresis whose B is µ0·µi·H to within 1e-4 over the
// table: one wide middle arctangent through the origin with a large amplitude.
inline BHRow nearLinearRow(double mui) {
    BHRow r;
    r.material = "025_LIN";
    r.coefficient(2) = mui;
    const double amplitude = 100; // T
    r.coefficient(5) = amplitude;
    r.coefficient(4) = 1.25663706e-6 * mui * 3.141592654 / (2 * amplitude);
    r.coefficient(6) = 0;
    r.coefficient(14) = -1000;
    r.coefficient(7) = 1000;
    return r;
}

} // namespace kelmora::power_inductor::test
