/*
 * Checks the list of waypoints an area keeps: which one is closest to a position, where characters
 * spawn around it and how it is rebuilt from the area's children. The fixture builds a level with
 * a four-cornered area and an area of one waypoint, and a test may add an empty area or more
 * children. Spawn points are random, so those tests draw many times and check what must hold for
 * each draw. After children change, UpgradeReferences has to run before the list is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <set>
#include <vector>

#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/Game/Level/LevelTestWorld.h"
#include "src/Support/GlmPrinters.h"

namespace GRVN::Game::Level::Paths {
namespace {

// "Square" has four corners 10 apart, one of them raised; "Single" one waypoint.
constexpr const char* PATHS = R"({"name": "Paths", "children": [{"name": "WalkablePaths", "walkableAreas": [
    {"name": "Square", "waypoints": [
        {"position": {"x": 0, "z": 0}}, {"position": {"x": 10, "z": 0}},
        {"position": {"x": 10, "z": 10}}, {"position": {"x": 0, "y": 3, "z": 10}}]},
    {"name": "Single", "waypoints": [{"position": {"x": 50, "z": 50}}]}]}]})";

class WalkableAreaTest : public ::testing::Test {
protected:
    // Build throws when it refuses the text, so a mistake in PATHS fails each test here instead of
    // leaving an empty level.
    WalkableAreaTest() : m_level(m_world.Build(PATHS)) {}

    WalkableArea& Square() { return *m_level->WalkableAreas().at(0); }
    WalkableArea& Single() { return *m_level->WalkableAreas().at(1); }

    // The distance from `point` to the segment a-b.
    static float DistanceToSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
        // The projection onto the line is clamped to the segment, so a point past an end is
        // measured to that end. For (5, 0, 1) and a segment from (0, 0, 0) to (10, 0, 0), t is 50
        // / 100 = 0.5 and the distance 1. The two ends must differ, or the division is by zero.
        const float t = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        return glm::distance(point, a + t * (b - a));
    }

    // The world must be declared before the level, since members are initialised in this order and
    // the level is built by the world.
    Tests::LevelTestWorld m_world;
    engine::Ref<GameLevel> m_level;
};

struct ClosestCase {
    const char* what;
    glm::vec3 position;
    std::size_t expected;
};

// The last case shows why height counts: 4.8 along the ground and 3 up make about 5.66, which is
// farther than the 5.2 to the first corner. The centre (5, 0, 5) is about 7.07 from three corners,
// and the earliest of them wins.
TEST_F(WalkableAreaTest, TheClosestWaypointIsTheNearestInThreeDimensionsAndTheEarliestOfEqualOnes) {
    const ClosestCase cases[] = {
        {"on a waypoint", {10.0f, 0.0f, 10.0f}, 2},
        {"nearer to the second", {9.0f, 0.0f, 1.0f}, 1},
        {"equal to the first three: the first", {5.0f, 0.0f, 5.0f}, 0},
        {"equal to the first two", {5.0f, 0.0f, -1.0f}, 0},
        {"level with the raised corner", {0.0f, 3.0f, 8.0f}, 3},
        // Seen from above the raised corner is nearer (4.8 against 5.2); with its height it is not.
        {"below the raised corner's height", {0.0f, 0.0f, 5.2f}, 0},
    };
    for (const ClosestCase& c : cases) {
        EXPECT_TRUE(Square().GetClosestWaypointFromPosition(c.position) == Square().WalkingWayPoints()[c.expected])
            << c.what;
    }
}

TEST_F(WalkableAreaTest, APathWithoutWaypointsHasNoClosestOneAndSpawnsAtItsOwnPlace) {
    engine::Ref<engine::GameObject> empty = m_world.world.CreateGameObject("Empty");
    empty->GetTransform().SetPosition({7.0f, 0.0f, 7.0f});
    engine::Ref<WalkableArea> area = empty->AddComponent<WalkableArea>();
    // The object has no children, so this leaves the area with an empty list, the state under
    // test.
    area->UpgradeReferences();
    EXPECT_FALSE(area->GetClosestWaypointFromPosition(glm::vec3(0.0f)));
    const WalkingSpawnPoint spawn = area->GetRandomPositionAndWalkingPoint(false);
    EXPECT_FALSE(spawn.waypoint);
    EXPECT_EQ(spawn.position, glm::vec3(7.0f, 0.0f, 7.0f));
}

TEST_F(WalkableAreaTest, ASpawnPointLiesBetweenItsWaypointAndAPathNeighbourOnEitherSide) {
    const std::vector<engine::Ref<WalkingWaypoint>>& corners = Square().WalkingWayPoints();
    bool towardPrevious = false;
    bool towardNext = false;
    // One draw shows one side at most, so many are made for both sides to turn up.
    for (int32_t i = 0; i < 400; ++i) {
        const WalkingSpawnPoint spawn = Square().GetRandomPositionAndWalkingPoint(false);
        const auto index =
            static_cast<std::size_t>(std::find(corners.begin(), corners.end(), spawn.waypoint) - corners.begin());
        // A waypoint that is not in the list gives an index equal to the size, which must stop the
        // test before the list is read with it.
        ASSERT_LT(index, corners.size());
        const glm::vec3 at = corners[index]->Position();
        const glm::vec3 next = corners[(index + 1) % 4]->Position();
        // Adding 3 modulo 4 steps back by one without taking an unsigned index below zero: from
        // corner 0 it gives 3. The path is closed, so corner 3 is followed by corner 0.
        const glm::vec3 previous = corners[(index + 3) % 4]->Position();
        const bool onNext = DistanceToSegment(spawn.position, at, next) < 1e-4f;
        const bool onPrevious = DistanceToSegment(spawn.position, at, previous) < 1e-4f;
        ASSERT_TRUE(onNext || onPrevious) << ::testing::PrintToString(spawn.position);
        // A spawn point on the corner itself lies on both segments and says nothing about the
        // side, so it counts for neither.
        towardNext |= onNext && !onPrevious;
        towardPrevious |= onPrevious && !onNext;
    }
    EXPECT_TRUE(towardNext);
    EXPECT_TRUE(towardPrevious);

    // Alone on its path, a waypoint's spawn points are the waypoint itself.
    const WalkingSpawnPoint alone = Single().GetRandomPositionAndWalkingPoint(false);
    EXPECT_TRUE(alone.waypoint == Single().WalkingWayPoints()[0]);
    EXPECT_EQ(alone.position, glm::vec3(50.0f, 0.0f, 50.0f));
}

// The `true` asks for shuffled spawns. The fixture is new for each test and nothing is drawn
// before the loop, so every four draws line up with one pass over the corners.
TEST_F(WalkableAreaTest, ShuffledSpawnsHandOutEveryWaypointOncePerPass) {
    const std::vector<engine::Ref<WalkingWaypoint>>& corners = Square().WalkingWayPoints();
    for (int32_t pass = 0; pass < 5; ++pass) {
        std::set<std::size_t> handedOut;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const WalkingSpawnPoint spawn = Square().GetRandomPositionAndWalkingPoint(true);
            handedOut.insert(
                static_cast<std::size_t>(std::find(corners.begin(), corners.end(), spawn.waypoint) - corners.begin()));
        }
        // A waypoint handed out twice leaves the set one short, and an unknown one adds the index
        // 4; both make it differ.
        EXPECT_EQ(handedOut, (std::set<std::size_t>{0, 1, 2, 3})) << "pass " << pass;
    }
}

TEST_F(WalkableAreaTest, UpgradingListsTheWaypointChildrenInOrderNamedByIndexInTheAreasColour) {
    engine::Transform& square = Square().GetTransform();
    engine::Scene& scene = m_world.world.ActiveScene();
    // The sign has no waypoint and stands between the first two corners. It must neither enter the
    // list nor use up a number.
    scene.CreateGameObject("Sign", &square)->GetTransform().SetSiblingIndex(1);
    engine::Ref<engine::GameObject> added = scene.CreateGameObject("Added", &square);
    added->AddComponent<WalkingWaypoint>();
    // Moved to the front, the new waypoint must become number 0 and push the four old ones to 1 to
    // 4, though it was created last.
    added->GetTransform().SetSiblingIndex(0);
    const glm::vec4 cyan(0.0f, 1.0f, 1.0f, 1.0f);
    // The colour is set before the upgrade, which has to pass it on to the added waypoint as well.
    Square().SetColor(cyan);

    Square().UpgradeReferences();

    std::vector<std::string> names;
    for (const engine::Ref<WalkingWaypoint>& waypoint : Square().WalkingWayPoints()) {
        names.push_back(waypoint->GetGameObject().Name());
        EXPECT_EQ(waypoint->Color(), cyan);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"WalkingWaypoint_0", "WalkingWaypoint_1", "WalkingWaypoint_2",
                                               "WalkingWaypoint_3", "WalkingWaypoint_4"}));
    EXPECT_TRUE(Square().WalkingWayPoints()[0] == added->GetComponent<WalkingWaypoint>());
}

}  // namespace
}  // namespace GRVN::Game::Level::Paths
