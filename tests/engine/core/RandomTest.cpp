/*
 * Checks engine::Random from a fixed seed in two ways: the first test pins exact values of the
 * opening draws, and the others take many samples and test their bounds, spread and averages.
 * Every test builds its own generator from the same seed, so a run repeats the same numbers and a
 * statistical check gives the same verdict each time. The tolerances are still wider than chance
 * needs, so that a deliberate change of seed or mapping does not break them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Random;

constexpr uint32_t SEED = 12345;
// Expected count for one bucket in the spread tests, which draw DRAWS times the number of buckets.
// Chance moves such a count by about sqrt(20000), or 141, while the 5% tolerance allows 1000.
constexpr int DRAWS = 20000;

TEST(RandomTest, AFixedSeedGivesTheseExactNumbers) {
    // Pinned: a change of the mapping, or a standard distribution slipping back in, changes them.
    Random random(SEED);
    // All calls down to Shuffle read one stream, so their order is part of the test: a call added,
    // removed or moved here shifts the values after it.
    EXPECT_EQ(random.Range(0, 100), 90);
    EXPECT_EQ(random.Range(0, 100), 81);
    EXPECT_EQ(random.Range(0, 100), 85);
    EXPECT_EQ(random.Range(0, 100), 53);
    EXPECT_EQ(random.Range(-1000000, 1000000), 925284);
    EXPECT_EQ(random.Range(-1000000, 1000000), -234263);
    EXPECT_FLOAT_EQ(random.Value(), 0.204560235f);
    EXPECT_FLOAT_EQ(random.Value(), 0.826436162f);
    EXPECT_FLOAT_EQ(random.Value(), 0.567725062f);
    EXPECT_FLOAT_EQ(random.Range(-5.0f, 5.0f), 0.3207798f);
    EXPECT_FLOAT_EQ(random.Range(-5.0f, 5.0f), 0.955447674f);
    const glm::vec3 direction = random.OnUnitSphere();
    EXPECT_FLOAT_EQ(direction.x, -0.316662043f);
    EXPECT_FLOAT_EQ(direction.y, 0.385709137f);
    EXPECT_FLOAT_EQ(direction.z, -0.866575837f);
    const glm::quat rotation = random.RotationUniform();
    EXPECT_FLOAT_EQ(rotation.w, 0.495429635f);
    EXPECT_FLOAT_EQ(rotation.x, 0.784687519f);
    EXPECT_FLOAT_EQ(rotation.y, -0.360827506f);
    EXPECT_FLOAT_EQ(rotation.z, -0.0928355232f);
    std::vector<int> order{0, 1, 2, 3, 4, 5};
    random.Shuffle(order);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 3, 5, 4}));

    // Built from another seed, so that the expected 90 has to come from SetSeed and not from the
    // constructor.
    Random again(SEED + 1);
    again.SetSeed(SEED);
    EXPECT_EQ(again.Range(0, 100), 90) << "SetSeed restarts the sequence";
}

TEST(RandomTest, IntegerRangesStayInsideAndEmptyRangesGiveTheMinimum) {
    struct Case {
        int32_t min;
        int32_t max;
    };
    // The maximum is exclusive, so {0, 1} can only give 0. The full int32_t range is 2^32 - 1
    // wide, which does not fit in an int32_t, and the last case sits at the top, where minimum
    // plus offset must not overflow.
    const std::vector<Case> cases = {
        {0, 1},
        {-3, 3},
        {5, 7},
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<int32_t>::max() - 2, std::numeric_limits<int32_t>::max()},
    };
    Random random(SEED);
    for (const Case& c : cases) {
        for (int i = 0; i < 1000; ++i) {
            const int32_t value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
        }
    }
    // With an exclusive maximum, 4 to 4 holds no value and neither does 4 to -10; both give the
    // minimum, and so do the float ranges.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, -10), 4);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, 1.0f), 2.5f);
}

TEST(RandomTest, IntegersAreEvenlySpread) {
    // A range that does not divide 2^32, so a plain modulo would lean towards low values.
    Random random(SEED);
    std::array<int, 7> counts{};
    for (int i = 0; i < DRAWS * 7; ++i) {
        // Range(10, 17) gives 10 to 16, so taking off 10 leaves 0 to 6, the indexes of the seven
        // counters.
        ++counts[static_cast<std::size_t>(random.Range(10, 17) - 10)];
    }
    for (const int count : counts) {
        EXPECT_NEAR(count, DRAWS, DRAWS * 0.05);
    }
}

TEST(RandomTest, FloatsCoverTheirRangeEvenly) {
    Random random(SEED);
    std::array<int, 10> buckets{};
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < DRAWS * 10; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // Value() may return exactly 1, which would index bucket 10 of an array that ends at 9, so
        // the cap puts it in the last bucket. A value of 0.37 lands in bucket 3.
        ++buckets[std::min<std::size_t>(static_cast<std::size_t>(value * 10.0f), 9)];
        const float ranged = random.Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 3.0f);
    }
    for (const int count : buckets) {
        EXPECT_NEAR(count, DRAWS, DRAWS * 0.05);
    }
    // The smallest of 200000 even draws is about 0.000005, so a limit of 0.0001 fails only if the
    // mapping stops short of an end.
    EXPECT_LT(lowest, 1e-4f);
    EXPECT_GT(highest, 1.0f - 1e-4f);
}

TEST(RandomTest, GeometricSamplesHaveTheRightShape) {
    Random random(SEED);
    glm::vec3 sphereSum(0.0f);
    glm::vec3 directionSum(0.0f);
    glm::vec3 rotatedSum(0.0f);
    glm::vec2 circleSum(0.0f);
    int innerBall = 0;    // within half the radius: 1/8 of the ball's volume
    int innerCircle = 0;  // within half the radius: 1/4 of the disc's area
    int upperCap = 0;     // y above 0.5: a quarter of the sphere's surface
    for (int i = 0; i < DRAWS; ++i) {
        const glm::vec3 inside = random.InsideUnitSphere();
        ASSERT_LE(glm::length(inside), 1.0f + 1e-6f);
        sphereSum += inside;
        innerBall += glm::length(inside) < 0.5f ? 1 : 0;

        const glm::vec3 direction = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(direction), 1.0f, 1e-5f);
        directionSum += direction;
        upperCap += direction.y > 0.5f ? 1 : 0;

        const glm::vec2 disc = random.InsideUnitCircle();
        ASSERT_LE(glm::length(disc), 1.0f + 1e-6f);
        circleSum += disc;
        innerCircle += glm::length(disc) < 0.5f ? 1 : 0;

        const glm::quat rotation = random.RotationUniform();
        ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
        // Uniform rotations carry a fixed axis to every direction equally often, so the sum of the
        // turned axes should nearly cancel out.
        rotatedSum += rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    }
    const float draws = static_cast<float>(DRAWS);
    // The mean of 20000 independent unit vectors has a length near 1 / sqrt(20000), about 0.007,
    // so 0.02 leaves room for chance but catches a lean to one side.
    EXPECT_LT(glm::length(sphereSum / draws), 0.02f);
    EXPECT_LT(glm::length(directionSum / draws), 0.02f);
    EXPECT_LT(glm::length(circleSum / draws), 0.02f);
    EXPECT_LT(glm::length(rotatedSum / draws), 0.02f);
    EXPECT_NEAR(innerBall / draws, 0.125f, 0.01f);
    EXPECT_NEAR(innerCircle / draws, 0.25f, 0.015f);
    EXPECT_NEAR(upperCap / draws, 0.25f, 0.015f);
}

TEST(RandomTest, ShuffleKeepsTheElementsAndReachesEveryOrderEvenly) {
    Random random(SEED);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        // Rebuilt each round: shuffling the previous result would blend the rounds and could hide
        // a bias that depends on the starting order.
        std::vector<int> list{1, 2, 3};
        random.Shuffle(list);
        ++seen[list];
    }
    // Three elements have six orders. The map holds only orders that came up, so a missing one has
    // to be caught here; the loop below would not see it.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, 1000, 100);
    }

    std::vector<int> many(100);
    std::iota(many.begin(), many.end(), 0);
    std::vector<int> shuffled = many;
    random.Shuffle(shuffled);
    EXPECT_NE(shuffled, many);
    // Sorting must give back 0 to 99, which shows that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);

    std::vector<int> empty;
    random.Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
