/*
 * Chart and store actions of PowerInductorState. ShowGraph rebuilds one tab's table from the
 * current curves, if there are any, and from the stored curve, and it counts each refill in
 * fills_. Store takes a snapshot of the parameters and curves of the design, and Clear empties
 * both. Both then redraw the current tab. Selecting a point keeps a text for each tab.
 */
#include "tools/power_inductor/power_inductor_state.h"

#include "common/numbers/format_mask.h"
#include "common/platform/services.h"

#include <cmath>

namespace kelmora::power_inductor {

namespace {

QString formatted(double x, const char* mask) {
    return QString::fromStdString(Format(x, mask));
}

} // namespace

QString storedCaption(int k) {
    static const char* const captions[12] = {"shape: ",
                                             "size: ",
                                             "material grade: ",
                                             "temperature: ",
                                             "effective length: ",
                                             "effective area: ",
                                             "minimum area: ",
                                             "window heigth: ",
                                             "initial permeability: ",
                                             "eff. permeability: ",
                                             "inductance factor: ",
                                             "Gap Length: "};
    // An index outside 0 to 11 gives an empty caption.
    return k >= 0 && k < 12 ? QString::fromLatin1(captions[k]) : QString();
}

QString nothingToStoreMessage() {
    return QStringLiteral("There is no graph to store !!");
}

void PowerInductorState::ShowGraph(int tab) {
    // A tab out of range leaves currentTab_ and every table untouched.
    if (tab < 0 || tab >= kTabCount)
        return;
    currentTab_ = tab;
    const auto t = static_cast<std::size_t>(tab);
    // Without a curve a null pointer is passed, so the table is built from the stored curve alone.
    charts_[t] = chartTable(tab, design_.hasCurve ? &design_.curves : nullptr, stored_);
    ++fills_[t];
}

void PowerInductorState::clickTab(int tab) {
    ShowGraph(tab);
}

void PowerInductorState::clickStore() {
    // With nothing to store, the stored curve and parameters stay as they were.
    if (!design_.hasCurve) {
        platform::showMessage(nothingToStoreMessage(), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
        return;
    }
    // The parameters and the curves are both taken from the same design_, so the stored block
    // describes the stored curve.
    ShowStoredParameters();
    stored_ = storeCurves(design_.curves);
    ShowGraph(currentTab_);
}

void PowerInductorState::clickClear() {
    ClearStoredParameters();
    stored_ = StoredCurve{};
    ShowGraph(currentTab_);
}

void PowerInductorState::selectPoint(int tab, int series, int point) {
    // Only series 0 and 1 exist, for example the current and the stored curve.
    if (tab < 0 || tab >= kTabCount || series < 0 || series > 1)
        return;
    // The index refers to the table as it was last filled.
    const std::vector<ChartPoint>& points = chart(tab).series(series);
    if (point < 0 || point >= static_cast<int>(points.size()))
        return;
    const ChartPoint p = points[static_cast<std::size_t>(point)];
    pointTexts_[static_cast<std::size_t>(tab)] = selectedPointText(p.x, p.y);
    // The energy figure tab is not redrawn. Other tabs redraw currentTab_, which is not
    // necessarily `tab`.
    if (static_cast<Tab>(tab) != Tab::EnergyFigure)
        ShowGraph(currentTab_);
}

void PowerInductorState::blankPoint(int tab) {
    if (tab >= 0 && tab < kTabCount)
        pointTexts_[static_cast<std::size_t>(tab)].clear();
}

void PowerInductorState::ShowStoredParameters() {
    const Design& d = design_;
    const QString own = QStringLiteral("Userdefined");
    const char* const temperatures[] = {"25 \u00B0C.", "100 \u00B0C.", "140 \u00B0C."};
    const QString mm = QStringLiteral(" mm");
    const QString mm2 = QStringLiteral(" mm\u00B2");
    // These scale SI values to display units. For example, an effLength of 0.0254 m gives 25.40
    // mm, and an indFactor of 2.5e-7 H gives 250.0 nH.
    const double k3 = std::pow(10.0, 3), k6 = std::pow(10.0, 6), k9 = std::pow(10.0, 9);
    // A user-defined core shows "Userdefined" for both shape and size. The grade drops the first
    // four characters of bhKey_.
    const QString values[12] = {
        userDefined() ? own : shapes_.currentText(),
        userDefined() ? own : sizes_.currentText(),
        bhKey_.mid(4),
        QString::fromUtf8(temperatures[static_cast<int>(temperature_)]),
        formatted(k3 * d.dims.effLength, "###0.00") + mm,
        formatted(k6 * d.dims.effArea, "###0.00") + mm2,
        formatted(k6 * d.dims.minArea, "###0.00") + mm2,
        formatted(k3 * d.dims.legLength, "###0.00") + mm,
        formatted(d.initialPerm, "####0"),
        formatted(d.effPerm, "####0"),
        formatted(k9 * d.indFactor, "####0.0") + QStringLiteral(" nH"),
        formatted(k6 * d.gapLength, "####0.0") + QStringLiteral(" \u00B5m"),
    };
    // Each of the 12 slots gets its caption and its value together.
    for (std::size_t k = 0; k < 12; ++k) {
        parameters_.captions[k] = storedCaption(static_cast<int>(k));
        parameters_.values[k] = values[k];
    }
}

void PowerInductorState::ClearStoredParameters() {
    parameters_ = StoredParameters{};
}

} // namespace kelmora::power_inductor
