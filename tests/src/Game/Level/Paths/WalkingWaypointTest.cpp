/*
 * Checks how a waypoint chooses the one a walker goes to next: a step along its own path, forward
 * or backward with wrapping, or a link to another waypoint. The fixture builds three areas with
 * and without links and puts children without a waypoint among those of the first. Tests name
 * waypoints by area and position in that area's list, which the extra children do not shift. Fixed
 * chances make the choice certain in the table, while a separate test measures the share of links
 * at one half.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "src/Game/Level/LevelTestWorld.h"

namespace GRVN::Game::Level::Paths {
namespace {

// "A" is linked from its middle waypoint to "B" and from its last to itself; "Single" is alone.
constexpr const char* PATHS = R"({"name": "Paths", "children": [{"name": "WalkablePaths", "walkableAreas": [
    {"name": "A", "waypoints": [
        {"position": {"x": 0}},
        {"position": {"x": 10}, "links": [{"path": "B", "waypoint": 0}]},
        {"position": {"x": 20}, "links": [{"path": "A", "waypoint": 2}]}]},
    {"name": "B", "waypoints": [{"position": {"x": 10, "z": 5}}, {"position": {"x": 10, "z": 15}}]},
    {"name": "Single", "waypoints": [{"position": {"x": 50, "z": 50}}]}]}]})";

class WalkingWaypointTest : public ::testing::Test {
protected:
    WalkingWaypointTest() {
        m_level = m_world.Build(PATHS);
        // Children of "A" without a waypoint: before its first, between its last two, after its last.
        engine::Transform& a = Area(0).GetTransform();
        engine::Scene& scene = m_world.world.ActiveScene();
        scene.CreateGameObject("SignFirst", &a)->GetTransform().SetSiblingIndex(0);
        // Index 3 counts the sign just put in front: the order is then SignFirst, the first two
        // waypoints, SignMiddle, the last waypoint. Swapping these two lines would put the middle
        // sign elsewhere.
        scene.CreateGameObject("SignMiddle", &a)->GetTransform().SetSiblingIndex(3);
        scene.CreateGameObject("SignLast", &a);
    }

    WalkableArea& Area(std::size_t index) { return *m_level->WalkableAreas().at(index); }
    engine::Ref<WalkingWaypoint> Point(std::size_t area, std::size_t index) {
        return Area(area).WalkingWayPoints().at(index);
    }

    Tests::LevelTestWorld m_world;
    engine::Ref<GameLevel> m_level;
};

// One choice: the waypoint it starts from, the direction and chance passed in, and the waypoint it
// must give, each waypoint as an area and an index in it.
struct NextCase {
    const char* what;
    std::size_t area;
    std::size_t from;
    int32_t direction;
    float alternativeChance;
    std::size_t expectedArea;
    std::size_t expected;
};

// The first case starts from a waypoint that has a link, so it also shows that NO_ALTERNATIVE
// keeps to the path. A waypoint alone on its path is its own next one in both directions, so no
// case expects an empty result.
TEST_F(WalkingWaypointTest, ChooseNextStepsAlongItsPathOrTakesALink) {
    const NextCase cases[] = {
        {"forward past a child that is no waypoint", 0, 1, +1, WalkingWaypoint::NO_ALTERNATIVE, 0, 2},
        {"backward past it", 0, 2, -1, WalkingWaypoint::NO_ALTERNATIVE, 0, 1},
        {"forward from the last wraps past both end children", 0, 2, +1, WalkingWaypoint::NO_ALTERNATIVE, 0, 0},
        {"backward from the first wraps too", 0, 0, -1, WalkingWaypoint::NO_ALTERNATIVE, 0, 2},
        {"a link is taken when the chance is sure", 0, 1, +1, 1.0f, 1, 0},
        {"a link to itself alone falls back to the path", 0, 2, +1, 1.0f, 0, 0},
        {"no links: the path, whatever the chance", 1, 1, +1, 1.0f, 1, 0},
        {"alone on its path forward", 2, 0, +1, 1.0f, 2, 0},
        {"alone on its path backward", 2, 0, -1, WalkingWaypoint::NO_ALTERNATIVE, 2, 0},
    };
    for (const NextCase& c : cases) {
        const engine::Ref<WalkingWaypoint> next = Point(c.area, c.from)->ChooseNext(c.direction, c.alternativeChance);
        EXPECT_TRUE(next == Point(c.expectedArea, c.expected)) << c.what;
    }
}

TEST_F(WalkingWaypointTest, AWalkerTakesALinkAboutHalfTheTimeAtTheWalkersChance) {
    constexpr int32_t DRAWS = 4000;
    int32_t linked = 0;
    for (int32_t i = 0; i < DRAWS; ++i) {
        const engine::Ref<WalkingWaypoint> next = Point(0, 1)->ChooseNext(+1, 0.5f);
        // Any third result is an error, whatever the share of links turns out to be.
        ASSERT_TRUE(next == Point(1, 0) || next == Point(0, 2));
        linked += next == Point(1, 0) ? 1 : 0;
    }
    // At a true chance of one half, 4000 draws have a standard deviation of about 0.008. The
    // tolerance of 0.04 is about five times that, so a false alarm is very unlikely.
    EXPECT_NEAR(static_cast<double>(linked) / DRAWS, 0.5, 0.04);
}

TEST_F(WalkingWaypointTest, ADestroyedLinkIsNeverChosen) {
    engine::Ref<WalkingWaypoint> linked = Point(1, 0);
    m_world.world.App().Scenes().Destroy(linked->GetGameObject());
    // The destruction takes effect by the end of the frame; the check below makes sure the
    // reference is empty before the choice is made.
    m_world.world.StepFrames(1);
    ASSERT_FALSE(linked);
    // That was this waypoint's sole link, so even a sure chance has to fall back to the next one
    // on the path.
    EXPECT_TRUE(Point(0, 1)->ChooseNext(+1, 1.0f) == Point(0, 2));
}

}  // namespace
}  // namespace GRVN::Game::Level::Paths
