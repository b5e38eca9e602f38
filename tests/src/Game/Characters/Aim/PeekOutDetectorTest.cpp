/*
 * Checks which way PeekOutDetector says a player can lean out, first from ray results given by
 * hand, then with walls in a physics world. A flag is true when its ray meets something. The world
 * tests put boxes in front of the four rays, step frames and compare the recorded events, which
 * follow changes in the ray results and not changes in the direction derived from them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Characters/Aim/PeekOutDetector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"

namespace {

using GRVN::Game::Characters::Aim::PeekOutDetector;
using GRVN::Game::Characters::Aim::PeekOutDirection;

TEST(PeekOutDetectorTest, DirectionOfTheFourRays) {
    struct Case {
        bool topLeft, topRight, top, bottom;
        PeekOutDirection direction;
    };
    // A blocked bottom ray with a free top one means Cover, whatever the sides say. Otherwise one
    // blocked side gives the opposite direction: top-left blocked and top-right free is Right.
    // With both sides equal the answer is None.
    const std::vector<Case> cases = {
        {false, false, false, true, PeekOutDirection::Cover}, {true, true, false, true, PeekOutDirection::Cover},
        {false, false, true, true, PeekOutDirection::None},   {true, false, true, true, PeekOutDirection::Right},
        {false, true, false, false, PeekOutDirection::Left},  {true, true, true, false, PeekOutDirection::None},
        {false, false, false, false, PeekOutDirection::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeekOutDetector::DirectionOf(c.topLeft, c.topRight, c.top, c.bottom), c.direction)
            << c.topLeft << c.topRight << c.top << c.bottom;
    }
}

// Four detectors on a player at the origin, all looking along +z, at heights 1.5 (the three
// upper ones, the side ones 0.4 apart) and 0.5; walls are boxes put in front of them.
class PeekOutDetectorWorldTest : public ::testing::Test {
protected:
    PeekOutDetectorWorldTest() {
        player = world.world.CreateGameObject("Player");
        auto detectorAt = [this](const char* name, const glm::vec3& position) {
            auto object = world.world.ActiveScene().CreateGameObject(name, &player->GetTransform());
            object->GetTransform().SetLocalPosition(position);
            return engine::TransformRef(&object->GetTransform());
        };
        detector = world.AddPhysics<PeekOutDetector>(*player);
        detector->SetDetectors(detectorAt("TopLeft", {-0.4f, 1.5f, 0}), detectorAt("TopRight", {0.4f, 1.5f, 0}),
                               detectorAt("Top", {0, 1.5f, 0}), detectorAt("Bottom", {0, 0.5f, 0}));
        detector->PeekOutDirectionChanged().Add([this](PeekOutDirection direction) { raised.push_back(direction); });
    }

    // A box 0.5 ahead spanning x in [minX, maxX] and y in [0, height].
    engine::Ref<engine::GameObject> Wall(float minX, float maxX, float height) {
        auto wall = world.world.CreateGameObject("Wall");
        // Centred at z = 0.75 and 0.5 deep, the box spans z from 0.5 to 1.0.
        wall->GetTransform().SetPosition(glm::vec3((minX + maxX) * 0.5f, height * 0.5f, 0.75f));
        world.AddPhysics<engine::physics::BoxCollider>(*wall)->SetSize(glm::vec3(maxX - minX, height, 0.5f));
        return wall;
    }

    GRVN::Game::Characters::Testing::CharacterTestWorld world;
    engine::Ref<engine::GameObject> player;
    engine::Ref<PeekOutDetector> detector;
    std::vector<PeekOutDirection> raised;
};

TEST_F(PeekOutDetectorWorldTest, LowCoverIsCoverAndEveryChangedRayRaisesAgain) {
    // At height 1 the wall stops the bottom ray at 0.5 and lets the three at 1.5 pass over it.
    auto low = Wall(-1.0f, 1.0f, 1.0f);
    world.world.StepFrames(2);
    EXPECT_EQ(detector->PeekOutDirection(), PeekOutDirection::Cover);
    EXPECT_EQ(raised, (std::vector<PeekOutDirection>{PeekOutDirection::Cover}));

    // A wall that meets only the top-left ray changes one result: Cover still, raised again.
    auto left = Wall(-0.6f, -0.2f, 3.0f);
    world.world.StepFrames(2);
    EXPECT_EQ(raised, (std::vector<PeekOutDirection>{PeekOutDirection::Cover, PeekOutDirection::Cover}));

    // With the low wall gone only the top-left ray is still blocked, so the direction turns to
    // Right and a third event follows.
    world.world.App().Scenes().Destroy(*low);
    world.world.StepFrames(2);
    EXPECT_EQ(detector->PeekOutDirection(), PeekOutDirection::Right);
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(PeekOutDetectorWorldTest, UnchangedRaysRaiseNothing) {
    world.world.StepFrames(5);
    EXPECT_TRUE(raised.empty());
    auto tall = Wall(-1.0f, 1.0f, 3.0f);
    world.world.StepFrames(5);
    // The tall wall blocks all four rays at once. The direction is None before and after, yet the
    // changed rays raise one event, not four, and the later frames add none.
    EXPECT_EQ(raised, (std::vector<PeekOutDirection>{PeekOutDirection::None}));
}

}  // namespace
