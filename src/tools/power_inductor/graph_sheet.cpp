/*
 * Turns the window's state into the cells of the "Graphs" page and answers, cell by cell, what the
 * workbook and the print-out put there. graphSheet fills the core block and the header row and
 * copies the curves. value maps a data cell back to one element of those copies. The entry helpers
 * decide which block entries become numbers, and sheetChart gives each tab's chart its titles and
 * ranges.
 */
#include "tools/power_inductor/graph_sheet.h"

#include <cmath>

namespace kelmora::power_inductor {

namespace {

// One label per row of the core block, in the order graphSheet fills current; row 1 has none.
const char* const kLabels[kBlockRows] = {
    "",
    "shape",
    "size",
    "material grade",
    "temperature",
    "effective length",
    "effective area",
    "minimum area",
    "total leg length",
    "initial permeability",
    "effective permeability",
    "inductance factor",
    "gap length",
};

// Header row 15, B..Q: with a stored curve the pairs of both curves, without
// one only the current curve's, named without "(I)".
QString header(int column, bool stored) {
    static const char* const xTitles[4] = {"H [A/m]", "H [A/m]", "NI [A]", "NI [A]"};
    static const char* const yTitles[4] = {"BH loop", "delta \u00B5", "AL", "I\u00B2L"};
    // Each chart owns four columns: current X, current Y, stored X, stored Y. Column 7 gives pair
    // 1, second, Y: "delta µ (II)" with a stored curve, "" without one.
    const int pair = column / 4;
    const bool second = column % 4 >= 2;
    const bool isY = column % 2 == 1;
    if (second && !stored)
        return {};
    if (!isY)
        return QString::fromUtf8(xTitles[pair]);
    QString y = QString::fromUtf8(yTitles[pair]);
    if (stored)
        y += second ? QStringLiteral(" (II)") : QStringLiteral(" (I)");
    return y;
}

} // namespace

GraphSheet graphSheet(const PowerInductorState& s) {
    GraphSheet g;
    for (int r = 0; r < kBlockRows; ++r)
        g.labels[static_cast<std::size_t>(r)] = QString::fromUtf8(kLabels[r]);
    g.hasStored = s.storedCurve().stored;
    // The leading apostrophe keeps these entries texts. Box values with a unit appended also stay
    // texts, since the unit stops them parsing, while µi and µe carry no unit and become number
    // cells when they parse.
    const QString own = QStringLiteral("'Userdefined");
    const char* const temperatures[] = {"'25 \u00BAC", "'100 \u00BAC", "'140 \u00BAC"};
    const auto box = [&](Box b) { return s.boxText(b); };
    g.current = {
        g.hasStored ? QStringLiteral("core data graph I") : QString(),
        s.userDefined() ? own : s.shapes().currentText(),
        s.userDefined() ? own : s.sizes().currentText(),
        s.grades().currentText(),
        QString::fromUtf8(temperatures[static_cast<int>(s.temperature())]),
        box(Box::Leff) + QStringLiteral(" mm"),
        box(Box::Aeff) + QStringLiteral(" mm\u00B2"),
        box(Box::Amin) + QStringLiteral(" mm\u00B2"),
        box(Box::Lleg) + QStringLiteral(" mm"),
        box(Box::Mui),
        box(Box::Mue),
        box(Box::Al) + QStringLiteral(" nH"),
        box(Box::Lg) + QStringLiteral(" \u00B5m"),
    };
    if (g.hasStored) {
        g.stored[0] = QStringLiteral("core data graph II");
        // The stored parameters fill rows 2..13; row 1 holds its title.
        for (std::size_t k = 0; k < 12; ++k)
            g.stored[k + 1] = s.storedParameters().values[k];
    }
    for (int c = 0; c < kDataColumns; ++c)
        g.headers[static_cast<std::size_t>(c)] = header(c, g.hasStored);
    g.curves = s.design().curves;
    if (g.hasStored)
        g.storedCurve = s.storedCurve();
    return g;
}

bool GraphSheet::value(int row, int column, double& out) const {
    const int k = row - kHeaderRow;
    // Rows 1018 and 1019 get the number format from the writer but fall outside 1..1002 here, so
    // they stay blank.
    if (k < 1 || k > kLoopPoints || column < 0 || column >= kDataColumns)
        return false;
    const bool second = column % 4 >= 2;
    if (second && !hasStored)
        return false;
    const bool isY = column % 2 == 1;
    const auto u = static_cast<std::size_t>(k);
    const int pair = column / 4;
    if (pair == 0) {
        const LoopArray& a = second ? (isY ? storedCurve.loopB : storedCurve.loopH)
                                    : (isY ? curves.loopB : curves.loopH);
        out = a[u];
        return true;
    }
    // Curve columns stop at point 248, which is row 263, while the loop columns run to row 1017.
    if (k > kExportedCurvePoints)
        return false;
    const CurveArray* a = nullptr;
    switch (pair) {
    case 1:
        a = second ? (isY ? &storedCurve.curveMu : &storedCurve.curveH)
                   : (isY ? &curves.curveMu : &curves.curveH);
        break;
    case 2:
        a = second ? (isY ? &storedCurve.curveAL : &storedCurve.curveNI)
                   : (isY ? &curves.curveAL : &curves.curveNI);
        break;
    // Pair 3 reuses the ampere-turns as its X, as pair 2 does.
    default:
        a = second ? (isY ? &storedCurve.curveI2L : &storedCurve.curveNI)
                   : (isY ? &curves.curveI2L : &curves.curveNI);
    }
    out = (*a)[u];
    return true;
}

QString shownEntry(const QString& entry) {
    return entry.startsWith(QLatin1Char('\'')) ? entry.mid(1) : entry;
}

bool entryNumber(const QString& entry, double& out) {
    // Blank or apostrophe entries are texts; a value that parses but is not finite is also kept as
    // text.
    if (entry.startsWith(QLatin1Char('\'')) || entry.trimmed().isEmpty())
        return false;
    bool ok = false;
    const double v = entry.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

SheetChart sheetChart(int tab) {
    SheetChart c;
    c.title = tabCaption(tab);
    c.xTitle = xAxisTitle(tab).trimmed();
    c.yTitle = yAxisTitle(tab);
    c.xColumn = 4 * tab;
    // The loop chart spans all 1002 loop rows; the others end at row 15 + 248 = 263, the last
    // exported curve point.
    c.lastRow = tab == 0 ? kLastDataRow : kHeaderRow + kExportedCurvePoints;
    return c;
}

} // namespace kelmora::power_inductor
