#pragma once
// What an input box of the regulator shows against what it holds, without
// widgets: a text that reads as the value through the box's unit, or the
// figure its relation writes from the other view of the pair (in E notation
// where it is too long for its box); a text longer than the window's boxes
// hold only where it reads as the value the user typed.

#include "common/numbers/format_significant.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_in_width.h"
#include "common/numbers/numeric_error.h"
#include "tools/magnetic_regulator/regulator_design.h"

#include <cstdio>
#include <optional>
#include <string>

namespace kelmora::regulator::test {

/// An input box, the input it holds and the box's unit.
struct InputBox {
    const char* name;
    double RegulatorInputs::*field;
    double scale;
};
inline constexpr InputBox kInputBoxes[] = {
    {"txtVoltage", &RegulatorInputs::Vin, 1},
    {"txtVoltageOut", &RegulatorInputs::Vout, 1},
    {"txtCurrent", &RegulatorInputs::Iout, 1},
    {"txtFreq", &RegulatorInputs::FreqHz, 1000},
    {"txtperiod", &RegulatorInputs::CyclePeriod, 1e-6},
    {"txtton", &RegulatorInputs::OnTime, 1e-6},
    {"txtduty", &RegulatorInputs::DutyFactor, 1},
    {"txtTa", &RegulatorInputs::Tamb, 1},
    {"txtdT", &RegulatorInputs::DeltaTmax, 1},
};

/// The most characters of a figure the window works out.
inline constexpr int kLongestFigure = 9;

/// A figure worked out with `digits` significant digits as its box shows it:
/// in E notation where it has more characters than the box holds.
inline std::string BoxFigure(double x, int digits) {
    const std::string text = FormatSignificant(x, digits);
    const auto room = static_cast<std::size_t>(kLongestFigure);
    return text.size() <= room ? text : NumberInWidth(text, room);
}

/// The figure a relation writes into `name` from the other view of its pair,
/// when `in` holds that view and the value the relation gives; nothing else.
inline std::optional<std::string> RelationFigure(const std::string& name,
                                                 const RegulatorInputs& in) {
    if (name == "txtFreq" && in.CyclePeriod > 0 && in.FreqHz == 1 / in.CyclePeriod)
        return BoxFigure(1 / in.CyclePeriod / 1000, 3);
    if (name == "txtperiod" && in.FreqHz > 0 && in.CyclePeriod == 1 / in.FreqHz)
        return BoxFigure(1e6 / in.FreqHz, 3);
    if (name == "txtton" && in.FreqHz > 0 && in.DutyFactor > 0 && in.DutyFactor < 1 &&
        in.OnTime == in.DutyFactor / in.FreqHz)
        return BoxFigure(1e6 * in.OnTime, 3);
    if (name == "txtduty" && in.OnTime > 0 && in.FreqHz > 0 &&
        in.DutyFactor == in.OnTime * in.FreqHz)
        return BoxFigure(in.DutyFactor, 1);
    return std::nullopt;
}

/// Whether `text` reads as `value` through `scale`; a text beyond a double
/// reads as no value.
inline bool ReadsAs(const std::string& text, double value, double scale) {
    try {
        return Val(text) * scale == value;
    } catch (const NumericError&) {
        return false;
    }
}

/// What is wrong with `text` in box `b` while the window holds `in`; "" when
/// the box shows what it holds.
inline std::string InputBoxDisagreement(const InputBox& b, const std::string& text,
                                        const RegulatorInputs& in) {
    const double value = in.*b.field;
    if (ReadsAs(text, value, b.scale))
        return {};
    char held[32];
    std::snprintf(held, sizeof held, "%.17g", value);
    const std::optional<std::string> figure = RelationFigure(b.name, in);
    if (!figure || text != *figure)
        return std::string(b.name) + " shows '" + text + "' and holds " + held;
    if (text.size() > static_cast<std::size_t>(kLongestFigure))
        return std::string(b.name) + " shows a figure of " + std::to_string(text.size()) +
               " characters: '" + text + "'";
    return {};
}

} // namespace kelmora::regulator::test
