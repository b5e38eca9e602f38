#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

using testing::PhysicsFixture;

// Keeps the first contact the object's colliders began with the named object.
class FirstContact : public Behaviour {
public:
    std::string with;
    bool seen = false;
    Collision collision;

protected:
    void OnCollisionEnter(const Collision& contact) override {
        if (!seen && contact.gameObject && contact.gameObject->Name() == with) {
            seen = true;
            collision = contact;
        }
    }
};

// A kinematic pusher driven by two half moves per step, as a mover that passes a point of its
// route within a step does, into a box resting on the ground.
TEST(KinematicMoveTest, MovesWithinAStepAddUpAndTheBodyCarriesThatVelocityIntoItsContacts) {
    constexpr float SPEED = 10.0f;
    const float halfMove = 0.5f * SPEED * PhysicsWorld::FIXED_DELTA;
    PhysicsFixture fixture;
    fixture.Ground();
    Ref<Rigidbody> target = fixture.FallingBox("Target", glm::vec3(0.0f, 0.5f, 0.0f));
    Ref<FirstContact> targetContact = target->GetGameObject().AddComponent<FirstContact>();
    targetContact->with = "Pusher";
    Ref<Rigidbody> pusher = fixture.FallingBox("Pusher", glm::vec3(-3.0f, 0.6f, 0.0f));
    pusher->SetIsKinematic(true);
    fixture.GetWorld().StepFrames(5);

    const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    for (int frame = 0; frame < 30; ++frame) {
        for (int half = 0; half < 2; ++half) {
            const glm::vec3 next = pusher->GetTransform().Position() + glm::vec3(halfMove, 0.0f, 0.0f);
            pusher->Move(next, facing);
            // At once: the second half starts where the first ended.
            ASSERT_FLOAT_EQ(pusher->GetTransform().Position().x, next.x);
        }
        fixture.GetWorld().StepFrames(1);
    }
    EXPECT_NEAR(pusher->GetTransform().Position().x, -3.0f + 30.0f * 2.0f * halfMove, 1e-4f);
    EXPECT_NEAR(pusher->Velocity().x, SPEED, 1e-2f);
    ASSERT_TRUE(targetContact->seen);
    // The pusher's velocity minus the resting target's.
    EXPECT_NEAR(targetContact->collision.relativeVelocity.x, SPEED, 1e-2f);
    // Shoved along at about the pusher's speed, not merely nudged out of its way.
    EXPECT_GT(target->Velocity().x, 0.8f * SPEED);
    EXPECT_GT(target->GetTransform().Position().x, pusher->GetTransform().Position().x);
}

}  // namespace
}  // namespace engine::physics
