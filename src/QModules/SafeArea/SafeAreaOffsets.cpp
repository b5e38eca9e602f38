/*
 * Compares, checks and prints a set of four insets; ASafeArea relies on the check to refuse a
 * calculated result before storing it.
 */
#include "QModules/SafeArea/SafeAreaOffsets.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/math/MathUtils.h"

namespace QModules::SafeArea {

// The tolerance applies to each side separately, so small differences on several sides do not add
// up.
bool SafeAreaOffsets::Equals(const SafeAreaOffsets& x, const SafeAreaOffsets& y) {
    return engine::math::Approximately(x.left, y.left) && engine::math::Approximately(x.right, y.right) &&
           engine::math::Approximately(x.bottom, y.bottom) && engine::math::Approximately(x.top, y.top);
}

bool SafeAreaOffsets::IsValid() const {
    return std::isfinite(left) && std::isfinite(right) && std::isfinite(bottom) && std::isfinite(top);
}

std::string SafeAreaOffsets::ToString() const {
    return fmt::format("(left: {} right: {} bottom: {} top: {})", left, right, bottom, top);
}

}  // namespace QModules::SafeArea
