// Guards the files the power loss window writes and the numbers its Draw
// cannot compute: a file saved in any state the window can be in (before the
// first Draw, after Reset, after a cancelled custom Draw, a full picture, a
// new picture after the question, capped curves, a mirrored wave, the
// bounds of the checks) opens again with the same graphs and saves the same
// bytes; and a typed custom wave whose summed losses are not finite is a
// numeric error that changes no graph.
#include "power_loss_model_fixture.h"
#include "qstring_printer.h"
#include "tools/power_loss/pv_log_record.h"

#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

namespace kelmora::power_loss {
namespace {

// 0 -> -200 -> 0 mT over 10 µs: the mirror of the triangle, mean -100 mT.
void typeMirror(WaveEntryModel& e) {
    type(e, WaveBox::period(), "10");
    type(e, WaveBox::flux(0), "0");
    type(e, WaveBox::time(0), ".5");
    type(e, WaveBox::flux(1), "-200");
    type(e, WaveBox::time(1), "1");
    type(e, WaveBox::flux(2), "0");
}

// A flat wave at the limit of P1 whose mean, out of its sums, comes to
// 400.00000000000006 mT.
void typeFlatAtTheLimit(WaveEntryModel& e) {
    type(e, WaveBox::period(), "79.7");
    type(e, WaveBox::flux(0), "400");
    const char* times[] = {".36", ".79", ".91", "1"};
    for (int i = 0; i < 4; ++i) {
        type(e, WaveBox::time(i), times[i]);
        type(e, WaveBox::flux(i + 1), "400");
    }
}

TEST_F(PowerLossModelTest, EveryFileTheWindowWritesOpensAgain) {
    const auto five = [this] {
        sine("P1", "400", "100", "0");
        sine("P1", "25", "0.5", "-400");
        sine("HK41", "2000", "190", "100");
        sine("OV", "100", "100", "0");
        custom("P1", typeTriangle);
    };
    const std::pair<const char*, std::function<void()>> states[] = {
        {"before the first Draw", [] {}},
        {"after Reset",
         [this] {
             sine("P1", "400", "100", "0");
             custom("HK41", typeTriangle);
             model.reset();
         }},
        {"after a cancelled custom Draw",
         [this] {
             sine("P1", "400", "100", "0");
             custom("P1", [](WaveEntryModel& e) {
                 type(e, WaveBox::period(), "10");
                 e.cancel();
             });
         }},
        {"a full picture", five},
        {"a new picture after the question",
         [&] {
             five();
             sine("P1", "500", "1", "399");
         }},
        {"a mirrored wave and a wave at the limit",
         [this] {
             custom("P1", typeMirror);
             custom("P1", typeFlatAtTheLimit);
         }},
    };
    for (const auto& [what, reach] : states) {
        open({});
        reach();
        ASSERT_FALSE(model.waveEntryOpen()) << what;
        services.messages.clear();
        const LossGraphSet drawn = model.graphs();
        const QByteArray saved = *model.PVSave(kHeader);
        model.reset();
        ASSERT_TRUE(model.PVLoad(codec::RecordReader(saved, kPVLogRecordLength))) << what;
        EXPECT_EQ(model.graphs(), drawn) << what;
        EXPECT_EQ(*model.PVSave(kHeader), saved) << what;
        EXPECT_TRUE(messages().isEmpty()) << what;
    }
}

// P1 over 0.001 µs, 0 -> -2e156 -> 0 mT: four ramps of 0.00025 µs (band 3,
// Cm 8, x 1, y 2) and 1e156 mT swing give CT * 8 * 1e306 / 1000 * 2/pi^2,
// about 1.6e303 each, finite; their sum over a period of 1e-9 s is not.
TEST_F(PowerLossModelTest, ATypedWaveWhoseLossesAreNotFiniteIsANumericError) {
    sine("P1", "400", "100", "0");
    // The custom Draw labels its slot before the entry opens, as a cancelled one does.
    LossGraphSet before = model.graphs();
    before.graphs[1].waveLabel = FixedLabel(kCustomWaveLabel);
    services.messages.clear();
    EXPECT_THROW(custom("P1",
                        [](WaveEntryModel& e) {
                            type(e, WaveBox::period(), "0.001");
                            type(e, WaveBox::flux(0), "0");
                            type(e, WaveBox::time(0), ".5");
                            type(e, WaveBox::flux(1), "-2e156");
                            type(e, WaveBox::time(1), "1");
                            type(e, WaveBox::flux(2), "0");
                        }),
                 NumericError);
    EXPECT_EQ(messages(), QStringList{kComplete});
    EXPECT_EQ(model.graphs(), before);
    EXPECT_FALSE(model.waveEntryOpen());
    EXPECT_DOUBLE_EQ(model.wave().flux[1], -2e156);
}

} // namespace
} // namespace kelmora::power_loss
