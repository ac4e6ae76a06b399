// The seven input boxes of the power inductor window: a typed value is held
// against its box's limits, the values that follow from it are calculated
// again, and the gap, the curves and the chart follow.
#include "tools/power_inductor/box_limits.h"
#include "tools/power_inductor/finite_values.h"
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

/// The value nearest `estimate` for which `fits` holds, on the step its box
/// shows (0.01 mm or mm²). The entry file keeps only the box's text, and Open
/// takes a typed dimension as its text reads, so the value the window limits
/// to is one its text reads back to exactly and that fits as read: the design
/// saved opens again as it was, without a question, and so does the design of
/// the shown text typed again. Without such a value near the estimate, a
/// bisection between the typed value (which does not fit) and the previous one
/// (which does) finds one, on the step where one fits beside it, else as the
/// bisection leaves it.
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
    // Another box typed in whose focus-out never came (a key sent to a window
    // that was not active, a message box that took the focus) is checked
    // first, as leaving it would: no typing is dropped unchecked, and Save
    // never writes a text that no check saw.
    if (typed_ && typed_ != box)
        commitTyping();
    // The text the box showed before it was typed in: what a Cancel puts back.
    const bool typed = typed_ == box;
    const QString untyped = typed ? untyped_ : texts_[index(box)];
    if (box == Box::Mui || !boxEnabled(box)) {
        // A box disabled before its typing was checked takes none of it.
        if (typed) {
            typed_.reset();
            texts_[index(box)] = untyped;
        }
        return;
    }
    typed_.reset();
    Snapshot before{design_, texts_};
    before.texts[index(box)] = untyped;
    const bool done = platform::guardedCalculation([&] {
        // A typed text is read as typed. A box only left holds the value the
        // design holds, which it may show rounded: leaving it does not round
        // that value away.
        double value = designValue(design_, box);
        if (typed) {
            // A number beyond a double is the numeric error as the text is read.
            const BoxReading reading = readBox(box, texts_[index(box)]);
            if (reading.refused) {
                platform::showMessage(reading.message, platform::Buttons::Ok,
                                      platform::Icon::Exclamation);
                texts_[index(box)] = untyped;
                return;
            }
            value = reading.value;
        }
        // A number too large for the value's 32-bit real overflows as it is
        // stored, unless a limit of its box takes it first: µe and AL above
        // their maxima, a minimum area above the effective area.
        if (box != Box::Mue && box != Box::Al && box != Box::Amin)
            requireFinite(heldValue(box, value));
        switch (box) {
        case Box::Leff:
        case Box::Aeff:
        case Box::Amin:
            checkDimension(box, value, before);
            break;
        case Box::Lleg:
            checkLegLength(value, before);
            break;
        case Box::Mue:
            checkPermeability(value, before);
            break;
        case Box::Al:
            checkInductanceFactor(value, before);
            break;
        case Box::Lg:
            checkGap(value, before);
            break;
        case Box::Mui:
            break;
        }
        // The chosen grade's chain found no value before (a core of no area),
        // so the design still holds the table of the grade before: the chosen
        // grade's table takes its place as soon as it has values for these
        // dimensions, and the chain goes on from the box's value, as a new
        // choice would. Otherwise the gap is solved for µe, unless it is the
        // input: a typed gap is not solved again.
        if (grades_.current >= 0 && design_.tableKey != bhKey_ && buildTableWhereItHasValues()) {
            ++calculations_;
            followTable(box == Box::Lg);
        } else {
            recalculate();
        }
    });
    if (!done) {
        design_ = before.design;
        texts_ = before.texts;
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
    double v = typed;
    if (box == Box::Amin && aboveLimit(v, design_.dims.effArea)) {
        ask(7);
        // The effective area as its box shows it, so that the box reads back the value.
        v = design_.dims.effArea;
        texts_[index(box)] = texts_[index(Box::Aeff)];
    }
    if (belowLimit(v, lowLimit(box))) {
        if (!ask(lowLimitMessage(box))) {
            cancel(before);
            return;
        }
        v = lowLimit(box);
        setBox(box, v);
    }
    setDesignValue(design_, box, v);
    heldValueCheck(box, before);
}

