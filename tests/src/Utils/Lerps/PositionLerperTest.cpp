/*
 * Checks a position smoother that remembers where its current ease began and how long it has run.
 * A position other than the target restarts the ease from there; the target itself lets it carry
 * on.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "Utils/Lerps/PositionLerper.h"

namespace {

using GRVN::Utils::PositionLerper;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(PositionLerperTest, FedBackPositionsCloseTheFrameFractionOfTheRemainingDistance) {
    const glm::vec3 target{10.0f, 0.0f, -20.0f};
    PositionLerper lerper(glm::vec3(0.0f), 1.0f);
    glm::vec3 position(0.0f);
    glm::vec3 expected(0.0f);
    // Each frame closes a tenth of what remains, so x goes 1, 1.9, 2.71 and never quite arrives.
    for (int frame = 0; frame < 5; ++frame) {
        position = lerper.LerpPosition(position, target, 0.1f);
        expected += (target - expected) * 0.1f;
        ExpectNear(position, expected);
    }
}

TEST(PositionLerperTest, AStillPositionRestartsEachCallInsteadOfAccumulating) {
    PositionLerper lerper(glm::vec3(0.0f), 2.0f);
    const glm::vec3 current{0.0f, 4.0f, 0.0f};
    const glm::vec3 target{0.0f, 0.0f, 0.0f};
    // Half a second of a two-second lerp is a quarter of the way, so 4 becomes 3 on both calls.
    ExpectNear(lerper.LerpPosition(current, target, 0.5f), {0.0f, 3.0f, 0.0f});
    ExpectNear(lerper.LerpPosition(current, target, 0.5f), {0.0f, 3.0f, 0.0f});
}

TEST(PositionLerperTest, ReachesTheTargetWhenTheFrameOutlastsTheLerpTime) {
    const glm::vec3 target{1.0f, 2.0f, 3.0f};
    PositionLerper lerper(glm::vec3(0.0f), 0.5f);
    // 0.75 s over a 0.5 s lerp would be a fraction of 1.5; it is capped at 1, so there is no
    // overshoot.
    ExpectNear(lerper.LerpPosition(glm::vec3(-4.0f), target, 0.75f), target);

    // A lerp time of zero must give the target at once.
    PositionLerper instant(glm::vec3(0.0f), 0.0f);
    ExpectNear(instant.LerpPosition(glm::vec3(-4.0f), target, 0.016f), target);
}

TEST(PositionLerperTest, AtTheTargetItFinishesTheEaseFromTheLastRestart) {
    const glm::vec3 target{10.0f, 0.0f, 0.0f};
    PositionLerper lerper(glm::vec3(0.0f), 1.0f);
    ExpectNear(lerper.LerpPosition(glm::vec3(0.0f), target, 0.25f), {2.5f, 0.0f, 0.0f});
    // Handed the target itself, the ease continues from its start (0) rather than restarting.
    ExpectNear(lerper.LerpPosition(target, target, 0.25f), {5.0f, 0.0f, 0.0f});
    // Elapsed time is now 0.25 + 0.25 + 1.0 = 1.5 s, past the one-second lerp, so the ease ends at
    // the target.
    ExpectNear(lerper.LerpPosition(target, target, 1.0f), target);
}

}  // namespace
