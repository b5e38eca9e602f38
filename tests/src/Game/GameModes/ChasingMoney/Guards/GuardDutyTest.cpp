/*
 * Tests the guard's decisions as plain functions, without a scene. Decide picks a step for the
 * turn from the distance to the guard's place and what it is doing, and ChooseEnemy picks a target
 * by index from a list of candidates. The cases sit on and beside the limits, where a changed
 * comparison would show.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Game/GameModes/ChasingMoney/Guards/GuardDuty.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {
namespace {

using Step = GuardDuty::Step;

// The packaged tuning: back beyond 6 from its place, looking for enemies below 15 of it.
constexpr GuardDuty::Distances PACKAGED{6.0f, 15.0f};
// A trigger range below the stray range, so the two tests on the distance part.
constexpr GuardDuty::Distances NARROW_TRIGGER{6.0f, 4.0f};

// The stray check comes first: at 6.5 against 6 the guard is pulled back unless it already
// follows. Otherwise it seeks when not pursuing and below the trigger range, so with a trigger of
// 4 it seeks at 3.9 but not at 4.0.
TEST(GuardDutyTest, ATurnPullsBackAStrayGuardAndOtherwiseSeeksOnlyNearItsPlaceAndWhenNotPursuing) {
    struct Case {
        const char* name;
        float distance;
        bool following;
        bool pursuing;
        GuardDuty::Distances distances;
        Step expected;
    };
    const std::vector<Case> cases = {
        {"at its place, following", 0.0f, true, false, PACKAGED, Step::SeekEnemy},
        {"beyond the stray range while chasing: back, and no search this turn", 6.5f, false, true, PACKAGED,
         Step::PullBack},
        {"beyond it, neither chasing nor following: back as well", 6.5f, false, false, PACKAGED, Step::PullBack},
        {"beyond it but already on its way back", 6.5f, true, false, PACKAGED, Step::None},
        {"exactly at the stray range still searches", 6.0f, false, false, PACKAGED, Step::SeekEnemy},
        {"exactly at the stray range while chasing keeps chasing", 6.0f, false, true, PACKAGED, Step::None},
        {"within both ranges while chasing", 3.0f, false, true, PACKAGED, Step::None},
        {"below the trigger range", 3.9f, true, false, NARROW_TRIGGER, Step::SeekEnemy},
        {"exactly at the trigger range does not search", 4.0f, true, false, NARROW_TRIGGER, Step::None},
        {"between the trigger and stray ranges", 5.0f, true, false, NARROW_TRIGGER, Step::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GuardDuty::Decide(c.distance, c.following, c.pursuing, c.distances), c.expected);
    }
}

TEST(GuardDutyTest, TheEnemyIsTheNearestLivingCandidateStrictlyInsideTheTriggerDistanceFirstListedOnTies) {
    const glm::vec3 guard(10.0f, 0.0f, -4.0f);
    // Offsets are taken from a guard away from the origin, so measuring from the origin would
    // fail. The sums are exact in float: 10 + 12 is 22, exactly 12 away, and must be refused.
    const auto at = [&guard](float x, float z, bool alive = true) {
        return GuardDuty::Candidate{guard + glm::vec3(x, 0.0f, z), alive};
    };
    struct Case {
        const char* name;
        std::vector<GuardDuty::Candidate> candidates;
        std::optional<std::size_t> expected;
    };
    // The result is an index into the full list, the dead included: a dead candidate at 1 is
    // passed over, and the living one at 7 gives index 1, not 0.
    const std::vector<Case> cases = {
        {"no one", {}, std::nullopt},
        {"exactly at the trigger distance", {at(12.0f, 0.0f)}, std::nullopt},
        {"a little closer", {at(11.75f, 0.0f)}, 0},
        {"the nearer of two", {at(8.0f, 0.0f), at(0.0f, -5.0f)}, 1},
        {"two at the same distance: the first met", {at(0.0f, 5.0f), at(-5.0f, 0.0f)}, 0},
        {"a dead one nearer is skipped", {at(1.0f, 0.0f, false), at(0.0f, 7.0f)}, 1},
        {"only the dead inside", {at(1.0f, 0.0f, false), at(30.0f, 0.0f)}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GuardDuty::ChooseEnemy(guard, c.candidates, 12.0f), c.expected);
    }
}

}  // namespace
}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