void PowerInductorState::heldValueCheck(Box box, const Snapshot& before) {
    Design& d = design_;
    updateMaxima();
    // With other dimensions the held µe (or AL) stays as the design holds it.
    holdOverNewDimensions(before.design.dims);
    // A held µe is held to its maximum through its AL, against the AL of µe
    // max, as the dimension is limited below; a held AL through the µe it needs.
    const Asked asked = askedPermeability(Maximum::Exact);
    // A typed dimension for which the held AL needs a µe no 32-bit real holds
    // (a long length) is the numeric error.
    requireFinite(asked.mue);
    const bool exceeds = fixPermeability_ && d.input == Box::Mue
                             ? ALFromPermeability(asked.mue, d.dims) > d.indFactorMax
                             : !asked.within;
    if (exceeds) {
        if (!ask(heldValueMessage(box, fixPermeability_))) {
            cancel(before);
            return;
        }
        if (fixPermeability_)
            d.effPerm = asked.mue;
        if (!limitDimension(box, designValue(before.design, box))) {
            if (fixPermeability_) {
                cancel(before);
                return;
            }
            // No dimension lets the held AL be reached: AL goes to its maximum instead.
            takeMaximum();
        }
    }
    followInput(false);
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

void PowerInductorState::cancel(const Snapshot& before) {
    design_ = before.design;
    texts_ = before.texts;
}

void PowerInductorState::checkLegLength(double typed, const Snapshot& before) {
    double v = typed;
    if (belowLimit(v, lowLimit(Box::Lleg))) {
        if (!ask(lowLimitMessage(Box::Lleg))) {
            cancel(before);
            return;
        }
        v = lowLimit(Box::Lleg);
        setBox(Box::Lleg, v);
    }
    Design& d = design_;
    d.dims.legLength = static_cast<float>(v);
    // The fringing at the minimum gap depends on the leg length: a shorter leg
    // lowers the maximum µe, and a µe above it would need a gap below the minimum.
    updateMaxima();
    // A typed gap is solved again for the new leg: the held value takes over.
    if (d.dims != before.design.dims && d.input == Box::Lg)
        d.input = heldBox();
    followInput(true);
}

void PowerInductorState::checkPermeability(double typed, const Snapshot& before) {
    Design& d = design_;
    double v = typed;
    if (belowLimit(v, 5.0f)) {
        if (!ask(12)) {
            cancel(before);
            return;
        }
        v = 5.0;
        setBox(Box::Mue, v);
    }
    if (!permeabilityWithin(v, d.effPermMax)) {
        if (!ask(13)) {
            cancel(before);
            return;
        }
        v = d.effPermMax;
        setBox(Box::Mue, v);
    }
    d.input = Box::Mue;
    d.effPerm = static_cast<float>(v);
    followInput(false);
}

void PowerInductorState::checkInductanceFactor(double typed, const Snapshot& before) {
    Design& d = design_;
    // An AL beyond a 32-bit real needs a µe beyond every maximum.
    const auto al = static_cast<float>(typed);
    const float mue = PermeabilityFromAL(al, d.dims);
    if (!aboveLimit(typed, 0.0f) || !(mue <= d.effPermMax)) {
        if (!ask(14)) {
            cancel(before);
            return;
        }
        takeMaximum();
    } else {
        d.input = Box::Al;
        d.indFactor = al;
    }
    followInput(false);
}

void PowerInductorState::checkGap(double typed, const Snapshot& before) {
    Design& d = design_;
    // A typed gap is used as typed (a typed 6.3 µm, whose 64-bit value lies
    // just below the 32-bit minimum, passes and stays 6.3 µm); OK takes the
    // limit itself, the 32-bit minimum gap or leg length.
    double v = typed;
    if (belowLimit(v, minGap())) {
        if (!ask(15)) {
            cancel(before);
            return;
        }
        v = minGap();
        setBox(Box::Lg, v);
    }
    if (aboveLimit(v, d.dims.legLength)) {
        if (!ask(16)) {
            cancel(before);
            return;
        }
        v = d.dims.legLength;
        setBox(Box::Lg, v);
    }
    d.input = Box::Lg;
    d.gapLength = v;
    followInput(false);
}

} // namespace kelmora::power_inductor
