/*
 * Drives a capsule character through small physics scenes and checks where it ends up: landing,
 * walking, sliding along a wall, meeting a ledge, being teleported and overlapping a crate. Each
 * test builds its own PhysicsFixture, whose frames are one fixed step of 0.02 s, so the expected
 * distances are frames times step times speed. Character places the controller and Walk calls
 * SimpleMove once before each frame. The tests that walk first walk at zero velocity, so that the
 * character has landed before anything is measured.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

using testing::PhysicsFixture;

// A 2 m capsule whose bottom is at the object's position.
Ref<CharacterController> Character(PhysicsFixture& fixture, const glm::vec3& position) {
    Ref<GameObject> object = fixture.GetWorld().CreateGameObject("Character");
    object->GetTransform().SetPosition(position);
    Ref<CharacterController> controller = fixture.Add<CharacterController>(*object);
    // Half of the 2 m height, which puts the capsule's bottom at the object's own y.
    controller->SetCenter(glm::vec3(0.0f, 1.0f, 0.0f));
    return controller;
}

// Walks the controller for `frames` frames at `velocity`.
void Walk(PhysicsFixture& fixture, CharacterController& controller, const glm::vec3& velocity, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        controller.SimpleMove(velocity);
        fixture.GetWorld().StepFrames(1);
    }
}

TEST(CharacterControllerTest, FallsUnderGravityThenWalksOnTheGround) {
    PhysicsFixture fixture;
    fixture.Ground();
    Ref<CharacterController> controller = Character(fixture, glm::vec3(0.0f, 1.0f, 0.0f));
    // Five frames are 0.1 s, or about 5 cm of fall at 9.81 m/s²: enough to pass the 0.99 bound
    // while still far from the ground.
    Walk(fixture, *controller, glm::vec3(0.0f), 5);
    EXPECT_LT(controller->GetTransform().Position().y, 0.99f);
    EXPECT_FALSE(controller->IsGrounded());
    // Another 1.2 s, where a fall of 1 m takes about 0.45 s, so the character has landed well
    // before the checks.
    Walk(fixture, *controller, glm::vec3(0.0f), 60);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(controller->GetTransform().Position().y, 0.0f, 0.05f);
    // 50 frames of 0.02 s at 2 m/s.
    Walk(fixture, *controller, glm::vec3(0.0f, 0.0f, 2.0f), 50);
    EXPECT_NEAR(controller->GetTransform().Position().z, 2.0f, 0.01f);
    EXPECT_NEAR(controller->GetTransform().Position().y, 0.0f, 0.05f);
    EXPECT_TRUE(controller->IsGrounded());
}

// Once landed, the controller rests at one height: standing or walking on flat ground it
// reports no vertical speed, so a still character reads as still.
TEST(CharacterControllerTest, ALandedControllerKeepsItsHeightStandingAndWalking) {
    PhysicsFixture fixture;
    fixture.Ground();
    Ref<CharacterController> controller = Character(fixture, glm::vec3(0.0f, 0.5f, 0.0f));
    Walk(fixture, *controller, glm::vec3(0.0f), 60);
    ASSERT_TRUE(controller->IsGrounded());
    // Standing, walking and standing again, so that starting and stopping are covered as well as
    // steady motion.
    for (const glm::vec3 velocity : {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 2.0f), glm::vec3(0.0f)}) {
        for (int frame = 0; frame < 20; ++frame) {
            // Read anew each frame, so the check below limits the change per frame and not the
            // distance from the first height.
            const float height = controller->GetTransform().Position().y;
            Walk(fixture, *controller, velocity, 1);
            EXPECT_TRUE(controller->IsGrounded());
            EXPECT_NEAR(controller->GetTransform().Position().y, height, 1e-4f) << frame;
            EXPECT_NEAR(controller->Velocity().y, 0.0f, 5e-3f) << frame;
        }
    }
}

TEST(CharacterControllerTest, SlidesAlongAWall) {
    PhysicsFixture fixture;
    fixture.Ground();
    // A wall across +x at x = 1.
    fixture.Box("Wall", glm::vec3(1.5f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 20.0f));
    Ref<CharacterController> controller = Character(fixture, glm::vec3(0.0f, 0.05f, 0.0f));
    Walk(fixture, *controller, glm::vec3(0.0f), 10);
    Walk(fixture, *controller, glm::vec3(2.0f, 0.0f, 2.0f), 50);
    const glm::vec3 position = controller->GetTransform().Position();
    // Without the wall x would reach 2 m after 50 frames. The wall's face at x = 1 stops the
    // capsule's centre one radius earlier, at 1 - 0.5 = 0.5.
    EXPECT_NEAR(position.x, 0.5f, 0.05f);
    // The free run along z is also 2 m; the lower bound allows some loss while sliding but fails
    // if the wall stops the character.
    EXPECT_GT(position.z, 1.5f);
}

struct LedgeCase {
    const char* name;
    float height;
    bool climbs;
};

class CharacterLedgeTest : public ::testing::TestWithParam<LedgeCase> {};

TEST_P(CharacterLedgeTest, ClimbsLedgesUpToTheStepOffset) {
    const LedgeCase& c = GetParam();
    PhysicsFixture fixture;
    fixture.Ground();
    // Centred at half its height, so it stands on the ground with its top at c.height. It covers z
    // = 2 to 4.
    fixture.Box("Ledge", glm::vec3(0.0f, c.height * 0.5f, 3.0f), glm::vec3(4.0f, c.height, 2.0f));
    Ref<CharacterController> controller = Character(fixture, glm::vec3(0.0f, 0.05f, 0.0f));
    controller->SetStepOffset(0.3f);
    Walk(fixture, *controller, glm::vec3(0.0f), 10);
    // 75 frames at 2 m/s make 3 m, which ends a climber in the middle of the ledge. A blocked
    // character stops near z = 1.5, its radius short of the face, so the 2.5 m limit below
    // separates the two.
    Walk(fixture, *controller, glm::vec3(0.0f, 0.0f, 2.0f), 75);
    const glm::vec3 position = controller->GetTransform().Position();
    EXPECT_EQ(position.z > 2.5f, c.climbs) << position.z;
    if (c.climbs) {
        EXPECT_NEAR(position.y, c.height, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterLedgeTest,
                         ::testing::Values(LedgeCase{"Low", 0.2f, true}, LedgeCase{"High", 0.6f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CharacterControllerTest, LeavesTheWorldWhileDisabledSoItCanBeTeleported) {
    PhysicsFixture fixture;
    Ref<CharacterController> controller = Character(fixture, glm::vec3(0.0f, 0.0f, 5.0f));
    // Runs along +z at y = 1, the middle of the capsule's height. The capsule's near side is one
    // 0.5 m radius before its centre: 4.5 m for z = 5, and 7.5 m after the move to z = 8.
    const math::Ray ray(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    RaycastHit hit;
    ASSERT_TRUE(fixture.Physics().Raycast(ray, 100.0f, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 5e-3f);
    controller->SetEnabled(false);
    EXPECT_FALSE(fixture.Physics().Raycast(ray, 100.0f, hit));
    EXPECT_EQ(controller->Move(glm::vec3(1.0f, 0.0f, 0.0f)), 0u);
    controller->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));
    controller->SetEnabled(true);
    // No frame is stepped after enabling, so the controller has to be back in the physics world at
    // its new position right away.
    ASSERT_TRUE(fixture.Physics().Raycast(ray, 100.0f, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 5e-3f);
}

TEST(CharacterControllerTest, PushesNothing) {
    PhysicsFixture fixture;
    fixture.Ground();
    Ref<Rigidbody> crate = fixture.FallingBox("Crate", glm::vec3(0.0f, 0.5f, 0.0f));
    // Lets the crate come to rest first, so that its own settling is not mistaken for a push.
    fixture.GetWorld().StepFrames(60);
    const glm::vec3 before = crate->GetTransform().Position();
    // Set down overlapping the crate: the crate stays where it was.
    Character(fixture, glm::vec3(0.6f, 0.0f, 0.0f));
    // The crate reaches x = 0.5 and the capsule, centred at 0.6 with radius 0.5, starts at x =
    // 0.1, so they overlap by up to 0.4 m throughout these frames.
    fixture.GetWorld().StepFrames(30);
    EXPECT_NEAR(glm::distance(crate->GetTransform().Position(), before), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::physics
