// The seven input boxes of the power inductor window: a typed value is held
// against its box's limits, the values that follow from it are calculated
// again, and the gap, the curves and the chart follow.
#include "tools/power_inductor/box_limits.h"
#include "tools/power_inductor/limit_messages.h"
#include "tools/power_inductor/power_inductor_state.h"

#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace kelmora::power_inductor {

namespace {

void requireFinite(double x) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
}

/// Asks limit question `id`: true for OK (take the limit).
bool ask(int id) {
    const platform::Buttons buttons =
        limitMessageHasCancel(id) ? platform::Buttons::OkCancel : platform::Buttons::Ok;
    return platform::showMessage(limitMessage(id), buttons, platform::Icon::Exclamation) ==
           platform::Answer::Ok;
}

float& dimension(CoreDimensions& c, Box box) {
    switch (box) {
    case Box::Aeff:
        return c.effArea;
    case Box::Amin:
        return c.minArea;
    case Box::Lleg:
        return c.legLength;
    default:
        break;
    }
    return c.effLength;
}

int lowLimitMessage(Box box) {
    switch (box) {
    case Box::Aeff:
        return 4;
    case Box::Amin:
        return 8;
    case Box::Lleg:
        return 11;
    default:
        break;
    }
    return 1;
}

/// The question of a dimension whose held µe (or held AL) exceeds its maximum.
int heldValueMessage(Box box, bool permeabilityHeld) {
    switch (box) {
    case Box::Aeff:
        return permeabilityHeld ? 5 : 6;
    case Box::Amin:
        return permeabilityHeld ? 9 : 10;
    default:
        break;
    }
    return permeabilityHeld ? 2 : 3;
}

/// The value nearest `estimate` for which `fits` holds, as its box shows it (to
/// 0.01 mm or mm²), so that leaving the box again reads the same value and raises
/// no question. Without such a value near the estimate, a bisection between the
/// typed value (which does not fit) and the previous one (which does) finds it.
std::optional<float> settle(Box box, double estimate, double typed, double previous,
                            const std::function<bool(float)>& fits) {
    const double step = 0.01 * boxScale(box);
    const auto shown = [&](double x) -> std::optional<float> {
        if (!std::isfinite(x) || x <= 0)
            return std::nullopt;
        const double r = readBox(box, boxText(box, x)).value;
        for (const double c : {r, r + step, r - step})
            if (c > 0 && fits(static_cast<float>(c)))
                return static_cast<float>(c);
        return std::nullopt;
    };
    if (const auto v = shown(estimate))
        return v;
    if (!fits(static_cast<float>(previous)) || fits(static_cast<float>(typed)))
        return std::nullopt;
    double bad = typed, good = previous;
    for (int i = 0; i < 200 && bad != good; ++i) {
        const double mid = 0.5 * (bad + good);
        if (mid == bad || mid == good)
            break;
        (fits(static_cast<float>(mid)) ? good : bad) = mid;
    }
    if (const auto v = shown(good))
        return v;
    return static_cast<float>(good);
}

} // namespace

void PowerInductorState::leaveBox(Box box) {
    if (box == Box::Mui || !boxEnabled(box)) {
        // A box disabled before its typing was checked takes none of it.
        if (typed_ == box) {
            typed_.reset();
            setBox(box, designValue(design_, box));
        }
        return;
    }
    typed_.reset();
    const Snapshot before{design_, texts_};
    const double previous = designValue(design_, box);
    const BoxReading reading = readBox(box, texts_[index(box)]);
    if (reading.refused) {
        platform::showMessage(reading.message, platform::Buttons::Ok, platform::Icon::Exclamation);
        setBox(box, previous);
        return;
    }
    const bool done = platform::guardedCalculation([&] {
        // A number too large for the value's 32-bit real overflows as it is stored.
        requireFinite(heldValue(box, reading.value));
        switch (box) {
        case Box::Leff:
        case Box::Aeff:
        case Box::Amin:
            checkDimension(box, reading.value, before);
            recalculate(true);
            break;
        case Box::Lleg:
            checkLegLength(reading.value, previous);
            recalculate(true);
            break;
        case Box::Mue:
            checkPermeability(reading.value, previous);
            recalculate(true);
            break;
        case Box::Al:
            checkInductanceFactor(reading.value, before);
            recalculate(true);
            break;
        case Box::Lg:
            // The typed gap is the design's: it is not solved again.
            checkGap(reading.value, previous);
            recalculate(false);
            break;
        case Box::Mui:
            break;
        }
    });
    if (!done) {
        design_ = before.design;
        texts_ = before.texts;
        setBox(box, previous);
    }
}

