#pragma once
// What the regulator window shows against what it holds, for the tests that
// type, save and open: every input box shows the value its state holds (a
// text that reads as that value through the box's unit, or the figure its
// relation writes from the other view of the pair), no box shows a figure
// longer than the window's boxes hold unless it reads as the value the user
// typed, the core temperature is the sum of its two inputs, and the results
// and the grid are those of the design the inputs give.

#include "common/numbers/format_significant.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "tools/magnetic_regulator/regulator_design.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_window.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTableView>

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

/// The figure a relation writes into `name` from the other view of its pair,
/// when `in` holds that view and the value the relation gives; nothing else.
inline std::optional<std::string> RelationFigure(const std::string& name,
                                                 const RegulatorInputs& in) {
    if (name == "txtFreq" && in.CyclePeriod > 0 && in.FreqHz == 1 / in.CyclePeriod)
        return FormatSignificant(1 / in.CyclePeriod / 1000, 3);
    if (name == "txtperiod" && in.FreqHz > 0 && in.CyclePeriod == 1 / in.FreqHz)
        return FormatSignificant(1e6 / in.FreqHz, 3);
    if (name == "txtton" && in.FreqHz > 0 && in.DutyFactor > 0 && in.DutyFactor < 1 &&
        in.OnTime == in.DutyFactor / in.FreqHz)
        return FormatSignificant(1e6 * in.OnTime, 3);
    if (name == "txtduty" && in.OnTime > 0 && in.FreqHz > 0 &&
        in.DutyFactor == in.OnTime * in.FreqHz)
        return FormatSignificant(in.DutyFactor, 1);
    return std::nullopt;
}

/// Everything the window shows that is not what it holds, one line each.
inline QStringList Disagreements(const RegulatorWindow& w) {
    QStringList out;
    const RegulatorState& s = w.state();
    const RegulatorInputs& in = s.inputs();
    const auto box = [&](const char* name) {
        return w.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    };
    for (const InputBox& b : kInputBoxes) {
        const QString text = box(b.name);
        const double value = in.*b.field;
        const bool readsAsValue = Val(text) * b.scale == value;
        const std::optional<std::string> figure = RelationFigure(b.name, in);
        const bool relationFigure = figure && text.toStdString() == *figure;
        if (!readsAsValue && !relationFigure)
            out << QStringLiteral("%1 shows '%2' and holds %3")
                       .arg(QString::fromLatin1(b.name), text)
                       .arg(value, 0, 'g', 17);
        if (!readsAsValue && text.size() > kLongestFigure)
            out << QStringLiteral("%1 shows a figure of %2 characters: '%3'")
                       .arg(QString::fromLatin1(b.name))
                       .arg(text.size())
                       .arg(text);
    }
    if (box("txtT").toStdString() != GeneralNumber(in.Tamb + in.DeltaTmax))
        out << QStringLiteral("txtT shows '%1'").arg(box("txtT"));
    if (w.findChild<QListWidget*>(QStringLiteral("lstSize"))->currentRow() != s.ToroidIndex())
        out << QStringLiteral("the list shows another ring than the design's");

    // The design the inputs give, on the ring chosen.
    const RingData ring = *s.rings()[static_cast<std::size_t>(s.ToroidIndex())].data;
    const std::optional<double> tdTb = CalcBlockingTime(in);
    const RegulatorDesign d = CalcRegulator(in, tdTb.value_or(0), tdTb.has_value(), ring);
    const bool designed = d.outcome == DesignOutcome::Designed;
    if (designed != (s.design() != nullptr) || (designed && s.design()->rows != d.rows))
        out << QStringLiteral("the design is not the one of the inputs");
    const QString tdTbShown = tdTb && *tdTb > kDutyWarningTdTb
                                  ? QString::fromStdString(FormatSignificant(1e6 * *tdTb, 3))
                                  : QString();
    if (box("txttdtb") != tdTbShown)
        out << QStringLiteral("txttdtb shows '%1', not '%2'").arg(box("txttdtb"), tdTbShown);
    const QString nmin = designed ? QString::number(d.Nmin) : QString();
    const QString nmax = designed ? QString::number(d.Nmax) : QString();
    if (box("txtNmin") != nmin || box("txtNmax") != nmax)
        out << QStringLiteral("Nmin and Nmax show '%1' and '%2'")
                   .arg(box("txtNmin"), box("txtNmax"));
    if (designed && (box("txtdcu").toStdString() != FormatSignificant(1000 * d.DcuMin, 3) ||
                     box("txtFluxSwingMax").toStdString() != FormatSignificant(d.FluxSwingMax, 3)))
        out << QStringLiteral("dcu min and the flux swing show '%1' and '%2'")
                   .arg(box("txtdcu"), box("txtFluxSwingMax"));
    for (const char* result : {"txttdtb", "txtNmin", "txtNmax", "txtdcu", "txtFluxSwingMax"})
        if (box(result).size() > kLongestFigure)
            out << QStringLiteral("%1 shows '%2'").arg(QString::fromLatin1(result), box(result));
    const QAbstractItemModel* grid = w.findChild<QTableView*>(QStringLiteral("grdOutput"))->model();
    const int rows = designed ? static_cast<int>(d.rows.size()) : 4;
    if (grid->rowCount() != rows)
        out << QStringLiteral("the grid has %1 rows, not %2").arg(grid->rowCount()).arg(rows);
    return out;
}

/// The disagreements between an entry file's bytes and the window: its inputs
/// and ring are those the window holds.
inline QStringList FileDisagreements(const RegulatorWindow& w, const QByteArray& bytes) {
    const RegulatorRecord r =
        DecodeRegulatorRecord(bytes, static_cast<int>(w.state().rings().size()));
    QStringList out;
    if (!(r.inputs == w.state().inputs()))
        out << QStringLiteral("the file keeps other inputs than the window holds");
    if (r.ToroidIndex != w.state().ToroidIndex())
        out << QStringLiteral("the file keeps ring %1, the window shows %2")
                   .arg(r.ToroidIndex)
                   .arg(w.state().ToroidIndex());
    return out;
}

} // namespace kelmora::regulator::test
