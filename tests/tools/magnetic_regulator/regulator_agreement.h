#pragma once
// What the regulator window shows against what it holds, for the tests that
// type, save and open: every input box shows the value its state holds
// (InputBoxDisagreement), the core temperature is the sum of its two inputs,
// and the results and the grid are those of the design the inputs give.

#include "common/numbers/number_text.h"
#include "regulator_box_figures.h"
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

/// Everything the window shows that is not what it holds, one line each.
inline QStringList Disagreements(const RegulatorWindow& w) {
    QStringList out;
    const RegulatorState& s = w.state();
    const RegulatorInputs& in = s.inputs();
    const auto box = [&](const char* name) {
        return w.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    };
    for (const InputBox& b : kInputBoxes)
        if (const std::string wrong = InputBoxDisagreement(b, box(b.name).toStdString(), in);
            !wrong.empty())
            out << QString::fromStdString(wrong);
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
                                  ? QString::fromStdString(BoxFigure(1e6 * *tdTb, 3))
                                  : QString();
    if (box("txttdtb") != tdTbShown)
        out << QStringLiteral("txttdtb shows '%1', not '%2'").arg(box("txttdtb"), tdTbShown);
    const QString nmin = designed ? QString::number(d.Nmin) : QString();
    const QString nmax = designed ? QString::number(d.Nmax) : QString();
    if (box("txtNmin") != nmin || box("txtNmax") != nmax)
        out << QStringLiteral("Nmin and Nmax show '%1' and '%2'")
                   .arg(box("txtNmin"), box("txtNmax"));
    if (designed && (box("txtdcu").toStdString() != BoxFigure(1000 * d.DcuMin, 3) ||
                     box("txtFluxSwingMax").toStdString() != BoxFigure(d.FluxSwingMax, 3)))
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
