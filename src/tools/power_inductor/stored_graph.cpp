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

QString nothingToStoreMessage() {
    return QStringLiteral("There is no graph to store !!");
}

void PowerInductorState::ShowGraph(int tab) {
    if (tab < 0 || tab >= kTabCount)
        return;
    currentTab_ = tab;
    const auto t = static_cast<std::size_t>(tab);
    charts_[t] = chartTable(tab, design_.hasCurve ? &design_.curves : nullptr, stored_);
    ++fills_[t];
}

void PowerInductorState::clickTab(int tab) {
    ShowGraph(tab);
}

void PowerInductorState::clickStore() {
    if (!design_.hasCurve) {
        platform::showMessage(nothingToStoreMessage(), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
        return;
    }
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
    if (tab < 0 || tab >= kTabCount || series < 0 || series > 1)
        return;
    const std::vector<ChartPoint>& points = chart(tab).series(series);
    if (point < 0 || point >= static_cast<int>(points.size()))
        return;
    const ChartPoint p = points[static_cast<std::size_t>(point)];
    pointTexts_[static_cast<std::size_t>(tab)] = selectedPointText(p.x, p.y);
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
    const double k3 = std::pow(10.0, 3), k6 = std::pow(10.0, 6), k9 = std::pow(10.0, 9);
    const std::pair<const char*, QString> rows[12] = {
        {"shape: ", userDefined() ? own : shapes_.currentText()},
        {"size: ", userDefined() ? own : sizes_.currentText()},
        {"material grade: ", bhKey_.mid(4)},
        {"temperature: ", QString::fromUtf8(temperatures[static_cast<int>(temperature_)])},
        {"effective length: ", formatted(k3 * d.dims.effLength, "###0.00") + mm},
        {"effective area: ", formatted(k6 * d.dims.effArea, "###0.00") + mm2},
        {"minimum area: ", formatted(k6 * d.dims.minArea, "###0.00") + mm2},
        {"window heigth: ", formatted(k3 * d.dims.legLength, "###0.00") + mm},
        {"initial permeability: ", formatted(d.initialPerm, "####0")},
        {"eff. permeability: ", formatted(d.effPerm, "####0")},
        {"inductance factor: ", formatted(k9 * d.indFactor, "####0.0") + QStringLiteral(" nH")},
        {"Gap Length: ", formatted(k6 * d.gapLength, "####0.0") + QStringLiteral(" \u00B5m")},
    };
    for (std::size_t k = 0; k < 12; ++k) {
        parameters_.captions[k] = QString::fromLatin1(rows[k].first);
        parameters_.values[k] = rows[k].second;
    }
}

void PowerInductorState::ClearStoredParameters() {
    parameters_ = StoredParameters{};
}

} // namespace kelmora::power_inductor
