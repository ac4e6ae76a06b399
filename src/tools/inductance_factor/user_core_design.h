#pragma once
// The calculation of the user-defined-core window on its quantities alone:
// what its Go runs after the completeness check, and what a dry run runs on a
// copy before an entry file or a value stored without a calculation is taken.

#include "tools/inductance_factor/al_core_data.h"
#include "tools/inductance_factor/core_geometry.h"
#include "tools/inductance_factor/rod_coil.h"

#include <string>

namespace kelmora::inductance_factor {

/// The quantities of the user-defined-core window that its calculation reads
/// and writes.
struct UserCoreQuantities {
    ALCoreData d;
    CoreDimensions dims;
    RodCoilData rod;
    double leIn = 0, AeIn = 0, windowHeightIn = 0; ///< the direct-input values
    bool directInput = false;
    bool rodMode = false;
    bool operator==(const UserCoreQuantities&) const = default;
};

/// The chosen shape as the calculation needs it.
struct UserCoreShape {
    std::string code; ///< ShapeCode of the UdShapes row
    int dimCount = 0; ///< dimensions shown (0..6)
};

/// True when the completeness check would ask for an input: in dimension
/// input a dimension among the first dimCount whose box, showing it to three
/// significant digits (in E notation where that is too long), reads 0; in direct input le or Ae of
/// 0, or a window height of 0 for a gapped core (the only case where its box is enabled).
bool InputsIncomplete(const UserCoreQuantities& q, const UserCoreShape& shape);

/// The calculation after the completeness check: in dimension input the
/// geometry (a dimension out of its range shows its message, sets
/// `failedDimension` and returns -1), then in rod mode µrod and L from N,
/// otherwise the six steps with "Calculation error" for a failing step. A
/// numeric error throws NumericError.
int CalcUserCoreResults(UserCoreQuantities& q, const std::string& shapeCode, int& failedDimension);

/// The format of the total gap in µm in this window.
inline constexpr const char* kUserGapMask = "###0.0";

/// Throws NumericError unless every quantity of `q` is finite and every text
/// the window shows for it (the dimensions the shape takes, the direct
/// inputs, the rod's and the chain's values) can be written.
void RequireUserCoreShowable(const UserCoreQuantities& q, const UserCoreShape& shape);

/// The dry run: true unless the window's full calculation of `q` (the
/// completeness check, then CalcUserCoreResults) would meet a numeric error,
/// leave a quantity that is not finite. Shows
/// nothing; `q` is a copy.
bool UserCoreDesignIsFinite(UserCoreQuantities q, const UserCoreShape& shape);

} // namespace kelmora::inductance_factor
