#pragma once
// The text report of the core selection: the entries, then the result list.

#include "common/report/report.h"
#include "tools/core_selection/result_grid.h"
#include "tools/core_selection/trafo_log_record.h"

#include <QDateTime>

namespace kelmora::coresel {

/// The report of the entries (texts as in the boxes; the type's list text)
/// and of every grid row from 1 to the last (the trailing empty row prints
/// as an empty line); no rows when the list is empty.
report::Report BuildTrafoReport(const TrafoEntries& entries, const std::string& typeText,
                                const ResultGrid& grid, const QDateTime& when);

} // namespace kelmora::coresel
