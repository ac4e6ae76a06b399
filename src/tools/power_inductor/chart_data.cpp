/*
 * Holds the fixed captions and axis titles of the four tabs, picks the arrays each tab draws from
 * the current and stored curves, and formats a selected point; storeCurves makes the copy that
 * chartTable later reads as the stored series.
 */
#include "tools/power_inductor/chart_data.h"

#include "common/numbers/format_mask.h"

namespace kelmora::power_inductor {

namespace {

// One tab's texts; xPlace tells the chart where the X title stands.
struct TabText {
    const char* caption;
    const char* xTitle;
    TitlePlace xPlace;
    const char* yTitle;
};

// The loop chart's X title stands at the right end of its axis, under the
// positive field strengths (its 67 leading blanks pushed it there where the
// title was laid out as plain text); the others are centred.
const TabText kTabs[kTabCount] = {
    {"B = f (H)", "                                                                   H[A/m]",
     TitlePlace::RightEnd, "B [mT]"},
    {"\u00B5(incr) = f (H)", "H     [A/m]", TitlePlace::Centre, "\u00B5 (incr)"},
    {"AL = f (NI)", "NI     [A]", TitlePlace::Centre, "AL [nH]"},
    {"I\u00B2L = f (NI)", "NI     [A]", TitlePlace::Centre, "I\u00B2L [10* J]"},
};

// A tab outside 0..3 reads tab 0's texts instead of indexing past the table.
const TabText& tabText(int tab) {
    return kTabs[tab >= 0 && tab < kTabCount ? tab : 0];
}

// Index 0 is skipped, so arrays of N entries give N - 1 points, pairing x[i] with y[i].
template <std::size_t N>
std::vector<ChartPoint> points(const std::array<double, N>& x, const std::array<double, N>& y) {
    std::vector<ChartPoint> out;
    out.reserve(N - 1);
    for (std::size_t i = 1; i < N; ++i)
        out.push_back({x[i], y[i]});
    return out;
}

} // namespace

QString tabCaption(int tab) {
    return QString::fromUtf8(tabText(tab).caption);
}

QString xAxisTitle(int tab) {
    return QString::fromUtf8(tabText(tab).xTitle);
}

TitlePlace xAxisTitlePlace(int tab) {
    return tabText(tab).xPlace;
}

QString yAxisTitle(int tab) {
    return QString::fromUtf8(tabText(tab).yTitle);
}

// Sets stored so that chartTable draws the copy; the NI array is shared by the AL and I²L tabs.
StoredCurve storeCurves(const GappedCurves& curves) {
    StoredCurve s;
    s.stored = true;
    s.loopH = curves.loopH;
    s.loopB = curves.loopB;
    s.curveH = curves.curveH;
    s.curveNI = curves.curveNI;
    s.curveMu = curves.curveMu;
    s.curveAL = curves.curveAL;
    s.curveI2L = curves.curveI2L;
    return s;
}

ChartTable chartTable(int tab, const GappedCurves* curves, const StoredCurve& stored) {
    ChartTable table;
    // An unflagged StoredCurve is treated as absent, so its default arrays are never drawn.
    const StoredCurve* s = stored.stored ? &stored : nullptr;
    // A tab number outside the enum matches no case and leaves both series empty.
    switch (static_cast<Tab>(tab)) {
    case Tab::Loop:
        // With no current curve the current series stays empty, while the stored one can still be
        // drawn.
        if (curves)
            table.current = points(curves->loopH, curves->loopB);
        if (s)
            table.stored = points(s->loopH, s->loopB);
        break;
    case Tab::Permeability:
        if (curves)
            table.current = points(curves->curveH, curves->curveMu);
        if (s)
            table.stored = points(s->curveH, s->curveMu);
        break;
    case Tab::InductanceFactor:
        if (curves)
            table.current = points(curves->curveNI, curves->curveAL);
        if (s)
            table.stored = points(s->curveNI, s->curveAL);
        break;
    case Tab::EnergyFigure:
        if (curves)
            table.current = points(curves->curveNI, curves->curveI2L);
        if (s)
            table.stored = points(s->curveNI, s->curveI2L);
        break;
    }
    return table;
}

QString selectedPointText(double x, double y) {
    return QStringLiteral("Selected point: [%1,%2]")
        .arg(QString::fromStdString(Format(x, "#.##")), QString::fromStdString(Format(y, "#.##")));
}

} // namespace kelmora::power_inductor
