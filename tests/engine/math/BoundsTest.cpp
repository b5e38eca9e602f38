/*
 * Checks an axis-aligned box that is built from a centre and a full size and can also be set from
 * its two corners. Most tests use the same Box() and compare corners, point queries, overlap and
 * growth against values worked out by hand. Faces belong to the box, so touching counts as
 * containing and as intersecting. The coordinates are mostly small values that floats hold
 * exactly, which lets most checks use plain equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Bounds.h"

namespace {

using engine::math::Bounds;

// A box from (-1, 0, 2) to (1, 4, 4).
Bounds Box() {
    // The second argument is the full size, not the half size: y runs from 2 - 4/2 = 0 to 2 + 4/2
    // = 4.
    return Bounds({0.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 2.0f});
}

TEST(BoundsTest, MinMaxAndSizeFollowCentreAndExtents) {
    Bounds box = Box();
    EXPECT_EQ(box.Min(), glm::vec3(-1.0f, 0.0f, 2.0f));
    EXPECT_EQ(box.Max(), glm::vec3(1.0f, 4.0f, 4.0f));
    EXPECT_EQ(box.Extents(), glm::vec3(1.0f, 2.0f, 1.0f));
    box.SetMinMax({0.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 6.0f});
    EXPECT_EQ(box.Center(), glm::vec3(2.0f, 1.0f, 3.0f));
    EXPECT_EQ(box.Size(), glm::vec3(4.0f, 2.0f, 6.0f));
}

TEST(BoundsTest, PointQueries) {
    struct Case {
        std::string name;
        glm::vec3 point;
        bool contains;
        glm::vec3 closest;
        float sqrDistance;
    };
    // The distance is squared and measured from the closest point: off the corner the gaps are 1,
    // 1 and 2, so 1 + 1 + 4 = 6. Inside or on a face it is 0, and the closest point is the point
    // itself.
    const std::vector<Case> cases = {
        {"centre", {0.0f, 2.0f, 3.0f}, true, {0.0f, 2.0f, 3.0f}, 0.0f},
        {"on a face", {1.0f, 2.0f, 3.0f}, true, {1.0f, 2.0f, 3.0f}, 0.0f},
        {"a corner", {-1.0f, 0.0f, 2.0f}, true, {-1.0f, 0.0f, 2.0f}, 0.0f},
        {"beside a face", {3.0f, 2.0f, 3.0f}, false, {1.0f, 2.0f, 3.0f}, 4.0f},
        {"off a corner", {-2.0f, -1.0f, 6.0f}, false, {-1.0f, 0.0f, 4.0f}, 6.0f},
        {"just outside", {0.0f, 4.001f, 3.0f}, false, {0.0f, 4.0f, 3.0f}, 0.001f * 0.001f},
    };
    const Bounds box = Box();
    for (const Case& c : cases) {
        EXPECT_EQ(box.Contains(c.point), c.contains) << c.name;
        EXPECT_EQ(box.ClosestPoint(c.point), c.closest) << c.name;
        EXPECT_NEAR(box.SqrDistance(c.point), c.sqrDistance, 1e-6f) << c.name;
    }
}

TEST(BoundsTest, AZeroSizeBoxContainsOnlyItsCentre) {
    const Bounds point({1.0f, 2.0f, 3.0f}, glm::vec3(0.0f));
    EXPECT_TRUE(point.Contains({1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(point.Contains({1.0f, 2.0f, 3.0001f}));
    EXPECT_TRUE(point.Intersects(point));
}

TEST(BoundsTest, Intersections) {
    struct Case {
        std::string name;
        Bounds other;
        bool intersects;
    };
    // The box touching a face spans x from 1 to 3 and shares only the plane x = 1. The one apart
    // spans z from 5 to 7, past the end at 4, so overlap on x and y is not enough.
    const std::vector<Case> cases = {
        {"itself", Box(), true},
        {"inside it", Bounds({0.0f, 2.0f, 3.0f}, glm::vec3(0.5f)), true},
        {"around it", Bounds({0.0f, 2.0f, 3.0f}, glm::vec3(10.0f)), true},
        {"overlapping a corner", Bounds({1.5f, 4.5f, 4.5f}, glm::vec3(2.0f)), true},
        {"touching a face", Bounds({2.0f, 2.0f, 3.0f}, glm::vec3(2.0f)), true},
        {"apart on one axis only", Bounds({0.0f, 2.0f, 6.0f}, glm::vec3(2.0f)), false},
        {"a zero-size box on the face", Bounds({1.0f, 1.0f, 3.0f}, glm::vec3(0.0f)), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Box().Intersects(c.other), c.intersects) << c.name;
        // The answer must not depend on which box is asked.
        EXPECT_EQ(c.other.Intersects(Box()), c.intersects) << c.name << " (swapped)";
    }
}

TEST(BoundsTest, EncapsulateGrowsJustEnoughAndExpandGrowsTheSize) {
    Bounds box = Box();
    box.Encapsulate(glm::vec3(0.0f, 2.0f, 3.0f));
    EXPECT_EQ(box, Box()) << "a point inside changes nothing";
    // Only the sides the point lies beyond move: x max goes from 1 to 3 and y min from 0 to -2,
    // while z already covers 3. The centre shifts as a result.
    box.Encapsulate(glm::vec3(3.0f, -2.0f, 3.0f));
    EXPECT_EQ(box.Min(), glm::vec3(-1.0f, -2.0f, 2.0f));
    EXPECT_EQ(box.Max(), glm::vec3(3.0f, 4.0f, 4.0f));

    Bounds grown = Box();
    // The added box spans y from -1 to 1 and z from 9 to 11, so the union also takes in the gap
    // between z = 4 and z = 9.
    grown.Encapsulate(Bounds({0.0f, 0.0f, 10.0f}, glm::vec3(2.0f)));
    EXPECT_EQ(grown.Min(), glm::vec3(-1.0f, -1.0f, 2.0f));
    EXPECT_EQ(grown.Max(), glm::vec3(1.0f, 4.0f, 11.0f));

    Bounds expanded = Box();
    // The amount is added to the whole size, so each side moves by half of it, 1 here, and the
    // centre stays.
    expanded.Expand(2.0f);
    EXPECT_EQ(expanded.Size(), glm::vec3(4.0f, 6.0f, 4.0f));
    EXPECT_EQ(expanded.Center(), Box().Center());
    // A negative amount shrinks the box: x goes from 4 to 0, while the zeros leave y and z as they
    // are.
    expanded.Expand(glm::vec3(-4.0f, 0.0f, 0.0f));
    EXPECT_EQ(expanded.Size(), glm::vec3(0.0f, 6.0f, 4.0f));
}

}  // namespace
