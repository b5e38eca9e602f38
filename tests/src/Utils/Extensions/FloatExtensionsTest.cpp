/*
 * Checks a step towards a goal at a fixed speed that lands exactly instead of overshooting, in
 * either direction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Utils/Extensions/FloatExtensions.h"

namespace {

using GRVN::Utils::FloatExtensions;

struct InterpolateCase {
    float current;
    float goal;
    float speed;
    float expected;
};

TEST(FloatExtensionsTest, InterpolateToGoalStepsAndLandsOnTheGoal) {
    constexpr float FRAME = 0.1f;
    // A step is speed times frame: 5 * 0.1 = 0.5. From 9.9 that would pass 10, so the result is 10
    // itself.
    const std::vector<InterpolateCase> cases = {
        {0.0f, 10.0f, 5.0f, 0.5f},
        {9.9f, 10.0f, 5.0f, 10.0f},
        {10.0f, 0.0f, 5.0f, 9.5f},
        {0.2f, 0.0f, 5.0f, 0.0f},
        {3.0f, 3.0f, 0.0f, 3.0f},
        // Approximately equal lands on the goal even when the step is zero.
        {1000.0f, 1000.0001f, 0.0f, 1000.0001f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FloatExtensions::InterpolateToGoal(c.current, c.goal, c.speed, FRAME), c.expected)
            << c.current << " -> " << c.goal;
    }
}

}  // namespace
