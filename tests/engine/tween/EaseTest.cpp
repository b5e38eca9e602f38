/*
 * Checks EaseValue at both ends of every curve in the Ease table, and at chosen points inside some
 * of them. A curve added to the table gets the end checks by itself, while its inner points need a
 * row of their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::tween::Ease;
using engine::tween::EaseValue;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& entry : engine::EnumTable<Ease>()) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(EaseValue(entry.value, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(entry.value, 1.0f), 1.0f);
        // Time outside 0 to 1 is held at the nearest end.
        EXPECT_EQ(EaseValue(entry.value, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(entry.value, 1.5f), 1.0f);
    }
}

TEST(EaseTest, MidpointsFollowTheirCurves) {
    const float pi = 3.14159265f;
    // Worked rows: OutQuad is 1 - (1 - 0.5)^2 = 0.75, and InOutQuad at 0.25 is 2 * 0.25^2 = 0.125.
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumToString(c.ease)));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
    // Back overshoots below its start on the way in.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
