/*
 * Checks how DitherMask marks the buildings that hide the player from the camera, by reading the
 * property blocks it leaves on their renderers. The fixture creates the buildings and the camera
 * first, then configures the mask on an inactive player and activates it. MoveBoth shifts player
 * and camera and runs one frame, since an update happens after both have moved. Tests then look
 * either at the block's values or at how often a block was set, which tells an update from a frame
 * without one.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Aim/DitherMask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"

namespace {

using engine::render::Material;
using engine::render::MaterialPropertyBlock;
using engine::render::Renderer;
using GRVN::Game::Characters::Aim::DitherMask;

// A player at the origin, a camera above and behind it looking at it, and three buildings
// drawn with the dither material: one between the two, two aside; and one more building of
// another material between them.
class DitherMaskTest : public ::testing::Test {
protected:
    DitherMaskTest() {
        // The line from the camera at (0, 12, -12) to (0, 1, 0) is at about y = 5.6 where z = -5,
        // inside this box's 3 to 7, and at about y = 8.3 where z = -8, inside Plain's 6 to 10.
        // Aside starts at x = 18, far from that line.
        ditherBlocking = Building("Blocking", glm::vec3(0, 5, -5), dither);
        ditherAside = Building("Aside", glm::vec3(20, 5, 0), dither);
        plain = Building("Plain", glm::vec3(0, 8, -8), std::make_shared<const Material>("Plain"));

        auto cameraObject = world.world.CreateGameObject("Camera");
        cameraObject->GetTransform().SetPosition(CAMERA_POSITION);
        cameraObject->GetTransform().SetRotation(
            engine::math::LookRotation(glm::vec3(0, 1, 0) - CAMERA_POSITION, glm::vec3(0, 1, 0)));
        camera = cameraObject->AddComponent<engine::render::Camera>();

        player = world.world.CreateGameObject("Player");
        // The player stays inactive while the mask gets its settings and camera, so it does not
        // start without them. The buildings must already exist by activation: the first test
        // expects two dither renderers before any frame has run.
        player->SetActive(false);
        mask = world.AddPhysics<DitherMask>(*player);
        GRVN::Game::Characters::Aim::DitherMaskSettings settings;
        settings.DitherMaterials = {dither};
        settings.BuildingLayerMask = 1u << k::Layers::BUILDING;
        mask->SetSettings(settings);
        mask->SetMainCamera(camera);
        player->SetActive(true);
    }

    engine::Ref<Renderer> Building(const char* name, const glm::vec3& position,
                                   std::shared_ptr<const Material> material) {
        auto building = world.world.CreateGameObject(name);
        building->SetLayer(k::Layers::BUILDING);
        building->GetTransform().SetPosition(position);
        // The collider sits on the child and the renderer on the parent, so a hit on the wall has
        // to lead to the building's renderer for that building to be marked.
        auto part = world.world.ActiveScene().CreateGameObject("Wall", &building->GetTransform());
        part->SetLayer(k::Layers::BUILDING);
        world.AddPhysics<engine::physics::BoxCollider>(*part)->SetSize(glm::vec3(4.0f));
        auto renderer = building->AddComponent<Renderer>();
        renderer->SetSharedMaterials({std::move(material)});
        return renderer;
    }

    static MaterialPropertyBlock BlockOf(const Renderer& renderer) {
        MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block;
    }

    // Moves both so the next frame updates.
    void MoveBoth(const glm::vec3& playerOffset, const glm::vec3& cameraOffset) {
        // The offsets add to the current positions, so repeated calls accumulate; a zero offset
        // leaves that object where it was.
        player->GetTransform().SetPosition(player->GetTransform().Position() + playerOffset);
        camera->GetTransform().SetPosition(camera->GetTransform().Position() + cameraOffset);
        world.world.StepFrames(1);
    }

    static constexpr glm::vec3 CAMERA_POSITION{0.0f, 12.0f, -12.0f};

    GRVN::Game::Characters::Testing::CharacterTestWorld world;
    std::shared_ptr<const Material> dither = std::make_shared<const Material>("Dither");
    engine::Ref<Renderer> ditherBlocking;
    engine::Ref<Renderer> ditherAside;
    engine::Ref<Renderer> plain;
    engine::Ref<engine::render::Camera> camera;
    engine::Ref<engine::GameObject> player;
    engine::Ref<DitherMask> mask;
};

TEST_F(DitherMaskTest, TheBuildingInTheWayIsMarkedBlockingAndAllDitherRenderersTakeTheSize) {
    EXPECT_EQ(mask->DitherRendererCount(), 2u);
    MoveBoth(glm::vec3(0.1f, 0, 0), glm::vec3(0.1f, 0, 0));

    const MaterialPropertyBlock blocking = BlockOf(*ditherBlocking);
    const MaterialPropertyBlock aside = BlockOf(*ditherAside);
    EXPECT_EQ(blocking.GetFloat(DitherMask::IS_BLOCKING_ID), 1.0f);
    EXPECT_EQ(aside.GetFloat(DitherMask::IS_BLOCKING_ID), 0.0f);
    // The size goes to the renderer aside as well as to the blocking one: a single hit decides it
    // for both. It is 4 while something blocks and 0 otherwise, as the next test shows.
    EXPECT_EQ(blocking.GetFloat(DitherMask::SIZE_ID), 4.0f);
    EXPECT_EQ(aside.GetFloat(DitherMask::SIZE_ID), 4.0f);
    EXPECT_EQ(plain->PropertyBlockSetCount(), 0u) << "a renderer of another material takes no part";

    const glm::vec3 viewport = camera->WorldToViewportPoint(player->GetTransform().Position() + glm::vec3(0, 1, 0));
    EXPECT_EQ(blocking.GetVector(DitherMask::POSITION_ID), glm::vec4(viewport, 0.0f));
    // Player and camera both moved 0.1 along x, so the player is still in the middle of the view
    // horizontally.
    EXPECT_NEAR(viewport.x, 0.5f, 1e-3f);
}

TEST_F(DitherMaskTest, WithNothingInTheWayNothingBlocksAndTheSizeIsTheOtherOne) {
    // Both buildings on the line have to go, because Plain has a collider on the same layer even
    // though its material takes no part.
    world.world.App().Scenes().Destroy(ditherBlocking->GetGameObject());
    world.world.App().Scenes().Destroy(plain->GetGameObject());
    // This frame lets the destruction take effect before the move that makes the mask update.
    world.world.StepFrames(1);
    MoveBoth(glm::vec3(0.1f, 0, 0), glm::vec3(0.1f, 0, 0));
    EXPECT_EQ(BlockOf(*ditherAside).GetFloat(DitherMask::IS_BLOCKING_ID), 0.0f);
    EXPECT_EQ(BlockOf(*ditherAside).GetFloat(DitherMask::SIZE_ID), 0.0f);
    EXPECT_TRUE(mask->BlockingRenderers().empty());
}

TEST_F(DitherMaskTest, WhileThePlayerStandsStillNothingIsTouchedEvenWhenTheCameraMoves) {
    MoveBoth(glm::vec3(0.1f, 0, 0), glm::vec3(0.1f, 0, 0));
    ASSERT_EQ(ditherAside->PropertyBlockSetCount(), 1u);
    // The camera ends 1.5 away from where it was at the last update. That distance still counts
    // when the player finally moves, because movement is measured from the last update and not
    // from the previous frame.
    for (int32_t i = 0; i < 3; ++i) {
        MoveBoth(glm::vec3(0.0f), glm::vec3(0.5f, 0, 0));
    }
    EXPECT_EQ(ditherAside->PropertyBlockSetCount(), 1u);
    // Both have moved since the last update once the player moves too.
    MoveBoth(glm::vec3(0.5f, 0, 0), glm::vec3(0.0f));
    EXPECT_EQ(ditherAside->PropertyBlockSetCount(), 2u);
    // The camera has not moved since that update.
    MoveBoth(glm::vec3(0.5f, 0, 0), glm::vec3(0.0f));
    EXPECT_EQ(ditherAside->PropertyBlockSetCount(), 2u);
}

// The mask counted the destroyed renderer when it was activated, so the update has to get past it
// and still reach the one that is left, whose block is set exactly once.
TEST_F(DitherMaskTest, ADestroyedDitherRendererIsSkipped) {
    world.world.App().Scenes().Destroy(ditherBlocking->GetGameObject());
    world.world.StepFrames(1);
    MoveBoth(glm::vec3(0.1f, 0, 0), glm::vec3(0.1f, 0, 0));
    EXPECT_EQ(ditherAside->PropertyBlockSetCount(), 1u);
}

}  // namespace
