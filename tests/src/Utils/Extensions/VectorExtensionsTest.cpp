/*
 * Checks small vector helpers: rotation in the plane, replacing single components, detecting NaN
 * and infinity, and comparing directions by angle. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

#include "Utils/Extensions/VectorExtensions.h"

namespace {

using GRVN::Utils::VectorExtensions;

TEST(VectorExtensionsTest, RotateTurnsCounterClockwise) {
    const glm::vec2 quarter = VectorExtensions::Rotate({1.0f, 0.0f}, 90.0f);
    // Sine and cosine of a converted angle are rarely exact in float, so the zero component needs
    // a tolerance.
    EXPECT_NEAR(quarter.x, 0.0f, 1e-6f);
    EXPECT_NEAR(quarter.y, 1.0f, 1e-6f);
    const glm::vec2 back = VectorExtensions::Rotate({0.0f, 2.0f}, -90.0f);
    EXPECT_NEAR(back.x, 2.0f, 1e-6f);
    EXPECT_NEAR(back.y, 0.0f, 1e-6f);
}

TEST(VectorExtensionsTest, ComponentReplacementKeepsTheOthers) {
    const glm::vec3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(VectorExtensions::XY(v), glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(VectorExtensions::WithX(v, 9.0f), glm::vec3(9.0f, 2.0f, 3.0f));
    EXPECT_EQ(VectorExtensions::WithY(v, 9.0f), glm::vec3(1.0f, 9.0f, 3.0f));
    EXPECT_EQ(VectorExtensions::WithZ(v, 9.0f), glm::vec3(1.0f, 2.0f, 9.0f));
    EXPECT_EQ(VectorExtensions::WithX(glm::vec2(1.0f, 2.0f), 9.0f), glm::vec2(9.0f, 2.0f));
    EXPECT_EQ(VectorExtensions::WithY(glm::vec2(1.0f, 2.0f), 9.0f), glm::vec2(1.0f, 9.0f));
    // Setting z on a two-component vector widens it to three, whereas WithX and WithY keep the
    // input's size.
    EXPECT_EQ(VectorExtensions::WithZ(glm::vec2(1.0f, 2.0f), 9.0f), glm::vec3(1.0f, 2.0f, 9.0f));
}

TEST(VectorExtensionsTest, NaNAndInfinityInAnyComponentAreDetected) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(VectorExtensions::IsNaN({1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(VectorExtensions::IsNaN({1.0f, 2.0f, nan}));
    EXPECT_TRUE(VectorExtensions::IsNaN({nan, 2.0f, 3.0f}));
    // The two checks don't overlap: infinity is not NaN, and NaN is not infinite, as the last
    // check below confirms.
    EXPECT_FALSE(VectorExtensions::IsNaN({inf, 2.0f, 3.0f}));
    EXPECT_FALSE(VectorExtensions::IsInfinite({1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(VectorExtensions::IsInfinite({1.0f, -inf, 3.0f}));
    EXPECT_FALSE(VectorExtensions::IsInfinite({nan, 2.0f, 3.0f}));
}

TEST(VectorExtensionsTest, RotationCloseComparesTheAngleWithTheTolerance) {
    const glm::vec3 forward{0.0f, 0.0f, 1.0f};
    // The sine and cosine of 10 degrees, so this unit vector lies 10 degrees from forward and the
    // tolerances 10.5 and 9.5 bracket it.
    const glm::vec3 tenDegrees{0.17364818f, 0.0f, 0.98480775f};
    // Length plays no part: a vector five times as long still has an angle of 0.
    EXPECT_TRUE(VectorExtensions::RotationCloseToVector3(forward, forward * 5.0f, 0.01f));
    EXPECT_TRUE(VectorExtensions::RotationCloseToVector3(forward, tenDegrees, 10.5f));
    EXPECT_FALSE(VectorExtensions::RotationCloseToVector3(forward, tenDegrees, 9.5f));
    // Opposite directions are 180 degrees apart, just beyond the tolerance.
    EXPECT_FALSE(VectorExtensions::RotationCloseToVector3(forward, -forward, 179.0f));
    // A zero vector has no direction: its angle counts as 0.
    EXPECT_TRUE(VectorExtensions::RotationCloseToVector3(glm::vec3(0.0f), forward, 0.001f));
    // The comparison is strict, so an angle of 0 is not within a tolerance of 0.
    EXPECT_FALSE(VectorExtensions::RotationCloseToVector3(glm::vec3(0.0f), forward, 0.0f));
}

}  // namespace
