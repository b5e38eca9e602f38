/*
 * Checks three static rules of the spawner against tables of cases: which police quotas a police
 * level uses, which waypoints of a path a returning character may start from, and how a delay in
 * seconds becomes milliseconds. No scene or running spawner is needed, and the cases share no
 * state that changes, so rows can be added in whatever order. A failure prints the case's name or
 * its input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/Characters/NPC/Spawner/BotSpawnRules.h"

namespace GRVN::Game::Characters::NPC::Spawner {
namespace {

using Services::Levels::Data::LevelInfo;
using Services::Levels::Data::WalkableAreaInfo;

TEST(BotSpawnRulesTest, ThePoliceQuotasOfALevel) {
    const std::vector<WalkableAreaInfo> plain{{0, 1}, {1, 1}};
    const std::vector<WalkableAreaInfo> second{{0, 2}, {1, 1}};
    const std::vector<WalkableAreaInfo> third{{0, 2}, {1, 2}, {2, 1}};
    LevelInfo withoutPerLevel;
    withoutPerLevel.PoliceWalkableAreas = plain;
    // Copied after the plain quotas are set, so both levels share one fallback list and differ
    // only in the per-level map. Police levels 1 and 9 miss the keys 2 and 3 and so expect plain.
    LevelInfo perLevel = withoutPerLevel;
    perLevel.PoliceWalkableAreasByLevel[2] = second;
    perLevel.PoliceWalkableAreasByLevel[3] = third;
    struct Case {
        std::string name;
        const LevelInfo& level;
        int32_t policeLevel;
        std::vector<WalkableAreaInfo> expected;
    };
    const std::vector<Case> cases{
        {"no per-level quotas, level 1", withoutPerLevel, 1, plain},
        {"no per-level quotas, level 4", withoutPerLevel, 4, plain},
        {"a level listed", perLevel, 2, second},
        {"another level listed", perLevel, 3, third},
        {"a level not listed", perLevel, 1, plain},
        {"a level above those listed", perLevel, 9, plain},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BotSpawnRules::PoliceListForLevel(c.level, c.policeLevel), c.expected) << c.name;
    }
}

TEST(BotSpawnRulesTest, WhereAlongAPathACharacterMayComeBack) {
    const std::vector<glm::vec3> path{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    // Seen from the origin the distances are 10, 5 and 10: the two ends tie for farthest, and
    // index 0 has to win.
    const std::vector<glm::vec3> symmetric{{-10, 0, 0}, {0, 0, 5}, {10, 0, 0}};
    const std::vector<glm::vec3> empty;
    struct Case {
        std::string name;
        const std::vector<glm::vec3>& waypoints;
        std::optional<glm::vec3> player;
        float minDistance;
        std::vector<int32_t> expected;
    };
    const std::vector<Case> cases{
        {"those far enough, in path order", path, glm::vec3(0, 0, 0), 15.0f, {2, 3}},
        {"exactly at the minimum counts", path, glm::vec3(0, 0, 0), 20.0f, {2, 3}},
        {"all near: the single farthest", path, glm::vec3(0, 0, 0), 100.0f, {3}},
        {"all near, equally far: the first of them", symmetric, glm::vec3(0, 0, 0), 50.0f, {0}},
        {"a minimum of 0 takes every waypoint", path, glm::vec3(15, 0, 0), 0.0f, {0, 1, 2, 3}},
        {"no player: every waypoint", path, std::nullopt, 100.0f, {0, 1, 2, 3}},
        {"an empty path has none", empty, glm::vec3(0, 0, 0), 10.0f, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BotSpawnRules::CandidateWaypoints(c.waypoints, c.player, c.minDistance), c.expected) << c.name;
    }
}

TEST(BotSpawnRulesTest, RespawnDelaysInWholeMillisecondsHalvesToEven) {
    struct Case {
        float seconds;
        int64_t expected;
    };
    // 0.0625 s is exactly 62.5 ms and goes down to the even 62; 0.1875 s is exactly 187.5 ms and
    // goes up to 188. Both are exact in binary, so they are true ties.
    for (const Case& c : std::vector<Case>{{8.0f, 8000}, {0.0f, 0}, {0.0625f, 62}, {0.1875f, 188}, {12.25f, 12250}}) {
        EXPECT_EQ(BotSpawnRules::ToMilliseconds(c.seconds), c.expected) << c.seconds;
    }
}

}  // namespace
}  // namespace GRVN::Game::Characters::NPC::Spawner
