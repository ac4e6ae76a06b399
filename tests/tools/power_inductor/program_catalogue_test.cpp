// Guards the tool over the catalogue the program ships: every size of every
// listed family, at every temperature and with every grade it lists, gives
// finite curves (no "Calculation error"), and the load itself
// shows no message.
#include "built_catalogue.h"
#include "common/platform/guard.h"
#include "recording_services.h"
#include "tools/power_inductor/power_inductor_state.h"

#include <gtest/gtest.h>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace program_catalogue_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

TEST(ProgramCatalogue, EveryCoreGradeAndTemperatureGivesCurves) {
    catalogue::installShared(kelmora::test::builtCatalogue());
    kelmora::test::ScopedRecordingServices services;
    PowerInductorState state;
    state.load();
    EXPECT_TRUE(services.messages.shown.empty())
        << services.messages.texts().join(" | ").toStdString();
    EXPECT_FALSE(state.shapes().items.contains(QStringLiteral("Ring")));
    EXPECT_GE(state.shapes().items.size(), 20);
    int curves = 0;
    for (int shape = 0; shape < state.shapes().items.size(); ++shape) {
        state.clickShape(shape);
        for (int size = 0; size < state.sizes().items.size(); ++size) {
            state.clickSize(size);
            for (Temperature t : {Temperature::C25, Temperature::C100, Temperature::C140}) {
                state.chooseTemperature(t);
                for (int grade = 0; grade < state.grades().items.size(); ++grade) {
                    state.clickGrade(grade);
                    ASSERT_TRUE(state.design().hasCurve)
                        << state.shapes().currentText().toStdString() << " "
                        << state.sizes().currentText().toStdString() << " "
                        << state.bhKey().toStdString();
                    ++curves;
                }
            }
        }
    }
    EXPECT_FALSE(services.messages.texts().contains(platform::kCalculationError));
    EXPECT_GT(curves, 500);
    catalogue::installShared(nullptr);
}

} // namespace program_catalogue_test
