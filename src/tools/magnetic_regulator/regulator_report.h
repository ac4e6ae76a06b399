#pragma once
// The print-out of the magnetic regulator: the fixed condition, the inputs
// with the ring drawing, and the result rows the grid shows.

#include "common/report/report.h"
#include "tools/magnetic_regulator/regulator_design.h"
#include "tools/magnetic_regulator/regulator_state.h"

#include <QDateTime>
#include <QString>

#include <string>
#include <vector>

namespace kelmora::regulator {

/// Height of the ring drawing's picture box, twips; the print-out leaves this
/// and 1500 twips more below the drawing's top.
inline constexpr double kPictureHeightTwips = 1695;

struct RegulatorReportInput {
    QDateTime when;
    std::string toroidSize;
    RegulatorInputs inputs;
    double Tcore = 0;
    /// The rows the grid shows, N = Nmin first; empty when it shows none.
    std::vector<RegulatorRow> rows;
    /// The ring drawing ("" prints none).
    QString picturePath;
};

/// What the window holds, for the print-out.
RegulatorReportInput ReportInputOf(const RegulatorState& state, const QDateTime& when,
                                   const QString& picturePath);

/// The report. Numbers with 3 significant digits unless said; throws
/// NumericError for a value that is not finite.
report::Report BuildRegulatorReport(const RegulatorReportInput& in);

} // namespace kelmora::regulator
