#pragma once
// One ferrite grade as the core selection reads it from the materials table.

#include "models/loss_band.h"

#include <string>

namespace kelmora::coresel {

/// The material type of the grades the core selection offers.
inline constexpr const char* kPowerType = "power";

struct GradeRow {
    std::string name; ///< Matname
    std::string type; ///< MatType; only "power" (exactly) takes part
    models::LossFit fit;
};

} // namespace kelmora::coresel
