// Guards the shipped BH rows as the tool draws them: the differential
// permeability and AL curves run on without a step where the model's branches
// meet (a row whose dB/dH steps at a branch border makes µ and AL jump there).
#include "built_catalogue.h"
#include "catalogue/catalogue.h"
#include "recording_services.h"
#include "tools/power_inductor/power_inductor_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace shipped_curves_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

BHRow shippedRow(const QString& key) {
    catalogue::RecordSet rows = catalogue::shared().openTable(catalogue::kBHmath);
    EXPECT_TRUE(rows.findFirst("Material", key.toStdString())) << key.toStdString();
    return readBHRow(rows);
}

// The step of a curve across the core field `border`, relative to the curve:
// the curve is carried on in a straight line from the last two points on each
// side whose central differences lie wholly on one branch, and the two lines
// are compared halfway between those points.
double stepAcross(const CurveArray& curve, double border) {
    const int left = static_cast<int>(std::floor(border)) - 1;
    const int right = static_cast<int>(std::ceil(border)) + 1;
    const double middle = 0.5 * (left + right);
    const auto at = [&curve](int i) { return curve[static_cast<std::size_t>(i)]; };
    const double fromLeft = at(left) + (at(left) - at(left - 1)) * (middle - left);
    const double fromRight = at(right) - (at(right + 1) - at(right)) * (right - middle);
    return std::abs(fromRight - fromLeft) / (0.5 * (fromLeft + fromRight));
}

// The largest step found and where.
struct Worst {
    double step = 0;
    std::string where;
    void take(double s, const std::string& at) {
        if (!(s <= step)) {
            step = s;
            where = at;
        }
    }
};

TEST(ShippedCurves, PermeabilityAndALRunOnAcrossTheBranchBorders) {
    catalogue::installShared(kelmora::test::builtCatalogue());
    kelmora::test::ScopedRecordingServices services;
    PowerInductorState state;
    state.load();
    // Every size, temperature and grade the tool offers, at µe half its maximum
    // as the load sets it. Point i of the curves holds the core fields +i and
    // -i, so the borders c7 and c14 of the ascending branch show at i = c7 and
    // i = -c14.
    Worst mu, al;
    int borders = 0;
    for (int shape = 0; shape < state.shapes().items.size(); ++shape) {
        state.clickShape(shape);
        for (int size = 0; size < state.sizes().items.size(); ++size) {
            state.clickSize(size);
            for (Temperature t : {Temperature::C25, Temperature::C100, Temperature::C140}) {
                state.chooseTemperature(t);
                for (int grade = 0; grade < state.grades().items.size(); ++grade) {
                    state.clickGrade(grade);
                    ASSERT_TRUE(state.design().hasCurve) << state.bhKey().toStdString();
                    const BHRow row = shippedRow(state.bhKey());
                    const GappedCurves& c = state.design().curves;
                    for (double border : {row.coefficient(7), -row.coefficient(14)}) {
                        ASSERT_GT(border, 2) << row.material;
                        ASSERT_LT(border, kCurvePoints - 2) << row.material;
                        const std::string where =
                            (state.sizes().currentText() + QStringLiteral(" ") + state.bhKey() +
                             QStringLiteral(" at the core field %1 A/m, NI %2 A")
                                 .arg(border)
                                 .arg(c.curveNI[static_cast<std::size_t>(border)], 0, 'f', 1))
                                .toStdString();
                        mu.take(stepAcross(c.curveMu, border), where);
                        al.take(stepAcross(c.curveAL, border), where);
                        ++borders;
                    }
                }
            }
        }
    }
    EXPECT_GT(borders, 3000);
    EXPECT_LT(mu.step, 0.01) << "µ(incr) steps at " << mu.where;
    EXPECT_LT(al.step, 0.01) << "AL steps at " << al.where;
    catalogue::installShared(nullptr);
}

} // namespace
} // namespace shipped_curves_test