void PowerInductorState::updateMaxima() {
    Design& d = design_;
    d.effPermMax = static_cast<float>(PermeabilityOfGap(minGap(), d.initialPerm, d.dims));
    requireFinite(d.effPermMax);
    d.indFactorMax = ALFromPermeability(d.effPermMax, d.dims);
    requireFinite(d.indFactorMax);
}

void PowerInductorState::checkDimension(Box box, double typed, const Snapshot& before) {
    const double previous = designValue(before.design, box);
    double v = typed;
    if (box == Box::Amin && aboveLimit(v, design_.dims.effArea)) {
        ask(7);
        v = design_.dims.effArea;
        setBox(box, v);
    }
    if (belowLimit(v, lowLimit(box))) {
        v = ask(lowLimitMessage(box)) ? lowLimit(box) : previous;
        setBox(box, v);
    }
    setDesignValue(design_, box, v);
    heldValueCheck(box, before);
}

void PowerInductorState::heldValueCheck(Box box, const Snapshot& before) {
    Design& d = design_;
    updateMaxima();
    const int question = heldValueMessage(box, fixPermeability_);
    if (fixPermeability_) {
        d.indFactor = ALFromPermeability(d.effPerm, d.dims);
        requireFinite(d.indFactor);
        if (d.indFactor > d.indFactorMax &&
            !(ask(question) && limitDimension(box, designValue(before.design, box)))) {
            cancelDimension(box, before);
            return;
        }
        setBox(Box::Al, d.indFactor);
        return;
    }
    d.effPerm = PermeabilityFromAL(d.indFactor, d.dims);
    requireFinite(d.effPerm);
    if (d.effPerm > d.effPermMax) {
        if (!ask(question)) {
            cancelDimension(box, before);
            return;
        }
        if (!limitDimension(box, designValue(before.design, box))) {
            // No dimension lets the held AL be reached: AL goes to its maximum instead.
            d.effPerm = d.effPermMax;
            d.indFactor = d.indFactorMax;
            setBox(Box::Al, d.indFactor);
        }
    }
    setBox(Box::Mue, d.effPerm);
}

bool PowerInductorState::limitDimension(Box box, double previous) {
    Design& d = design_;
    const double typed = designValue(d, box);
    const float g = minGap();
    const float mui = d.initialPerm;
    const double F = FringeFactor(g, d.dims);
    const CoreDimensions typedDims = d.dims;
    const auto with = [&](float v) {
        CoreDimensions c = typedDims;
        dimension(c, box) = v;
        return c;
    };
    // The value must pass the box's own limits too, so that leaving it again asks nothing.
    const auto ownLimits = [&](float v) { return dimensionPasses(box, v, typedDims.effArea); };
    const auto maximum = [&](const CoreDimensions& c) {
        return static_cast<float>(PermeabilityOfGap(g, mui, c));
    };
    double estimate = std::numeric_limits<double>::quiet_NaN();
    std::function<bool(float)> fits;
    if (fixPermeability_) {
        // PermeabilityOfGap inverted at the minimum gap for the held µe; the
        // products and the difference as 32-bit reals, the quotient in 64 bits.
        const float mue = d.effPerm;
        const float difference = mui - mue;
        const CoreDimensions& c = typedDims;
        switch (box) {
        case Box::Leff: {
            const float p = mue * mui * c.effArea * g;
            estimate = p / (static_cast<double>(c.minArea) * F * difference);
            break;
        }
        case Box::Aeff: {
            const float p = mui * mue * g;
            estimate = static_cast<double>(c.effLength) * c.minArea * F * difference / p;
            break;
        }
        default: {
            const float p = mui * mue * g * c.effArea;
            estimate = p / (static_cast<double>(c.effLength) * F * difference);
        }
        }
        fits = [&, mue](float v) {
            const CoreDimensions c2 = with(v);
            return ownLimits(v) &&
                   ALFromPermeability(mue, c2) <= ALFromPermeability(maximum(c2), c2);
        };
    } else {
        // The held AL needs µe = AL·le/(Ae·µ0); the dimension where that is the
        // maximum at the minimum gap. F does not depend on le or Amin; for Ae it
        // does, and the bisection finds it.
        const double al = d.indFactor;
        const CoreDimensions& c = typedDims;
        if (box == Box::Leff) {
            const double a = al / (static_cast<double>(c.effArea) * kMu0);
            estimate = mui * (1 / a - static_cast<double>(c.effArea) * g / (F * c.minArea));
        } else if (box == Box::Amin) {
            const double mue = PermeabilityFromAL(d.indFactor, c);
            estimate = mui * mue * g * static_cast<double>(c.effArea) /
                       (static_cast<double>(c.effLength) * F * (mui - mue));
        }
        const float held = d.indFactor;
        fits = [&, held](float v) {
            const CoreDimensions c2 = with(v);
            return ownLimits(v) && PermeabilityFromAL(held, c2) <= maximum(c2);
        };
    }
    const std::optional<float> v = settle(box, estimate, typed, previous, fits);
    if (!v)
        return false;
    dimension(d.dims, box) = *v;
    updateMaxima();
    if (fixPermeability_)
        d.indFactor = ALFromPermeability(d.effPerm, d.dims);
    else
        d.effPerm = PermeabilityFromAL(d.indFactor, d.dims);
    setBox(box, *v);
    return true;
}

