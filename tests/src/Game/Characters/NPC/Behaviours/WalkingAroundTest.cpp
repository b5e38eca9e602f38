/*
 * Tests walking along waypoint paths in a small yard, parsed from embedded JSON, on a navigation
 * mesh baked from that same level. A walker is a bare object with a navigation agent and the
 * walking component: it heads for a waypoint and, when its turn comes and it is close enough,
 * picks a neighbouring one. The tests step frames and read the next waypoint, the agent's
 * destination and the position. Destinations and choices are partly random, so where chance enters
 * they check limits and shares instead of exact values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Level/GameLevel.h"
#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Navigation/LevelNavMeshSource.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationSystem.h"
#include "src/Game/Level/LevelTestWorld.h"

namespace GRVN::Game::Characters::NPC::Behaviours {
namespace {

using Level::Paths::WalkingWaypoint;

// A square path 20 units across on open ground, and a path of one waypoint.
constexpr const char* LEVEL = R"({"name": "Yard", "children": [
    {"name": "Road", "boxes": [{"name": "Ground", "position": {"y": -0.5}, "size": {"x": 40, "y": 1, "z": 40}}]},
    {"name": "WalkablePaths", "walkableAreas": [
        {"name": "Square", "waypoints": [{"position": {"x": -10, "z": -10}}, {"position": {"x": 10, "z": -10}},
                                         {"position": {"x": 10, "z": 10}}, {"position": {"x": -10, "z": 10}}]},
        {"name": "Single", "waypoints": [{"position": {"x": 15, "z": 15}}]}]}]})";

constexpr float WALKING_SPEED = 3.0f;

class WalkingAroundTest : public ::testing::Test {
protected:
    WalkingAroundTest() : m_navigation(std::make_shared<engine::navigation::NavigationSystem>(m_world.world.App())) {
        // The same text is parsed here for the mesh and built below into objects, so the ground
        // that can be walked on and the waypoints agree.
        const std::optional<Level::Data::LevelFile> level = Level::LevelFileReader::Parse(LEVEL, "Yard");
        const engine::navigation::NavMeshSource source = Level::Navigation::LevelNavMeshSource::FromLevel(*level);
        // The bake and the hash given to Load come from one source, so they match.
        m_navigation->SetNavMesh(
            engine::navigation::NavMesh::Load(engine::navigation::NavMeshBaker::Bake(source), source.Hash()).mesh);
        m_level = m_world.Build(LEVEL);
    }

    // Area 0 is the square, its corners numbered 0 to 3 in order round the path, so Point(0, 1)
    // lies at x 10, z -10. Area 1 is the single waypoint.
    engine::Ref<WalkingWaypoint> Point(std::size_t area, std::size_t index) const {
        return m_level->WalkableAreas().at(area)->WalkingWayPoints().at(index);
    }

    // A walker standing at `position` whose turn comes when `turn` says.
    engine::Ref<WalkingAround> Walker(const glm::vec3& position, bool* turn = nullptr) {
        engine::Ref<engine::GameObject> object = m_world.world.CreateGameObject("Walker");
        object->GetTransform().SetPosition(position);
        // The agent is put in place before the walking component, which steers it, is added and
        // set up.
        object->AddComponent<engine::navigation::NavMeshAgent>()->Construct(m_navigation);
        engine::Ref<WalkingAround> walker = object->AddComponent<WalkingAround>();
        // The pointer is read again at each call, so a test can flip its bool between frames; with
        // no pointer every turn is granted. The bool has to live as long as frames are stepped.
        walker->Setup(std::make_shared<Controls::UpdateExecutionHandler>([turn] { return turn == nullptr || *turn; }),
                      WALKING_SPEED);
        return walker;
    }

    // Has to stay ahead of the navigation system, which is built from its app in the constructor.
    Tests::LevelTestWorld m_world;
    std::shared_ptr<engine::navigation::NavigationSystem> m_navigation;
    engine::Ref<Level::GameLevel> m_level;
};

TEST_F(WalkingAroundTest, StartStopAndResumeSetTheAgentsSpeedAndDestination) {
    engine::Ref<WalkingAround> walker = Walker({0.0f, 0.0f, -10.0f});
    engine::navigation::NavMeshAgent& agent = *walker->Agent();

    // An empty waypoint is accepted and leaves the walker idle.
    walker->StartWalking({});
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_FALSE(walker->NextWalkingWaypoint());

    walker->StartWalking(Point(0, 1));
    EXPECT_TRUE(walker->IsWalking());
    EXPECT_TRUE(walker->NextWalkingWaypoint() == Point(0, 1));
    EXPECT_EQ(agent.Speed(), WALKING_SPEED);
    // The noise shifts the destination on the ground only, so y must match exactly. With x and z
    // each off by at most the noise, the farthest point is a corner of that square, sqrt(2) x
    // noise away.
    const glm::vec3 offset = agent.Destination() - Point(0, 1)->Position();
    EXPECT_EQ(offset.y, 0.0f);
    EXPECT_LE(glm::length(offset), 1.4143f * WalkingAround::DEFAULT_RANDOM_WAYPOINT_NOISE);

    // Lets the walker get under way, so that the stop comes in the middle of a walk.
    m_world.world.StepFrames(20);
    walker->StopWalking();
    EXPECT_FALSE(walker->IsWalking());
    // Stopping keeps the waypoint, which is why ResumeWalking needs no argument.
    EXPECT_TRUE(walker->NextWalkingWaypoint() == Point(0, 1));
    // The destination is moved to where the walker stands, so the agent has nothing left to
    // approach.
    EXPECT_EQ(agent.Destination(), walker->GetTransform().Position());

    walker->ResumeWalking();
    EXPECT_TRUE(walker->IsWalking());
    EXPECT_LE(glm::distance(agent.Destination(), Point(0, 1)->Position()), 0.71f);
}

TEST_F(WalkingAroundTest, AWalkerGoesRoundItsPathFromNeighbourToNeighbour) {
    engine::Ref<WalkingAround> walker = Walker(Point(0, 0)->Position());
    walker->StartWalking(Point(0, 0));
    const std::vector<engine::Ref<WalkingWaypoint>>& square = m_level->WalkableAreas()[0]->WalkingWayPoints();
    // A waypoint that is not on the square gives 4, the end of the vector, and the assertion on
    // next stops the test before that is used as an index.
    const auto indexOf = [&](const engine::Ref<WalkingWaypoint>& waypoint) {
        return static_cast<int32_t>(std::find(square.begin(), square.end(), waypoint) - square.begin());
    };
    int32_t previous = 0;
    int32_t reached = 0;
    // 50 seconds at 60 frames each.
    for (int32_t frame = 0; frame < 60 * 50; ++frame) {
        m_world.world.StepFrames(1);
        const int32_t next = indexOf(walker->NextWalkingWaypoint());
        if (next != previous) {
            ASSERT_LT(next, 4);
            // Neighbours on the closed square differ by one modulo 4, and adding 3 steps back by
            // one without going negative: from 0 the walker may go to 1 or to 3.
            EXPECT_TRUE(next == (previous + 1) % 4 || next == (previous + 3) % 4) << previous << " to " << next;
            // It moves on only once it stands at the waypoint it was heading for, or at that
            // waypoint's destination, up to sqrt(2) x noise from it.
            EXPECT_LE(
                glm::distance(walker->GetTransform().Position(),
                              square[static_cast<std::size_t>(previous)]->Position()),
                WalkingAround::DEFAULT_NEW_WAYPOINT_DISTANCE + 1.4143f * WalkingAround::DEFAULT_RANDOM_WAYPOINT_NOISE);
            previous = next;
            ++reached;
        }
    }
    // A side takes under 7 seconds at this speed.
    EXPECT_GE(reached, 6);
}

TEST_F(WalkingAroundTest, AtAWaypointAWalkerTurnsBackAboutHalfTheTime) {
    engine::Ref<WalkingAround> walker = Walker(Point(0, 1)->Position());
    constexpr int32_t TRIALS = 300;
    int32_t back = 0;
    for (int32_t i = 0; i < TRIALS; ++i) {
        // The walker is put back on the corner for each trial, so a single frame is enough for it
        // to arrive and choose again.
        walker->GetTransform().SetPosition(Point(0, 1)->Position());
        walker->StartWalking(Point(0, 1));
        m_world.world.StepFrames(1);
        ASSERT_TRUE(walker->NextWalkingWaypoint() == Point(0, 0) || walker->NextWalkingWaypoint() == Point(0, 2));
        back += walker->NextWalkingWaypoint() == Point(0, 0) ? 1 : 0;
    }
    // Over 300 even draws the share has a standard deviation of about 0.029, so the tolerance is a
    // little under three deviations.
    EXPECT_NEAR(static_cast<double>(back) / TRIALS, 0.5, 0.08);
}

TEST_F(WalkingAroundTest, OffItsTurnAWalkerStaysHeadedForItsWaypoint) {
    bool turn = false;
    engine::Ref<WalkingAround> walker = Walker(Point(0, 0)->Position(), &turn);
    walker->StartWalking(Point(0, 0));
    // It stands on its waypoint the whole time, so only the refused turn can hold it back. Once
    // the turn is granted, one frame is enough.
    m_world.world.StepFrames(50);
    EXPECT_TRUE(walker->NextWalkingWaypoint() == Point(0, 0));
    turn = true;
    m_world.world.StepFrames(1);
    EXPECT_FALSE(walker->NextWalkingWaypoint() == Point(0, 0));
}

TEST_F(WalkingAroundTest, AWalkerOnAPathOfOneWaypointStaysThere) {
    // About 4.2 units from the waypoint, less than two seconds of walking, so most of the ten
    // seconds test that it stays.
    engine::Ref<WalkingAround> walker = Walker({12.0f, 0.0f, 12.0f});
    walker->StartWalking(Point(1, 0));
    m_world.world.StepFrames(60 * 10);
    // With no neighbour to choose, the walker keeps its waypoint and still counts as walking.
    EXPECT_TRUE(walker->IsWalking());
    EXPECT_TRUE(walker->NextWalkingWaypoint() == Point(1, 0));
    EXPECT_LE(glm::distance(walker->GetTransform().Position(), Point(1, 0)->Position()), 0.75f);
}

}  // namespace
}  // namespace GRVN::Game::Characters::NPC::Behaviours
