/*
 * Checks when a building that hides the player from the main camera gets its outline. The fixture
 * puts a camera and a player in a world, and Building adds a box with the occlusion handler on it.
 * Each test moves, removes or adds one of these, steps frames so the handlers look again, and
 * reads whether the outline component is enabled. Camera and player are recognised by their tags,
 * which is why tests can replace either one midway.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "Auto-generated/Layers.h"
#include "Auto-generated/Tags.h"
#include "Game/WorldEffects/BuildingOcclusionHandler.h"
#include "Game/WorldEffects/BuildingOutline.h"
#include "Game/WorldEffects/OutlineBuilding.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"

namespace {

using GRVN::Game::WorldEffects::BuildingOcclusionHandler;
using GRVN::Game::WorldEffects::BuildingOutline;
using GRVN::Game::WorldEffects::OutlineBuilding;

// A camera above and behind the origin, looking at it, and the player there; buildings are
// boxes on the building layer placed along or beside the line between them.
class BuildingOcclusionHandlerTest : public ::testing::Test {
protected:
    // The line to the player at the origin runs through the points (0, t, -t), so a building
    // centred at such a point lies exactly on it.
    static constexpr glm::vec3 CAMERA_POSITION{0.0f, 20.0f, -20.0f};

    BuildingOcclusionHandlerTest() {
        auto cameraObject = world.CreateGameObject("Camera");
        cameraObject->GetTransform().SetPosition(CAMERA_POSITION);
        cameraObject->GetTransform().SetRotation(engine::math::LookRotation(-CAMERA_POSITION));
        // The tag is what makes this the main camera; a camera without it is passed over.
        cameraObject->SetTag(engine::render::RenderSystem::MAIN_CAMERA_TAG);
        cameraObject->AddComponent<engine::render::Camera>()->Construct(rendering);
        player = Player(glm::vec3(0.0f));
    }

    engine::Ref<engine::GameObject> Player(const glm::vec3& position) {
        auto object = world.CreateGameObject("Player");
        object->SetTag(std::string(k::Tags::PLAYER));
        object->GetTransform().SetPosition(position);
        return object;
    }

    // Collider and renderer are added before the handler, so the building is complete when AddTo
    // receives it. The box is 3 wide, reaching 1.5 to each side of its position.
    engine::Ref<BuildingOcclusionHandler> Building(const glm::vec3& position, bool trigger = false) {
        auto building = world.CreateGameObject("Building");
        building->SetLayer(k::Layers::BUILDING);
        building->GetTransform().SetPosition(position);
        auto collider = building->AddComponent<engine::physics::BoxCollider>();
        collider->SetSize(glm::vec3(3.0f));
        collider->SetIsTrigger(trigger);
        collider->Construct(physics);
        building->AddComponent<engine::render::Renderer>();
        return BuildingOutline::AddTo(*building, physics, rendering);
    }

    static bool Outlined(const engine::Ref<BuildingOcclusionHandler>& handler) {
        // The outline component stays on the building all the time; being enabled is what counts
        // as outlined.
        return handler->GetGameObject().GetComponent<OutlineBuilding>()->IsEnabled();
    }

    // Declared before the physics world and the render system, which are built from its App and
    // must be destroyed before it.
    engine::testing::World world{engine::physics::PhysicsWorld::FIXED_DELTA};
    std::shared_ptr<engine::physics::PhysicsWorld> physics =
        std::make_shared<engine::physics::PhysicsWorld>(world.App());
    std::shared_ptr<engine::render::RenderSystem> rendering =
        std::make_shared<engine::render::RenderSystem>(world.App());
    engine::Ref<engine::GameObject> player;
};

TEST_F(BuildingOcclusionHandlerTest, OnlyTheFirstBuildingOnTheLineIsOutlined) {
    auto nearCamera = Building(glm::vec3(0.0f, 15.0f, -15.0f));
    auto nearPlayer = Building(glm::vec3(0.0f, 5.0f, -5.0f));
    auto aside = Building(glm::vec3(20.0f, 5.0f, -5.0f));
    world.StepFrames(2);
    EXPECT_TRUE(nearCamera->IsOccluding());
    EXPECT_TRUE(Outlined(nearCamera));
    // This one is on the line too, but the building nearer the camera is hit first.
    EXPECT_FALSE(Outlined(nearPlayer));
    EXPECT_FALSE(Outlined(aside));

    // The player steps out from behind them.
    player->GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    // The line now drifts sideways: at the height of the first box, 13.5 to 16.5, it is already at
    // x 1.75 to 3.25, past the box's edge at 1.5. At the second box it is at 6.75 or more.
    world.StepFrames(1);
    EXPECT_FALSE(Outlined(nearCamera));
}

TEST_F(BuildingOcclusionHandlerTest, ATriggerOnTheLineOutlinesNothing) {
    // Halfway along the line and on the building layer, so being a trigger is the only thing that
    // can rule it out.
    auto trigger = Building(glm::vec3(0.0f, 10.0f, -10.0f), true);
    world.StepFrames(2);
    EXPECT_FALSE(trigger->IsOccluding());
    EXPECT_FALSE(Outlined(trigger));
}

TEST_F(BuildingOcclusionHandlerTest, APlayerThatIsGoneIsFoundAgain) {
    auto building = Building(glm::vec3(0.0f, 10.0f, -10.0f));
    world.StepFrames(2);
    EXPECT_TRUE(Outlined(building));
    world.App().Scenes().Destroy(*player);
    world.StepFrames(2);
    EXPECT_FALSE(Outlined(building));
    // The handler's reference to the destroyed player has to read as empty, or it would not search
    // for a new one.
    EXPECT_FALSE(building->Player());

    auto respawned = Player(glm::vec3(0.0f));
    world.StepFrames(1);
    EXPECT_TRUE(Outlined(building));
    // Compares the address, so a leftover reference to the first player would not pass.
    EXPECT_EQ(building->Player().Get(), &respawned->GetTransform());
}

TEST_F(BuildingOcclusionHandlerTest, WaitsForAMainCameraThatComesLater) {
    // Removed before the building is made, so the handler starts out with no main camera at all.
    world.App().Scenes().Destroy(rendering->MainCamera()->GetGameObject());
    world.StepFrames(1);
    auto building = Building(glm::vec3(0.0f, 10.0f, -10.0f));
    world.StepFrames(2);
    EXPECT_FALSE(Outlined(building));
    // A camera that is not the main one does not count.
    auto other = world.CreateGameObject("Other");
    // Same place and direction as the camera that was removed, which leaves the tag as the only
    // difference between being ignored and being used.
    other->GetTransform().SetPosition(CAMERA_POSITION);
    other->GetTransform().SetRotation(engine::math::LookRotation(-CAMERA_POSITION));
    other->AddComponent<engine::render::Camera>()->Construct(rendering);
    world.StepFrames(1);
    EXPECT_FALSE(Outlined(building));
    other->SetTag(engine::render::RenderSystem::MAIN_CAMERA_TAG);
    world.StepFrames(1);
    EXPECT_TRUE(Outlined(building));
    // A main camera that is merely late is not an error, unlike the absent render system in the
    // next test.
    EXPECT_TRUE(world.Logs().Lines(engine::LogLevel::Error).empty());
}

// Works without the fixture, as it needs a handler given no render system: that must log an error
// and switch the handler off instead of failing on the null.
TEST(BuildingOcclusionHandlerWithoutCameraTest, LogsAndNeverOutlines) {
    engine::testing::World world;
    auto physics = std::make_shared<engine::physics::PhysicsWorld>(world.App());
    auto building = world.CreateGameObject("Building");
    building->AddComponent<engine::render::Renderer>();
    auto handler = BuildingOutline::AddTo(*building, physics, nullptr);
    world.StepFrames(2);
    EXPECT_FALSE(handler->IsEnabled());
    EXPECT_FALSE(building->GetComponent<OutlineBuilding>()->IsEnabled());
    // The renderer began with no materials, so a count of 0 shows that no outline material was
    // added to it.
    EXPECT_EQ(building->GetComponent<engine::render::Renderer>()->SharedMaterials().size(), 0u);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "BuildingOcclusionHandler: MainCamera not found"));
}

}  // namespace
