/*
 * Exercises a Ragdoll that switches a set of jointed bodies between being held kinematic and being
 * simulated. Puppet builds the smallest case, two boxes and one joint, with both bodies kinematic
 * at first. The tests step the world and measure positions: the bodies must stay put while held,
 * fall together once activated, and keep their joint when activation is repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

using testing::PhysicsFixture;

// A torso and an arm jointed at the shoulder, one unit apart, held kinematic.
struct Puppet {
    Ref<Rigidbody> torso;
    Ref<Rigidbody> arm;
    // Lives on the torso's object but drives both bodies through the list passed to SetBodies.
    Ref<Ragdoll> ragdoll;

    explicit Puppet(PhysicsFixture& fixture) {
        torso = fixture.FallingBox("Torso", glm::vec3(0.0f, 2.0f, 0.0f));
        arm = fixture.FallingBox("Arm", glm::vec3(1.0f, 2.0f, 0.0f));
        torso->SetIsKinematic(true);
        arm->SetIsKinematic(true);
        Ref<Joint> shoulder = fixture.Add<Joint>(arm->GetGameObject());
        // The anchor is in the arm's own space. With the arm at x = 1 it lies at world (0.5, 2,
        // 0), halfway between the two centers.
        shoulder->SetAnchor(glm::vec3(-0.5f, 0.0f, 0.0f));
        shoulder->SetConnectedBody(torso);
        ragdoll = torso->GetGameObject().AddComponent<Ragdoll>();
        ragdoll->SetBodies({torso, arm});
        ragdoll->SetImpulseBody(torso);
    }

    // Distance between the two centers, 1 at the start. It stays near that only while the joint
    // holds.
    float Spread() const { return glm::distance(torso->GetTransform().Position(), arm->GetTransform().Position()); }
};

TEST(RagdollTest, HeldWhileKinematicFallsJointedWhenActivatedAndRestsWhenDeactivated) {
    PhysicsFixture fixture;
    fixture.Ground();
    Puppet puppet(fixture);
    fixture.GetWorld().StepFrames(30);
    EXPECT_FLOAT_EQ(puppet.torso->GetTransform().Position().y, 2.0f);

    puppet.ragdoll->Activate(glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_TRUE(puppet.ragdoll->IsActive());
    // Read before any frame is stepped, so the impulse must change the torso's velocity within
    // Activate itself.
    EXPECT_GT(puppet.torso->Velocity().z, 0.0f);
    fixture.GetWorld().StepFrames(150);
    EXPECT_LT(puppet.torso->GetTransform().Position().y, 1.0f);
    EXPECT_GT(puppet.torso->GetTransform().Position().z, 0.1f);
    // The shoulder keeps the two together.
    EXPECT_NEAR(puppet.Spread(), 1.0f, 0.1f);

    puppet.ragdoll->Deactivate();
    const glm::vec3 lying = puppet.arm->GetTransform().Position();
    fixture.GetWorld().StepFrames(30);
    // Compared exactly, because a body that is held again must not drift at all.
    EXPECT_EQ(puppet.arm->GetTransform().Position(), lying);
    EXPECT_FALSE(puppet.ragdoll->IsActive());
}

TEST(RagdollTest, AJointSurvivesItsBodiesBeingReadded) {
    PhysicsFixture fixture;
    Puppet puppet(fixture);
    puppet.ragdoll->Activate();
    puppet.ragdoll->Deactivate();
    puppet.ragdoll->Activate();
    // Only the torso is pinned; the arm swings from it, never further than the joint allows.
    puppet.torso->SetIsKinematic(true);
    // Follows the lowest height over the whole swing, since the arm may be on its way up again at
    // the last frame.
    float lowest = puppet.arm->GetTransform().Position().y;
    for (int frame = 0; frame < 100; ++frame) {
        fixture.GetWorld().StepFrames(1);
        lowest = std::min(lowest, puppet.arm->GetTransform().Position().y);
        // The arm's center stays half a unit from the pinned shoulder.
        ASSERT_NEAR(glm::distance(puppet.arm->GetTransform().Position(), glm::vec3(0.5f, 2.0f, 0.0f)), 0.5f, 0.05f)
            << frame;
    }
    // The arm starts at y = 2 and can hang no lower than 2 - 0.5 = 1.5, so passing 1.6 means it
    // swung almost straight down.
    EXPECT_LT(lowest, 1.6f);
}

}  // namespace
}  // namespace engine::physics
