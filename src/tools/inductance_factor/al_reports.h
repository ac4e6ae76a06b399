#pragma once
// The print-outs of the two inductance factor windows, built as report models
// from the window's present state (nothing is recomputed).

#include "common/report/report.h"
#include "tools/inductance_factor/al_core_data.h"
#include "tools/inductance_factor/core_geometry.h"
#include "tools/inductance_factor/rod_coil.h"

#include <QDateTime>
#include <QString>
#include <string>

namespace kelmora::inductance_factor {

inline const QString kStandardCaption =
    QStringLiteral("Inductance factor calculations - Orvantix standard cores");
inline const QString kUserDefinedCaption =
    QStringLiteral("Inductance factor calculations - User defined cores");

/// What the standard-core report prints.
struct StandardReportInput {
    QDateTime when;
    std::string shapeName;
    std::string sizeName;
    std::string gradeName; ///< "" when no grade is selected: "User defined"
    std::string matingFace;
    ALCoreData core;
};

/// What the user-defined-core report prints.
struct UserDefinedReportInput {
    QDateTime when;
    bool directInput = false;
    // Direct input.
    double leIn = 0, AeIn = 0, windowHeightIn = 0;
    std::string shapeTypeText, gapTypeText, gapPositionChoice;
    // Dimension input.
    std::string shapeName;
    QString picturePath; ///< "" when the shape shows no drawing
    /// The picture box: the drawing prints scaled into a box of this size,
    /// its proportions kept, and the lines that follow start below it.
    double pictureWidthTwips = 0;
    double pictureHeightTwips = 0;
    int dimCount = 0;
    CoreDimensions dimensions;
    // Both.
    std::string gradeName; ///< "" when no grade is selected: "User defined"
    std::string matingFace;
    bool rodMode = false;
    RodCoilData rod;
    ALCoreData core;
};

/// The report of the standard-core window.
report::Report BuildStandardReport(const StandardReportInput& in);
/// The report of the user-defined-core window: direct input, dimensions with
/// the shape's drawing, or a rod coil.
report::Report BuildUserDefinedReport(const UserDefinedReportInput& in);

} // namespace kelmora::inductance_factor
