/*
 * Checks the blob shadow that follows a target across the ground. Each frame the controller looks
 * for ground below its target, places the shadow just above it and scales it by the target's
 * height. When no ground is in reach or no target is set, the shadow keeps its last position. The
 * fixture's ground, shadow and ray share one physics world, and a test moves the target, runs a
 * frame and then reads the shadow's transform.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "Auto-generated/Layers.h"
#include "Game/WorldEffects/BlobShadow.h"
#include "Game/WorldEffects/ShadowController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/testing/World.h"
#include "src/Support/GlmPrinters.h"

namespace {

using GRVN::Game::WorldEffects::BlobShadow;
using GRVN::Game::WorldEffects::ShadowController;

TEST(ShadowScaleTest, GrowsWithHeightAndNeverBelowTheSmallestScale) {
    ShadowController::Settings settings;
    EXPECT_FLOAT_EQ(ShadowController::ShadowScale(settings, 0.0f), 1.0f);
    // The values fit a base of 1 plus 0.1 for each unit of height: 1 + 10 * 0.1 = 2.
    EXPECT_FLOAT_EQ(ShadowController::ShadowScale(settings, 10.0f), 2.0f);
    settings.baseScale = -50.0f;
    // The sum would be -50 + 1 = -49, and a negative scale would mirror the disc, so the result
    // stops at 0.1.
    EXPECT_FLOAT_EQ(ShadowController::ShadowScale(settings, 10.0f), 0.1f);
}

// Ground whose top is at y = 0, and a target above it with its blob shadow.
class ShadowControllerTest : public ::testing::Test {
protected:
    ShadowControllerTest() {
        auto ground = world.CreateGameObject("Ground");
        // The box is 1 high and centred at -0.5, so it spans -1 to 0. Sideways it reaches from -10
        // to 10.
        ground->GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        auto collider = ground->AddComponent<engine::physics::BoxCollider>();
        collider->SetSize(glm::vec3(20.0f, 1.0f, 20.0f));
        collider->Construct(physics);
        target = world.CreateGameObject("Target");
        shadow = BlobShadow::AddTo(*target);
        shadow->Construct(physics);
    }

    engine::Transform& Shadow() { return shadow->GetTransform(); }

    // The world has to be declared before the physics world, whose initialiser takes world.App();
    // members are initialised in the order of declaration.
    engine::testing::World world{engine::physics::PhysicsWorld::FIXED_DELTA};
    std::shared_ptr<engine::physics::PhysicsWorld> physics =
        std::make_shared<engine::physics::PhysicsWorld>(world.App());
    engine::Ref<engine::GameObject> target;
    engine::Ref<ShadowController> shadow;
};

TEST_F(ShadowControllerTest, LiesFlatOnTheGroundUnderTheTargetScaledByItsHeight) {
    target->GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, 4.0f));
    world.StepFrames(1);
    EXPECT_NEAR(Shadow().Position().x, 3.0f, 1e-4f);
    // The shadow lies 0.01 above the ground's top, not level with it, where the two surfaces would
    // fight for the same depth.
    EXPECT_NEAR(Shadow().Position().y, 0.01f, 1e-4f);
    EXPECT_NEAR(Shadow().Position().z, 4.0f, 1e-4f);
    EXPECT_NEAR(Shadow().LocalScale().x, 1.0f, 1e-4f);
    // The disc's front (-z) faces up.
    const glm::vec3 front = Shadow().Rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    EXPECT_NEAR(front.y, 1.0f, 1e-5f);

    target->GetTransform().SetPosition(glm::vec3(3.0f, 10.0f, 4.0f));
    world.StepFrames(1);
    // The target rose by 10 but the shadow stays at the ground; only its scale answers, going from
    // 1 to 2.
    EXPECT_NEAR(Shadow().Position().y, 0.01f, 1e-4f);
    EXPECT_NEAR(Shadow().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Shadow().LocalScale().z, 2.0f, 1e-4f);
}

TEST_F(ShadowControllerTest, StaysWhereItWasWithoutGroundInReachOrWithoutTarget) {
    // This shadow is set up by hand on an object of its own, so the settings and the target can be
    // changed one at a time.
    auto loose = world.CreateGameObject("LooseShadow");
    auto controller = loose->AddComponent<ShadowController>();
    controller->Construct(physics);
    controller->SetSettings(BlobShadow::DefaultSettings());
    controller->SetTargetObject(&target->GetTransform());
    target->GetTransform().SetPosition(glm::vec3(1.0f, 5.0f, 0.0f));
    world.StepFrames(1);
    const glm::vec3 placed = loose->GetTransform().Position();
    EXPECT_NEAR(placed.y, 0.01f, 1e-4f);
    // Height 5 gives 1 + 5 * 0.1 = 1.5.
    EXPECT_NEAR(loose->GetTransform().LocalScale().x, 1.5f, 1e-4f);

    // Off the ground's edge, then higher than the ray reaches, then without a target.
    target->GetTransform().SetPosition(glm::vec3(50.0f, 5.0f, 0.0f));
    world.StepFrames(1);
    // Compared exactly, without a tolerance: the position must not be written at all in a frame
    // that finds no ground.
    EXPECT_EQ(loose->GetTransform().Position(), placed);
    ShadowController::Settings settings = controller->GetSettings();
    // The target is back over the ground at height 5, so a ray of length 2 is the only thing that
    // keeps the shadow from moving.
    settings.rayDistance = 2.0f;
    controller->SetSettings(settings);
    target->GetTransform().SetPosition(glm::vec3(2.0f, 5.0f, 0.0f));
    world.StepFrames(1);
    EXPECT_EQ(loose->GetTransform().Position(), placed);
    controller->SetTargetObject({});
    // Height 1 is within the ray's 2 units and x = 3 is over the ground, so a target still held
    // would move the shadow.
    target->GetTransform().SetPosition(glm::vec3(3.0f, 1.0f, 0.0f));
    world.StepFrames(1);
    EXPECT_EQ(loose->GetTransform().Position(), placed);
}

TEST(BlobShadowTest, TheDiscFacesMinusZ) {
    const auto mesh = BlobShadow::DiscMesh();
    // One normal for each vertex, so the loop below covers the whole disc. The fixture's test that
    // rotates -z upwards depends on this facing.
    ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
    for (const glm::vec3& normal : mesh->Normals()) {
        EXPECT_NEAR(normal.z, -1.0f, 1e-5f);
    }
}

}  // namespace
