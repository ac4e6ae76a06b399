#pragma once
// The window's picture and the wave preview are designed in twips and drawn in
// pixels: 15 twips make a pixel on the screen the program was laid out for.

namespace kelmora::power_loss {

inline constexpr double kTwipsPerPixel = 15;

} // namespace kelmora::power_loss
