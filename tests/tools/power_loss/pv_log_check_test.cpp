// Guards the check between an opened entry file and the picture at its
// edges: graphs at the bounds Draw accepts (the frequency range's ends, DC at
// minus the saturation, AC + DC at it, a custom mean at the limit up to the
// rounding of its sums, 0 or negative, any leftover in the slots beyond the
// count) are shown, and those just beyond a bound are refused.
#include "qstring_printer.h"
#include "tools/power_loss/pv_log_check.h"

#include "common/codec/entry_file_error.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelmora::power_loss {
namespace {

// P1 of the fixture: 25 to 500 kHz, 0.4 T; bands from 25, 100 and 300 kHz.
models::LossFit p1() {
    models::LossFit fit;
    fit.bands[0].startHz = 25000;
    fit.bands[1].startHz = 100000;
    fit.bands[2].startHz = 300000;
    fit.freqMaxHz = 500000;
    fit.bsatLimitT = 0.4;
    return fit;
}

std::optional<models::LossFit> listed(const QString& label) {
    if (ShownLabel(label) == QStringLiteral("P1"))
        return p1();
    return std::nullopt;
}

// A sine graph (P1, 100 kHz, 100/0 mT) and a custom one (P1, mean 100 mT).
LossGraphSet picture() {
    LossGraphSet s;
    s.graphCount = 2;
    s.graphs[0] = {FixedLabel(kSineWaveLabel), FixedLabel("P1"), 100, 0, 100, 0};
    s.graphs[1] = {FixedLabel(kCustomWaveLabel), FixedLabel("P1"), 100, 100, 100, -1};
    return s;
}

struct Case {
    const char* what;
    std::function<void(LossGraphSet&)> change;
    bool shown;
};

TEST(CheckPVLogGraphs, BoundsDrawAcceptsAndJustBeyond) {
    const auto sine = [](double f, double ac, double dc) {
        return [=](LossGraphSet& s) {
            s.graphs[0].freqKHz = f;
            s.graphs[0].acFlux = ac;
            s.graphs[0].dcFlux = dc;
        };
    };
    const auto mean = [](double m) { return [=](LossGraphSet& s) { s.graphs[1].dcFlux = m; }; };
    const Case cases[] = {
        {"as drawn", [](LossGraphSet&) {}, true},
        {"lowest frequency", sine(25, 100, 0), true},
        {"highest frequency", sine(500, 100, 0), true},
        {"below the lowest", sine(24.9999999, 100, 0), false},
        {"above the highest", sine(500.0000001, 100, 0), false},
        {"DC at minus the saturation", sine(100, 0.001, -400), true},
        {"DC below it", sine(100, 0.001, -400.0000001), false},
        {"AC + DC at the saturation", sine(100, 150, 250), true},
        {"AC + DC above it", sine(100, 150.0000001, 250), false},
        {"AC barely above 0", sine(100, 1e-300, 0), true},
        {"mean 0", mean(0), true},
        {"mean at the floor", mean(0.001), true},
        {"mean below the floor", mean(0.000999), false},
        {"negative mean below the floor", mean(-0.000999), false},
        {"negative mean of any size", mean(-1e300), true},
        {"mean at the limit as its sums round", mean(400 * (1 + 5e-10)), true},
        {"mean above the limit", mean(400 * (1 + 2e-9)), false},
        {"five graphs",
         [](LossGraphSet& s) {
             s.graphCount = 5;
             for (int i = 2; i < 5; ++i)
                 s.graphs[static_cast<std::size_t>(i)] = s.graphs[0];
         },
         true},
        {"six graphs",
         [](LossGraphSet& s) {
             s.graphCount = 6;
             for (int i = 2; i < 6; ++i)
                 s.graphs[static_cast<std::size_t>(i)] = s.graphs[0];
         },
         false},
        {"leftovers beyond the count",
         [](LossGraphSet& s) {
             s.graphs[2] = {FixedLabel(kCustomWaveLabel), {}, -7, 1e300, 0, 0};
             s.graphs[3] = {FixedLabel(kSineWaveLabel), FixedLabel("gone"), 0, 0, 0, -1};
             s.graphs[4] = {FixedLabel(kSineWaveLabel), FixedLabel(""), 0, 0, 0, 0};
         },
         true},
        {"a custom graph keeps the frequency of the sine before it",
         [](LossGraphSet& s) {
             s.graphs[1].freqKHz = 1e9;
             s.graphs[1].acFlux = -3;
         },
         true},
        {"a wave label in zero bytes' place",
         [](LossGraphSet& s) {
             s.graphs[0].waveLabel = QStringLiteral("sin. wave") + QString(6, QChar(0));
         },
         true},
        {"a leftover label no Draw writes",
         [](LossGraphSet& s) { s.graphs[5].waveLabel = FixedLabel("sine"); }, false},
        {"a leftover flag", [](LossGraphSet& s) { s.graphs[5].isCustom = 1; }, false},
    };
    for (const Case& c : cases) {
        LossGraphSet s = picture();
        c.change(s);
        if (c.shown)
            EXPECT_NO_THROW(CheckPVLogGraphs(s, listed)) << c.what;
        else
            EXPECT_THROW(CheckPVLogGraphs(s, listed), codec::EntryFileError) << c.what;
    }
}

} // namespace
} // namespace kelmora::power_loss
