#pragma once
// The units of tool 0's boxes against the units its calculation holds: every
// conversion in one place, each direction written as the formulas write it,
// scaling up by multiplying (1000·3.3 is 3300, while 3.3/1e-3 is
// 3299.9999999999995) and down by dividing (3300/1000 is 3.3).

namespace kelmora::inductance_factor {

/// A box that shows a quantity in another unit than the calculation holds.
enum class BoxUnit {
    Same,                   ///< the box's unit is the design's
    MicrometreOfMillimetre, ///< a gap: µm in the box, mm in the design
    MicrohenryOfNanohenry,  ///< an inductance: µH in the box, nH in the design
    MilliteslaOfTesla,      ///< the bias flux: mT in the box, T in the design
};

/// A number typed in the box's unit, in the design's: lg = value/1000,
/// L = 1000·value, Bbias = value/1000.
constexpr double ToDesign(BoxUnit unit, double typed) {
    switch (unit) {
    case BoxUnit::MicrometreOfMillimetre:
    case BoxUnit::MilliteslaOfTesla:
        return typed / 1000;
    case BoxUnit::MicrohenryOfNanohenry:
        return 1000 * typed;
    case BoxUnit::Same:
    default:
        return typed;
    }
}

/// A quantity of the design in the box's unit: 1000·lg, L/1000, 1000·Bbias.
constexpr double ToBox(BoxUnit unit, double held) {
    switch (unit) {
    case BoxUnit::MicrometreOfMillimetre:
    case BoxUnit::MilliteslaOfTesla:
        return 1000 * held;
    case BoxUnit::MicrohenryOfNanohenry:
        return held / 1000;
    case BoxUnit::Same:
    default:
        return held;
    }
}

} // namespace kelmora::inductance_factor
