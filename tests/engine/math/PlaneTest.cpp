/*
 * Checks the arithmetic of rays and planes against values worked out by hand. The plane cases use
 * the horizontal plane y = 2, so a signed distance is simply the point's y minus 2 and can be
 * checked by eye. Each table runs against one plane, with the case's name added to most failure
 * messages. No state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

namespace {

using engine::math::Plane;
using engine::math::Ray;

// Measures the length of the difference, so one tolerance covers all three axes together. The
// message prints the actual vector because the distance alone would not show which axis is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-5f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(RayTest, DirectionIsNormalisedAndZeroStaysZero) {
    // The direction has length 5 and is scaled to 1, so GetPoint(2) moves 2 units along z, not 10.
    const Ray ray({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f});
    EXPECT_EQ(ray.Direction(), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(ray.GetPoint(2.0f), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(ray.GetPoint(-1.0f), glm::vec3(1.0f, 0.0f, -1.0f));

    // Dividing a zero vector by its length would give NaN; it has to stay zero, so GetPoint
    // returns the origin at any distance.
    const Ray still({1.0f, 2.0f, 3.0f}, glm::vec3(0.0f));
    EXPECT_EQ(still.Direction(), glm::vec3(0.0f));
    EXPECT_EQ(still.GetPoint(10.0f), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(PlaneTest, EveryConstructorGivesTheSamePlane) {
    // The floor raised to y = 2, facing up.
    const std::vector<Plane> planes = {
        Plane({0.0f, 3.0f, 0.0f}, -2.0f),
        Plane({0.0f, 1.0f, 0.0f}, glm::vec3(5.0f, 2.0f, -7.0f)),
        Plane({0.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 1.0f}, {1.0f, 2.0f, 0.0f}),
    };
    // Points on the plane satisfy dot(normal, p) + distance = 0, hence -2 for y = 2. The first
    // plane's normal has length 3 and is normalised, while its distance is kept as given and not
    // divided by 3.
    for (const Plane& plane : planes) {
        ExpectNear(plane.Normal(), {0.0f, 1.0f, 0.0f});
        EXPECT_NEAR(plane.Distance(), -2.0f, 1e-6f);
    }
    // The other winding faces the other way.
    const Plane flipped({0.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 1.0f});
    ExpectNear(flipped.Normal(), {0.0f, -1.0f, 0.0f});
    EXPECT_NEAR(flipped.Distance(), 2.0f, 1e-6f);
}

TEST(PlaneTest, CollinearPointsGiveAZeroNormal) {
    // Edges along the same line have a zero cross product, so there is no normal to scale. Every
    // distance then reads 0 and never NaN.
    const Plane degenerate({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f});
    EXPECT_EQ(degenerate.Normal(), glm::vec3(0.0f));
    EXPECT_EQ(degenerate.GetDistanceToPoint({3.0f, -4.0f, 5.0f}), 0.0f);
}

TEST(PlaneTest, PointQueries) {
    struct Case {
        std::string name;
        glm::vec3 point;
        float distance;
        bool side;
        glm::vec3 closest;
    };
    const std::vector<Case> cases = {
        {"above", {1.0f, 5.0f, 1.0f}, 3.0f, true, {1.0f, 2.0f, 1.0f}},
        {"below", {-1.0f, 0.0f, 4.0f}, -2.0f, false, {-1.0f, 2.0f, 4.0f}},
        {"on the plane", {3.0f, 2.0f, -3.0f}, 0.0f, false, {3.0f, 2.0f, -3.0f}},
        {"a hair above", {0.0f, 2.001f, 0.0f}, 0.001f, true, {0.0f, 2.0f, 0.0f}},
    };
    const Plane plane({0.0f, 1.0f, 0.0f}, glm::vec3(0.0f, 2.0f, 0.0f));
    for (const Case& c : cases) {
        EXPECT_NEAR(plane.GetDistanceToPoint(c.point), c.distance, 1e-5f) << c.name;
        // The side test is strict: a point exactly on the plane is not on the positive side, while
        // one 0.001 above is.
        EXPECT_EQ(plane.GetSide(c.point), c.side) << c.name;
        ExpectNear(plane.ClosestPointOnPlane(c.point), c.closest);
    }
}

TEST(PlaneTest, Raycasts) {
    struct Case {
        std::string name;
        Ray ray;
        bool hits;
        float enter;
    };
    const std::vector<Case> cases = {
        {"down from above", Ray({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}), true, 3.0f},
        {"up from below, through the back", Ray({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}), true, 2.0f},
        {"slanted", Ray({0.0f, 4.0f, 0.0f}, {1.0f, -1.0f, 0.0f}), true, 2.0f * std::sqrt(2.0f)},
        {"pointing away: the hit is behind", Ray({0.0f, 5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}), false, -3.0f},
        {"parallel above", Ray({0.0f, 5.0f, 0.0f}, {1.0f, 0.0f, 0.0f}), false, 0.0f},
        {"parallel in the plane", Ray({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), false, 0.0f},
        {"starting on the plane", Ray({0.0f, 2.0f, 0.0f}, {0.0f, -1.0f, 0.0f}), false, 0.0f},
        {"a zero direction", Ray({0.0f, 5.0f, 0.0f}, glm::vec3(0.0f)), false, 0.0f},
    };
    const Plane plane({0.0f, 1.0f, 0.0f}, glm::vec3(0.0f, 2.0f, 0.0f));
    for (const Case& c : cases) {
        // The odd starting value shows that Raycast writes the distance on a miss too: -3 when the
        // plane lies behind, 0 when the ray is parallel. In the slanted case the normalised
        // direction drops 1/sqrt(2) per unit, so falling 2 takes 2 * sqrt(2).
        float enter = 123.0f;
        EXPECT_EQ(plane.Raycast(c.ray, enter), c.hits) << c.name;
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
        if (c.hits) {
            EXPECT_NEAR(plane.GetDistanceToPoint(c.ray.GetPoint(enter)), 0.0f, 1e-5f) << c.name;
        }
    }
}

}  // namespace
