#pragma once

namespace GRVN::Utils {

class FloatExtensions {
public:
    // Moves currentValue towards goalValue by speed * deltaTime (the frame's scaled delta),
    // landing on the goal when it is within that step or approximately equal to it.
    static float InterpolateToGoal(float currentValue, float goalValue, float speed, float deltaTime);
};

}  // namespace GRVN::Utils
