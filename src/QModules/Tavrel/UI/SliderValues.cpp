/*
 * Compares floats with a tolerance that scales with their size, and turns them into short rounded
 * text.
 */
#include "QModules/Tavrel/UI/SliderValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavrel::UI {

bool SliderValues::Approximately(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    // The denormal floor keeps the tolerance above zero, so 0 against 0 passes this strict
    // comparison.
    return std::fabs(a - b) < tolerance;
}

std::string SliderValues::FloatText(float value, int32_t digits) {
    const double scale = std::pow(10.0, std::clamp(digits, 0, 15));
    // nearbyint follows the default rounding mode, which rounds halves to even.
    const double rounded = std::nearbyint(static_cast<double>(value) * scale) / scale;
    // Drops the sign of a negative zero: -0.001 with 2 digits reads "0", not "-0".
    return fmt::format("{}", rounded == 0.0 ? 0.0 : rounded);
}

}  // namespace Tavrel::UI