void PowerInductorState::cancelDimension(Box box, const Snapshot& before) {
    const Design& b = before.design;
    design_.dims = b.dims;
    design_.effPermMax = b.effPermMax;
    design_.indFactorMax = b.indFactorMax;
    design_.indFactor = b.indFactor;
    design_.effPerm = b.effPerm;
    texts_[index(Box::Al)] = before.texts[index(Box::Al)];
    texts_[index(Box::Mue)] = before.texts[index(Box::Mue)];
    setBox(box, designValue(b, box));
}

void PowerInductorState::checkLegLength(double typed, double previous) {
    double v = typed;
    if (belowLimit(v, lowLimit(Box::Lleg))) {
        v = ask(lowLimitMessage(Box::Lleg)) ? lowLimit(Box::Lleg) : previous;
        setBox(Box::Lleg, v);
    }
    Design& d = design_;
    d.dims.legLength = static_cast<float>(v);
    // The fringing at the minimum gap depends on the leg length: a shorter leg
    // lowers the maximum µe, and a µe above it would need a gap below the minimum.
    updateMaxima();
    if (d.effPerm > d.effPermMax) {
        platform::showMessage(permeabilityMaximumMessage(), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
        d.effPerm = d.effPermMax;
        d.indFactor = d.indFactorMax;
        setBox(Box::Mue, d.effPerm);
        setBox(Box::Al, d.indFactor);
    }
}

void PowerInductorState::checkPermeability(double typed, double previous) {
    Design& d = design_;
    double v = typed;
    bool rewrite = false;
    if (belowLimit(v, 5.0f)) {
        v = ask(12) ? 5.0 : previous;
        rewrite = true;
    }
    if (aboveLimit(v, static_cast<float>(RoundTo(d.effPermMax, 0)))) {
        v = ask(13) ? static_cast<double>(d.effPermMax) : previous;
        rewrite = true;
    }
    const float used = permeabilityUsed(v, d.effPermMax);
    rewrite = rewrite || used != static_cast<float>(v);
    d.effPerm = used;
    if (rewrite)
        setBox(Box::Mue, d.effPerm);
    d.indFactor = ALFromPermeability(d.effPerm, d.dims);
    requireFinite(d.indFactor);
    setBox(Box::Al, d.indFactor);
}

void PowerInductorState::checkInductanceFactor(double typed, const Snapshot& before) {
    Design& d = design_;
    d.indFactor = static_cast<float>(typed);
    d.effPerm = PermeabilityFromAL(d.indFactor, d.dims);
    requireFinite(d.effPerm);
    if (!aboveLimit(typed, 0.0f) || d.effPerm > d.effPermMax) {
        if (ask(14)) {
            d.effPerm = d.effPermMax;
            setBox(Box::Mue, d.effPerm);
            d.indFactor = ALFromPermeability(d.effPerm, d.dims);
        } else {
            d.indFactor = before.design.indFactor;
            d.effPerm = before.design.effPerm;
        }
        setBox(Box::Al, d.indFactor);
        return;
    }
    setBox(Box::Mue, d.effPerm);
}

void PowerInductorState::checkGap(double typed, double previous) {
    Design& d = design_;
    double v = typed;
    if (belowLimit(v, minGap())) {
        v = ask(15) ? static_cast<double>(minGap()) : previous;
        setBox(Box::Lg, v);
    }
    if (aboveLimit(v, d.dims.legLength)) {
        v = ask(16) ? static_cast<double>(d.dims.legLength) : previous;
        setBox(Box::Lg, v);
    }
    // The gap is used as typed: a typed 6.3 µm, whose 64-bit value lies just
    // below the 32-bit minimum, passes and stays 6.3 µm.
    d.gapLength = v;
    d.effPerm = gapPermeability(v, d.initialPerm, d.effPermMax, d.dims);
    setBox(Box::Mue, d.effPerm);
    d.indFactor = ALFromPermeability(d.effPerm, d.dims);
    requireFinite(d.indFactor);
    setBox(Box::Al, d.indFactor);
}

} // namespace kelmora::power_inductor
