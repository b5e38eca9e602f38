/*
 * Runs navigation agents on a small baked ground and checks where they end up, how fast they move
 * and what they report. Most tests place an agent through the fixture, give it a destination, step
 * the world for a fixed simulated time and then read its transform, velocity and remaining
 * distance. Bounds are loose where steering decides the exact value and exact where a value must
 * stay untouched. The wall across x = 0 and the island east of the slab supply the detours and the
 * unreachable goal. Two tests limit the crowd's capacity to check how slots are taken and freed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/navigation/NavigationFixture.h"

namespace engine::navigation {
namespace {

using testing::NavigationFixture;

// Leaves out y, because the mesh surface may lie slightly off the true ground and a destination
// may be set above it.
float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Aims its object at a fixed yaw in every Update, as a shooter turning toward its target does.
class AimInUpdate : public Behaviour {
public:
    static constexpr float YAW = 90.0f;

protected:
    void Update() override { GetTransform().SetRotation(math::YawRotation(YAW)); }
};

TEST(NavMeshAgentTest, WalksAroundTheWallToItsDestinationWhichReadsBackAsSet) {
    NavigationFixture fixture;
    Ref<NavMeshAgent> agent = fixture.Agent(glm::vec3(-8.0f, 0.0f, 0.0f));
    ASSERT_TRUE(agent->IsOnNavMesh());
    // Slightly above the ground: the agent aims at the point below, the destination stays as set.
    const glm::vec3 destination(8.0f, 0.25f, 0.0f);
    ASSERT_TRUE(agent->SetDestination(destination));
    EXPECT_EQ(agent->Destination(), destination);
    // The path is read after frames have run, not straight after SetDestination. The shortest way
    // bends round (-1.5, 12.5) and (1.5, 12.5), which is about 14.1 + 3 + 14.1 = 31 m.
    fixture.GetWorld().StepFrames(2);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_FALSE(agent->IsPathPartial());
    // Around the wall's end at z = 12: well over the 16 m straight line.
    EXPECT_GT(agent->RemainingDistance(), 28.0f);
    fixture.GetWorld().StepSeconds(20.0);
    const glm::vec3 reached = agent->GetTransform().Position();
    EXPECT_LT(Flat(reached, destination), 0.3f);
    EXPECT_NEAR(reached.y, 0.0f, 0.25f);
    EXPECT_LT(agent->RemainingDistance(), 0.3f);
    EXPECT_LT(glm::length(agent->Velocity()), 0.2f);
    EXPECT_EQ(agent->Destination(), destination);
}

TEST(NavMeshAgentTest, AnUnreachableDestinationGivesAPartialPathAndTheAgentStopsAtItsEnd) {
    NavigationFixture fixture;
    Ref<NavMeshAgent> agent = fixture.Agent(glm::vec3(10.0f, 0.0f, 0.0f));
    const glm::vec3 island(35.0f, 0.0f, 0.0f);
    // The request is accepted although no path leads there, because the island has mesh of its
    // own. Only the path shows that the goal cannot be reached.
    ASSERT_TRUE(agent->SetDestination(island));
    fixture.GetWorld().StepSeconds(12.0);
    EXPECT_TRUE(agent->IsPathPartial());
    const glm::vec3 reached = agent->GetTransform().Position();
    // The mesh's east edge (x = 19.25) is the reachable point nearest the island; the agent
    // keeps its radius (0.5 m) from the edge.
    EXPECT_NEAR(reached.x, 18.75f, 0.15f);
    EXPECT_NEAR(reached.z, 0.0f, 0.5f);
    EXPECT_LT(glm::length(agent->Velocity()), 0.2f);
    // The remaining distance is measured to the end of the partial path. Measured to the island it
    // would be about 16 m here.
    EXPECT_LT(agent->RemainingDistance(), 0.6f);
    EXPECT_EQ(agent->Destination(), island);
}

TEST(NavMeshAgentTest, StopsWhenTheRestOfItsPathIsWithinTheStoppingDistance) {
    NavigationFixture fixture;
    Ref<NavMeshAgent> agent = fixture.Agent(glm::vec3(-15.0f, 0.0f, 15.0f));
    agent->SetStoppingDistance(3.0f);
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-5.0f, 0.0f, 15.0f)));
    fixture.GetWorld().StepSeconds(8.0);
    const float left = Flat(agent->GetTransform().Position(), agent->Destination());
    // It halts from full speed after crossing the stopping distance, so a little inside it.
    EXPECT_LE(left, 3.0f);
    // The lower bound fails if the agent ignores the stopping distance and walks all the way.
    EXPECT_GT(left, 1.5f);
    EXPECT_LT(glm::length(agent->Velocity()), 0.2f);
    // The remaining distance still counts the metres left; it neither drops to zero on stopping
    // nor has the stopping distance taken off.
    EXPECT_NEAR(agent->RemainingDistance(), left, 0.3f);

    // A farther destination moves it on.
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-5.0f, 0.0f, 5.0f)));
    // The new goal is about 10 m from where it halted, well outside the 3 m, so the agent has to
    // start again without any other call.
    fixture.GetWorld().StepSeconds(8.0);
    EXPECT_LE(Flat(agent->GetTransform().Position(), agent->Destination()), 3.0f);
}

TEST(NavMeshAgentTest, ATimeScaleOfZeroStopsItAndIsStoppedHaltsItKeepingItsDestination) {
    NavigationFixture fixture;
    Ref<NavMeshAgent> agent = fixture.Agent(glm::vec3(-15.0f, 0.0f, 15.0f));
    const glm::vec3 destination(-5.0f, 0.0f, 15.0f);
    ASSERT_TRUE(agent->SetDestination(destination));
    // Half a second gets the agent moving, so the freeze below is tested on a walking agent and
    // not on one at rest.
    fixture.GetWorld().StepSeconds(0.5);
    const glm::vec3 before = agent->GetTransform().Position();
    fixture.GetWorld().App().GetTime().SetTimeScale(0.0f);
    fixture.GetWorld().StepSeconds(1.0);
    // Exact equality holds because no simulated time passes at scale zero, so not even a tiny
    // drift is allowed.
    EXPECT_EQ(agent->GetTransform().Position(), before);
    fixture.GetWorld().App().GetTime().SetTimeScale(1.0f);

    agent->SetIsStopped(true);
    // Two seconds let it slow down before the halting place is recorded; otherwise the last of its
    // braking would count as drift in the next check.
    fixture.GetWorld().StepSeconds(2.0);
    const glm::vec3 halted = agent->GetTransform().Position();
    fixture.GetWorld().StepSeconds(1.0);
    EXPECT_LT(Flat(agent->GetTransform().Position(), halted), 0.01f);
    EXPECT_GT(Flat(halted, destination), 3.0f);
    EXPECT_EQ(agent->Destination(), destination);

    // Clearing the flag is enough to go on: the destination was kept, so it is not set again.
    agent->SetIsStopped(false);
    fixture.GetWorld().StepSeconds(6.0);
    EXPECT_LT(Flat(agent->GetTransform().Position(), destination), 0.3f);
}

TEST(NavMeshAgentTest, ATransformMovedFromOutsideIsAWarpAndTheAgentWalksOnFromThere) {
    NavigationFixture fixture;
    Ref<NavMeshAgent> agent = fixture.Agent(glm::vec3(-15.0f, 0.0f, 15.0f));
    const glm::vec3 destination(-15.0f, 0.0f, -15.0f);
    ASSERT_TRUE(agent->SetDestination(destination));
    fixture.GetWorld().StepSeconds(1.0);
    // East of the wall: the way back round its north end is long.
    agent->GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, -15.0f));
    fixture.GetWorld().StepFrames(3);
    EXPECT_LT(Flat(agent->GetTransform().Position(), glm::vec3(10.0f, 0.0f, -15.0f)), 0.5f);
    // Round the wall's end at z = 12.5 the way is about 29 + 3 + 31 = 62 m, against 25 m in a
    // straight line. A path still planned from the old place would be far shorter.
    EXPECT_GT(agent->RemainingDistance(), 50.0f);

    // Warp puts it back west of the wall, 5 m from the goal. No new SetDestination follows, so
    // arriving shows that the destination outlives both jumps.
    EXPECT_TRUE(agent->Warp(glm::vec3(-10.0f, 0.0f, -15.0f)));
    fixture.GetWorld().StepSeconds(3.0);
    EXPECT_LT(Flat(agent->GetTransform().Position(), destination), 0.3f);
}

TEST(NavMeshAgentTest, ARotationWrittenInUpdateStandsAndIsNoWarpWhileAMoveOutOfReachLeavesTheMesh) {
    NavigationFixture fixture;
    Ref<NavMeshAgent> agent = fixture.Agent(glm::vec3(-15.0f, 0.0f, 15.0f), "Shooter");
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-15.0f, 0.0f, -15.0f)));
    // One second brings it up to cruising speed, which is the yardstick for the loop below. The
    // assertion on it keeps that comparison from passing with a speed near zero.
    fixture.GetWorld().StepSeconds(1.0);
    const float cruising = glm::length(agent->Velocity());
    ASSERT_GT(cruising, 3.0f);
    // A yaw of 90 degrees turns +z to +x, while the agent walks toward -z. The two facings differ
    // clearly, so a body turned by navigation would fail the check on forward.x.
    agent->GetGameObject().AddComponent<AimInUpdate>();
    for (int frame = 0; frame < 30; ++frame) {
        fixture.GetWorld().StepFrames(1);
        // Navigation ran before Update, so what Update wrote is what the frame ends with; a
        // warp would have started the agent again from rest.
        const glm::vec3 forward = agent->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        ASSERT_NEAR(forward.x, 1.0f, 1e-4f) << frame;
        ASSERT_GT(glm::length(agent->Velocity()), cruising * 0.9f) << frame;
    }

    // The slab ends at z = 20, so this is 60 m away from any mesh. The agent gives up the mesh and
    // leaves the object where it was put, and does not pull it back.
    agent->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 80.0f));
    fixture.GetWorld().StepFrames(1);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_TRUE(fixture.GetWorld().Logs().Contains(
        LogLevel::Warning, "NavMeshAgent 'Shooter': moved to (0, 0, 80), out of the mesh's reach; it leaves the mesh"));
    EXPECT_EQ(agent->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 80.0f));
}

TEST(NavMeshAgentTest, DisablingFreesTheSlotAndEnablingReattachesWhereTheBodyLies) {
    // With room for a single agent, enabling it again can only succeed if disabling really gave
    // the slot back.
    NavigationFixture fixture(1);
    Ref<NavMeshAgent> agent = fixture.Agent(glm::vec3(-15.0f, 0.0f, 15.0f), "Ragdoll");
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-15.0f, 0.0f, -15.0f)));
    EXPECT_EQ(fixture.Navigation().AttachedCount(), 1);
    agent->SetEnabled(false);
    EXPECT_EQ(fixture.Navigation().AttachedCount(), 0);
    EXPECT_FALSE(agent->IsOnNavMesh());

    // The body is thrown while the agent is off.
    agent->GetTransform().SetPosition(glm::vec3(-12.0f, 0.0f, 5.0f));
    // These frames run while the agent is off, so the move is not taken for a warp of an attached
    // agent.
    fixture.GetWorld().StepFrames(2);
    agent->SetEnabled(true);
    // Attaching happens inside SetEnabled, at the object's present position; no frame has to run
    // first.
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_EQ(fixture.Navigation().AttachedCount(), 1);
    // The old goal is dropped by disabling. If it had been kept, a second of walking would carry
    // the agent far beyond the 0.01 m allowed.
    fixture.GetWorld().StepSeconds(1.0);
    EXPECT_LT(Flat(agent->GetTransform().Position(), glm::vec3(-12.0f, 0.0f, 5.0f)), 0.01f);
    EXPECT_FALSE(agent->HasPath());
}

TEST(NavMeshAgentTest, BeyondTheCapacityOrOffTheMeshItIsRefusedWithALog) {
    NavigationFixture fixture(2);
    // The returned references are dropped, yet both agents keep their slots, as the full crowd
    // below shows.
    fixture.Agent(glm::vec3(-15.0f, 0.0f, 15.0f), "First");
    fixture.Agent(glm::vec3(-10.0f, 0.0f, 15.0f), "Second");
    Ref<NavMeshAgent> third = fixture.Agent(glm::vec3(-5.0f, 0.0f, 15.0f), "Third");
    EXPECT_FALSE(third->IsOnNavMesh());
    // This goal lies on the mesh, so the refusal comes from the agent having no slot and not from
    // the point.
    EXPECT_FALSE(third->SetDestination(glm::vec3(-5.0f, 0.0f, 5.0f)));
    EXPECT_TRUE(fixture.GetWorld().Logs().Contains(
        LogLevel::Warning, "NavigationSystem: the crowd is full (2 agents); 'Third' is not on the mesh"));

    // A second fixture with the default capacity, so that a full crowd cannot be the reason for
    // the refusals that follow.
    NavigationFixture roomy;
    Ref<NavMeshAgent> far = roomy.Agent(glm::vec3(100.0f, 0.0f, 100.0f), "Far");
    EXPECT_FALSE(far->IsOnNavMesh());
    EXPECT_FALSE(far->SetDestination(glm::vec3(0.0f)));
    // Off the mesh the remaining distance reads 0, the same as on arrival, so code that waits for
    // arrival must also ask IsOnNavMesh.
    EXPECT_EQ(far->RemainingDistance(), 0.0f);
    EXPECT_TRUE(roomy.GetWorld().Logs().Contains(
        LogLevel::Warning,
        "NavMeshAgent 'Far': no navigation mesh within reach of (100, 0, 100); it is not on the mesh"));
    // A destination nowhere near the mesh is refused too.
    Ref<NavMeshAgent> near = roomy.Agent(glm::vec3(0.0f, 0.0f, 18.0f), "Near");
    EXPECT_FALSE(near->SetDestination(glm::vec3(0.0f, 0.0f, 60.0f)));
}

TEST(NavMeshAgentTest, TheBodyTurnsTowardItsVelocityAtTheAngularSpeed) {
    NavigationFixture fixture;
    Ref<NavMeshAgent> agent = fixture.Agent(glm::vec3(-15.0f, 0.0f, 15.0f));
    agent->SetAngularSpeed(90.0f);
    // Facing +z, walking toward -z: a half turn to make.
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-15.0f, 0.0f, -15.0f)));
    // At 90 degrees a second, half a second allows a turn of at most 45 degrees; the extra 0.5 is
    // tolerance. The lower bound leaves room for the moment before it has a velocity to turn
    // toward.
    fixture.GetWorld().StepSeconds(0.5);
    const glm::vec3 forward = agent->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const float turned = math::Angle(glm::vec3(0.0f, 0.0f, 1.0f), forward);
    EXPECT_GT(turned, 20.0f);
    EXPECT_LE(turned, 45.5f);
    // Three seconds in all would allow 270 degrees, more than the half turn needed. The angle
    // between two directions never exceeds 180, so anything above 175 means it has come round.
    fixture.GetWorld().StepSeconds(2.5);
    const glm::vec3 facing = agent->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_GT(math::Angle(glm::vec3(0.0f, 0.0f, 1.0f), facing), 175.0f);
}

TEST(NavMeshAgentTest, ANewMeshReattachesEnabledAgentsWithoutTheirPaths) {
    // Built by hand because the fixture loads its mesh in its constructor, and here the agent must
    // exist before any mesh does.
    engine::testing::World world;
    auto navigation = std::make_shared<NavigationSystem>(world.App());
    Ref<GameObject> object = world.CreateGameObject("Early");
    object->GetTransform().SetPosition(glm::vec3(-15.0f, 0.0f, 15.0f));
    Ref<NavMeshAgent> agent = object->AddComponent<NavMeshAgent>();
    agent->Construct(navigation);
    EXPECT_FALSE(agent->IsOnNavMesh());
    navigation->SetNavMesh(testing::BakeAndLoad(testing::TestSource()));
    // SetNavMesh attaches the waiting agent itself, before any frame runs. Passing null below
    // detaches it just as directly.
    EXPECT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-15.0f, 0.0f, 5.0f)));
    navigation->SetNavMesh(nullptr);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
}

}  // namespace
}  // namespace engine::navigation
