/*
 * Builds the fixed-pitch font that text reports are drawn in, at kReportFontPoints.
 */
#include "common/report/report_font.h"

namespace kelmora::report {

QFont reportFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(kReportFontPoints);
    return font;
}

} // namespace kelmora::report
