/*
 * Covers the life of a Rigidbody in the world: falling and sleeping, forces, kinematic motion,
 * teleporting, collision filtering, child colliders and fast movement. Each test sets up its own
 * fixture, changes a body through its component or transform, steps a number of frames and
 * compares the resulting positions and velocities. Where a frame count is turned into time, one
 * frame is one fixed step of 0.02 s. Several tests turn gravity off so that the expected motion
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

using testing::PhysicsFixture;

TEST(RigidbodyTest, FallsOntoStaticGroundSettlesAndSleepsAtZeroVelocity) {
    PhysicsFixture fixture;
    fixture.Ground();
    Ref<Rigidbody> body = fixture.FallingBox("Crate", glm::vec3(0.0f, 3.0f, 0.0f));
    ASSERT_TRUE(body->IsInWorld());
    fixture.GetWorld().StepFrames(10);
    EXPECT_LT(body->GetTransform().Position().y, 3.0f);
    EXPECT_LT(body->Velocity().y, 0.0f);
    fixture.GetWorld().StepFrames(400);
    // The ground's top is at y = 0 and the crate is one unit high, so its center comes to rest at
    // 0.5.
    EXPECT_NEAR(body->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(body->IsSleeping());
    // A sleeping body must report exactly zero, not the small remainder it had when it fell
    // asleep.
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(body->AngularVelocity(), glm::vec3(0.0f));
}

// Two separate worlds are built from the same inputs and compared without tolerance. The offset
// and spin of B make it strike A unevenly, so a small difference in order or rounding would show
// in the result.
TEST(RigidbodyTest, RunsRepeatExactly) {
    auto run = [] {
        PhysicsFixture fixture;
        fixture.Ground();
        Ref<Rigidbody> a = fixture.FallingBox("A", glm::vec3(0.0f, 2.0f, 0.0f));
        Ref<Rigidbody> b = fixture.FallingBox("B", glm::vec3(0.3f, 3.5f, 0.2f));
        b->SetAngularVelocity(glm::vec3(1.0f, 2.0f, 0.5f));
        fixture.GetWorld().StepFrames(120);
        return std::make_pair(a->GetTransform().Position(), b->GetTransform().Rotation());
    };
    EXPECT_EQ(run(), run());
}

TEST(RigidbodyTest, ForceModes) {
    PhysicsFixture fixture;
    // Without gravity, the velocities below come from the applied forces alone.
    fixture.Physics().SetGravity(glm::vec3(0.0f));
    Ref<Rigidbody> body = fixture.FallingBox("Body", glm::vec3(0.0f));
    body->SetMass(2.0f);
    // An impulse is divided by the mass and takes effect at once: 4 / 2 = 2.
    body->AddForce(glm::vec3(4.0f, 0.0f, 0.0f), ForceMode::Impulse);
    EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);
    // VelocityChange ignores the mass, so 3 is added as it stands although the body weighs 2.
    body->AddForce(glm::vec3(0.0f, 3.0f, 0.0f), ForceMode::VelocityChange);
    EXPECT_NEAR(body->Velocity().y, 3.0f, 1e-5f);
    body->SetVelocity(glm::vec3(0.0f));
    // A force acts over time, so it needs a step before it shows: 100 / 2 * 0.02 = 1.
    body->AddForce(glm::vec3(0.0f, 0.0f, 100.0f), ForceMode::Force);
    fixture.GetWorld().StepFrames(1);
    // a = F / m over one step of 0.02 s.
    EXPECT_NEAR(body->Velocity().z, 1.0f, 1e-4f);
}

TEST(RigidbodyTest, KinematicBodyFollowsItsTransformReportsItsMotionAndNeverSleeps) {
    PhysicsFixture fixture;
    fixture.Ground();
    Ref<Rigidbody> body = fixture.FallingBox("Mover", glm::vec3(0.0f, 2.0f, 0.0f));
    body->SetIsKinematic(true);
    // Setting the position before each step makes the body cover 0.1 per step, which is reported
    // as 0.1 / 0.02 = 5 units a second. The 300 frames last 6 s, which gives the body time to fall
    // asleep if kinematic bodies were allowed to.
    for (int frame = 0; frame < 300; ++frame) {
        body->GetTransform().SetPosition(glm::vec3(0.1f * static_cast<float>(frame), 2.0f, 0.0f));
        fixture.GetWorld().StepFrames(1);
    }
    EXPECT_FLOAT_EQ(body->GetTransform().Position().y, 2.0f);
    EXPECT_NEAR(body->Velocity().x, 0.1f / PhysicsWorld::FIXED_DELTA, 1e-3f);
    EXPECT_FALSE(body->IsSleeping());

    // Back to dynamic: it is re-added and falls.
    body->SetIsKinematic(false);
    fixture.GetWorld().StepFrames(10);
    EXPECT_LT(body->GetTransform().Position().y, 2.0f);
}

TEST(RigidbodyTest, MovingADynamicBodysTransformTeleportsIt) {
    PhysicsFixture fixture;
    Ref<Rigidbody> body = fixture.FallingBox("Body", glm::vec3(0.0f, 10.0f, 0.0f));
    fixture.GetWorld().StepFrames(5);
    body->GetTransform().SetPosition(glm::vec3(5.0f, 20.0f, 0.0f));
    fixture.GetWorld().StepFrames(1);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().x, 5.0f);
    // One step of falling is allowed for, so y may be slightly under 20, while x has to match
    // exactly.
    EXPECT_GT(body->GetTransform().Position().y, 19.9f);
}

// Each case drops a box on ground that it should or should not land on.
struct FilterCase {
    const char* name;
    // Puts the box on layer 8 instead of 9. The ground is on 9, and only the pair 8 and 9 is
    // switched off.
    bool separateLayers;
    bool ignorePair;
    // Starts on the ground's layer and moves to 8 after five frames, so the filter has to be
    // applied again to a body already in the world.
    bool changeLayerInFlight;
    // The expected outcome: true if the ground stops the box.
    bool lands;
};

class CollisionFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CollisionFilterTest, DecidesWhetherTheBoxLands) {
    const FilterCase& c = GetParam();
    PhysicsFixture fixture;
    // Layer 9 still collides with itself, which is what lets the SameLayer case land.
    fixture.Physics().SetLayerCollision(8, 9, false);
    Ref<GameObject> ground = fixture.Ground(9);
    Ref<Rigidbody> body = fixture.FallingBox("Crate", glm::vec3(0.0f, 1.0f, 0.0f), c.separateLayers ? 8 : 9);
    if (c.ignorePair) {
        fixture.Physics().IgnoreCollision(*ground->GetComponent<BoxCollider>(),
                                          *body->GetGameObject().GetComponent<BoxCollider>());
    }
    if (c.changeLayerInFlight) {
        fixture.GetWorld().StepFrames(5);
        body->GetGameObject().SetLayer(8);
    }
    fixture.GetWorld().StepFrames(100);
    // A box that lands rests at y = 0.5, and one that passes through is well below 0 after 100
    // frames, so the sign of y is enough to tell them apart.
    EXPECT_EQ(body->GetTransform().Position().y > 0.0f, c.lands) << body->GetTransform().Position().y;
}

INSTANTIATE_TEST_SUITE_P(Cases, CollisionFilterTest,
                         ::testing::Values(FilterCase{"SameLayer", false, false, false, true},
                                           FilterCase{"LayersOff", true, false, false, false},
                                           FilterCase{"IgnoredPair", false, true, false, false},
                                           FilterCase{"LayerChangedInFlight", false, false, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RigidbodyTest, ChildCollidersMoveWithTheBodyAndLeaveItWithTheBody) {
    PhysicsFixture fixture;
    fixture.Physics().SetGravity(glm::vec3(0.0f));
    Ref<GameObject> root = fixture.GetWorld().CreateGameObject("Root");
    Ref<GameObject> child = fixture.Box("Child", glm::vec3(2.0f, 0.0f, 0.0f));
    child->GetTransform().SetParent(&root->GetTransform());
    Ref<BoxCollider> childCollider = child->GetComponent<BoxCollider>();
    EXPECT_FALSE(childCollider->AttachedRigidbody());
    // The child and its collider existed before the body did. Adding the body must take over
    // colliders already present further down the hierarchy.
    Ref<Rigidbody> body = fixture.Add<Rigidbody>(*root);
    EXPECT_TRUE(childCollider->AttachedRigidbody() == body);
    body->SetVelocity(glm::vec3(0.0f, 0.0f, 5.0f));
    fixture.GetWorld().StepFrames(10);
    // Ten steps at 5 units a second give 5 * 10 * 0.02 = 1 along z, and the child's sideways
    // offset of 2 is kept.
    EXPECT_NEAR(child->GetTransform().Position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(child->GetTransform().Position().x, 2.0f, 1e-3f);

    // Deactivating the root takes the body out together with its child's collider; activating it
    // again has to restore the attachment as well.
    root->SetActive(false);
    EXPECT_FALSE(body->IsInWorld());
    root->SetActive(true);
    EXPECT_TRUE(childCollider->AttachedRigidbody() == body);
}

}  // namespace
}  // namespace engine::physics

namespace engine::physics {
namespace {

// A small ball at 300 m/s towards a 5 cm wall 3 m away: it moves 6 m a step.
TEST(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinWallThatDiscreteMisses) {
    // Each mode gets a new fixture, so the runs differ in nothing but the detection mode.
    for (const CollisionDetectionMode mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        PhysicsFixture fixture;
        fixture.Physics().SetGravity(glm::vec3(0.0f));
        fixture.Box("Wall", glm::vec3(0.0f, 0.0f, 3.0f), glm::vec3(4.0f, 4.0f, 0.05f));
        Ref<GameObject> ball = fixture.Sphere("Ball", glm::vec3(0.0f), 0.1f);
        Ref<Rigidbody> body = fixture.Add<Rigidbody>(*ball);
        body->SetDetectionMode(mode);
        body->SetVelocity(glm::vec3(0.0f, 0.0f, 300.0f));
        fixture.GetWorld().StepFrames(3);
        // At 6 units a step, the discrete ball goes from z = 0 straight to z = 6 and never
        // overlaps the wall at z = 3. Staying under 3 therefore means that the path between steps
        // was checked.
        const bool stopped = ball->GetTransform().Position().z < 3.0f;
        EXPECT_EQ(stopped, mode == CollisionDetectionMode::Continuous) << ball->GetTransform().Position().z;
    }
}

}  // namespace
}  // namespace engine::physics
