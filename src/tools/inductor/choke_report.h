#pragma once
// The inductor's print-out: the design parameters, then the results of the
// last design, each line at column 3 with its value in the next print zone.

#include "common/report/report.h"
#include "tools/inductor/choke_design.h"

#include <QDateTime>

#include <string>

namespace kelmora::inductor {

struct ChokeReportInput {
    QDateTime when;
    ChokeDesign design;
    std::string chokeTypeText;   ///< the entry of the inductor type list
    std::string gradeName;       ///< "" when no grade is selected (user defined)
    std::string matingFaceText;  ///< of the grade or the mating-face list
    std::string windingTypeText; ///< the entry of the winding list of the core type
    std::string optimText;       ///< the entry of the magnetic circuit choice
};

/// The report as the printer gets it (starting 300 twips from the top).
report::Report BuildChokeReport(const ChokeReportInput& in);

} // namespace kelmora::inductor
