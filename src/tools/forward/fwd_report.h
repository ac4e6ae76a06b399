#pragma once
// The print-out of the forward result sheet: the user inputs, the core
// parameters used, the winding table, the winding heights with a verdict, the
// losses and the powers, each as the sheet shows it, with its unit.

#include "common/report/report.h"
#include "tools/forward/forward_sheet.h"

#include <QDateTime>

namespace kelmora::forward {

/// The 51 lines of the report, less the supply and auxiliary lines whose
/// voltage the sheet leaves empty. A split winding prints "2*" before the
/// layers of every winding line.
report::Report BuildFwdReport(const FwdSheet& sheet, const QDateTime& when);

} // namespace kelmora::forward
