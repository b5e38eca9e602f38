/*
 * Steps a value linearly towards a goal, from either side, without passing it.
 */
#include "Utils/Extensions/FloatExtensions.h"

#include <cmath>

#include "engine/math/MathUtils.h"

namespace GRVN::Utils {

float FloatExtensions::InterpolateToGoal(float currentValue, float goalValue, float speed, float deltaTime) {
    if (engine::math::Approximately(currentValue, goalValue)) {
        return goalValue;
    }
    const float step = deltaTime * speed;
    // Prevents overshoot: 9.8 towards 10 with a step of 0.5 gives 10, not 10.3.
    if (std::fabs(goalValue - currentValue) <= step) {
        return goalValue;
    }
    return goalValue > currentValue ? currentValue + step : currentValue - step;
}

}  // namespace GRVN::Utils
