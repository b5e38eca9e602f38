/*
 * Runs a guard inside the street scene, from its binding to a carrier until it is destroyed. While
 * the carrier lives the guard follows it at a fixed offset; after the carrier's death it holds the
 * last place, then stands by the packs dropped in that carrier's name, and leaves when they are
 * gone. Chasing a player or falling into ragdoll interrupts the following, and a later turn or
 * getting up resumes it. The tests change the world first and then run turns or seconds, because
 * the guard reacts to positions on its turns, while carrier deaths and pack changes reach it at
 * once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "Game/Characters/Animations/DestroyNotVisibleCharacter.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/NPC/Behaviours/PursueCrime.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuard.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/GameModes/ChasingMoney/Guards/GuardSceneWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {
namespace {

using Characters::Money::MoneyCanvasItem;

// Where a guard's ring puts it: this far beside its carrier.
const glm::vec3 RING_OFFSET(2.0f, 0.0f, 0.0f);
// How near (on the ground) a guard is taken to stand where it was sent.
constexpr float ARRIVED = 0.6f;

// Leaves out y, so a difference in height does not count: (0, 5, 0) and (3, 0, 4) are 5 apart.
float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// A guard on the city's first carrier path, escorting "Carrier_0" from RING_OFFSET beside it.
class BotGuardTest : public ::testing::Test {
protected:
    // The carrier has to be registered before the guard is made, because a guard that finds no
    // carrier starts out leaving. The camera is aimed at the start so that a guard which begins to
    // leave stays in sight until a test looks away.
    BotGuardTest() {
        m_start = m_world.pathPoints[0];
        m_carrier = m_world.Carrier("Carrier_0", m_start);
        m_guard = m_world.Guard("Carrier_0", m_start + RING_OFFSET);
        m_world.LookAt(m_start);
    }

    glm::vec3 GuardPosition() const { return m_guard->GetTransform().Position(); }
    engine::TransformRef TransformOf(engine::GameObject& object) {
        return engine::TransformRef(&object.GetTransform());
    }

    // Declared first, so it is destroyed last and the references below are released while the
    // scene still exists.
    Tests::GuardSceneWorld m_world;
    glm::vec3 m_start{0.0f};
    engine::Ref<engine::GameObject> m_carrier;
    engine::Ref<BotGuard> m_guard;
};

// The offset between guard and carrier at spawn becomes the guard's place, so it stands beside the
// carrier and not on top of it.
TEST_F(BotGuardTest, ABoundGuardFollowsItsCarrierAtItsPlaceInTheRing) {
    ASSERT_TRUE(m_guard);
    EXPECT_EQ(m_guard->CarrierId(), "Carrier_0");
    EXPECT_FALSE(m_guard->IsLeaving());
    FollowTarget& follow = *m_guard->GetFollowTarget();
    EXPECT_TRUE(follow.IsFollowing());
    EXPECT_EQ(follow.PositionDelta(), RING_OFFSET);
    EXPECT_EQ(follow.Target().Get(), &m_carrier->GetTransform());

    const glm::vec3 next = m_world.pathPoints[1];
    // The carrier jumps a whole waypoint at once. One turn is enough to renew the destination, but
    // the walk there needs the seconds that follow.
    m_carrier->GetTransform().SetPosition(next);
    m_world.Turns(1);
    EXPECT_EQ(follow.LastDestination(), next + RING_OFFSET);
    m_world.scene.Seconds(8.0f);
    EXPECT_LT(GroundDistance(GuardPosition(), next + RING_OFFSET), ARRIVED);
    EXPECT_LT(follow.DistanceToDestination(), 1.0f);
}

// The death event names the carrier by its transform, so a guard has to compare it with its own
// target before reacting.
TEST_F(BotGuardTest, AfterItsCarrierDiesTheGuardHoldsAtTheCarriersLastPlace) {
    const engine::Ref<engine::GameObject> other = m_world.Carrier("Carrier_1", m_start);
    m_world.CarrierDied(*other);
    FollowTarget& follow = *m_guard->GetFollowTarget();
    EXPECT_EQ(follow.Target().Get(), &m_carrier->GetTransform()) << "another carrier's death changes nothing";

    const glm::vec3 last = m_world.pathPoints[1];
    m_carrier->GetTransform().SetPosition(last);
    m_world.CarrierDied(*m_carrier);
    // The target is cleared but the destination stays, and following remains on. That lets the
    // guard finish its walk to the place where the carrier fell.
    EXPECT_FALSE(follow.Target());
    EXPECT_EQ(follow.LastDestination(), last + RING_OFFSET);

    // The body is carried off; the guard stays where its carrier fell.
    m_carrier->GetTransform().SetPosition(m_start);
    m_world.scene.Seconds(8.0f);
    EXPECT_EQ(follow.LastDestination(), last + RING_OFFSET);
    EXPECT_LT(GroundDistance(GuardPosition(), last + RING_OFFSET), ARRIVED);
    EXPECT_TRUE(follow.IsFollowing());
}

// Packs are listed in the order they were announced, and the first is the target. The pack dropped
// by "Carrier_7" lies among them to show that the match is made on the dropper's id.
TEST_F(BotGuardTest, TheGuardStandsByItsCarriersPacksInTurnAndLeavesOnceAllAreTaken) {
    m_world.CarrierDied(*m_carrier);
    const glm::vec3 first = m_world.pathPoints[1];
    const glm::vec3 second = glm::mix(m_world.pathPoints[0], m_world.pathPoints[1], 0.5f);
    const engine::Ref<MoneyCanvasItem> packA = m_world.Pack("Carrier_0", first);
    const engine::Ref<MoneyCanvasItem> packB = m_world.Pack("Carrier_0", second);
    const engine::Ref<MoneyCanvasItem> stranger = m_world.Pack("Carrier_7", m_start);
    const engine::Ref<MoneyCanvasItem> packC = m_world.Pack("Carrier_0", m_start);
    ASSERT_TRUE(packA && packB && packC && stranger);
    FollowTarget& follow = *m_guard->GetFollowTarget();
    EXPECT_EQ(m_guard->MoneyTargets(), (std::vector<engine::Ref<MoneyCanvasItem>>{packA, packB, packC}));
    EXPECT_EQ(follow.Target().Get(), &packA->GetTransform());
    m_world.scene.Seconds(6.0f);
    EXPECT_LT(GroundDistance(GuardPosition(), packA->GetTransform().Position() + RING_OFFSET), ARRIVED);

    // A pack that is not its target leaves the list; taking the target moves the guard on.
    packC->SetAmount(0);
    EXPECT_EQ(follow.Target().Get(), &packA->GetTransform());
    const glm::vec3 secondPlace = packB->GetTransform().Position() + RING_OFFSET;
    // A pack counts as taken when its amount reaches 0. Since packC has already left the list,
    // packB is the one that remains.
    packA->SetAmount(0);
    EXPECT_EQ(follow.Target().Get(), &packB->GetTransform());
    EXPECT_EQ(m_guard->MoneyTargets(), (std::vector<engine::Ref<MoneyCanvasItem>>{packB}));
    m_world.scene.Seconds(6.0f);
    EXPECT_LT(GroundDistance(GuardPosition(), secondPlace), ARRIVED);
    EXPECT_FALSE(m_guard->IsLeaving());

    // The last pack taken: the guard leaves, but only once no camera sees it.
    m_world.LookAt(GuardPosition());
    m_world.scene.Frame(1);
    packB->SetAmount(0);
    EXPECT_TRUE(m_guard->IsLeaving());
    EXPECT_FALSE(follow.Target());
    // Leaving puts a component on the guard that destroys it once it is out of view, which is why
    // it survives the next ten frames in front of the camera.
    EXPECT_TRUE(m_guard->GetGameObject().GetComponent<Characters::Animations::DestroyNotVisibleCharacter>());
    m_world.scene.Frame(10);
    ASSERT_TRUE(m_guard);
    // Read while the guard still exists, because the despawn event is compared by name after the
    // object is gone.
    const std::string name = m_guard->GetGameObject().Name();
    m_world.LookAway();
    m_world.scene.Frame(3);
    EXPECT_FALSE(m_guard);
    ASSERT_EQ(m_world.despawned.size(), 1u);
    EXPECT_EQ(m_world.despawned[0].guardName, name);
    // Walking off duty is reported as a despawn and not as a death.
    EXPECT_TRUE(m_world.died.empty());
}

TEST_F(BotGuardTest, AKilledGuardSendsItsDeathAndNoLongerWatchesThePacks) {
    m_world.CarrierDied(*m_carrier);
    const engine::Ref<MoneyCanvasItem> packA = m_world.Pack("Carrier_0", m_world.pathPoints[1]);
    const engine::Ref<MoneyCanvasItem> packB = m_world.Pack("Carrier_0", m_start);
    // Taken before the kill, as the guard can no longer be asked for its transform once it has
    // been destroyed.
    const engine::TransformRef guardRoot = TransformOf(m_guard->GetGameObject());
    const engine::Ref<engine::GameObject> shooter = m_world.Player("0", m_start);
    // Carries the transform of a real player, so the test can tell that the death event passes the
    // shooter on unchanged.
    const Characters::Data::ShooterInformation shot(Characters::Data::CharacterType::Player, std::string("0"),
                                                    glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, 0.0f, 1000,
                                                    TransformOf(*shooter), false, 0);

    m_guard->GetGameObject().GetComponent<Characters::Health::ICharacterHealth>()->Kill(shot);
    // The death is sent during the kill itself, before another frame runs. The object and its
    // despawn event follow within two frames.
    ASSERT_EQ(m_world.died.size(), 1u);
    EXPECT_EQ(m_world.died[0]->guard, guardRoot);
    EXPECT_EQ(m_world.died[0]->shooterInformation.ShooterTransform().Get(), &shooter->GetTransform());
    m_world.scene.Frame(2);
    EXPECT_FALSE(m_guard);
    EXPECT_EQ(m_world.despawned.size(), 1u);
    // Taking the packs now reaches no guard (a callback left behind would run on a freed guard).
    packA->SetAmount(0);
    packB->SetAmount(0);
    m_world.scene.Frame(2);
    EXPECT_EQ(m_world.died.size(), 1u);
}

// The second guard stands on the opposite side of the same carrier and is the one that could
// wrongly take the dropped money for its carrier's.
TEST_F(BotGuardTest, AKilledGuardDropsItsOwnMoneyAsPacksNoGuardWatches) {
    const engine::Ref<BotGuard> second = m_world.Guard("Carrier_0", m_start - RING_OFFSET);
    m_world.CarrierDied(*m_carrier);
    m_guard->SetMoneyAmountToSpawnOnDeath(25);
    EXPECT_EQ(m_guard->GetAmountToSpawnOnDeath(), 25);

    m_guard->GetGameObject().GetComponent<Characters::Health::ICharacterHealth>()->Kill(m_world.Shot());
    m_world.scene.Seconds(4.0f);
    // Sums over the pick-ups, so the result does not depend on how many packs the 25 is split
    // into. An empty reference adds 0.
    int32_t dropped = 0;
    for (const engine::Ref<MoneyCanvasItem>& pack : m_world.scene.PickUps()) {
        dropped += pack ? pack->Amount() : 0;
    }
    EXPECT_EQ(dropped, 25);
    // The drop is not announced as spawned money, so the second guard never lists it. An empty
    // list alone does not make a guard leave: it has had no pack yet and keeps waiting.
    EXPECT_TRUE(m_world.moneySpawned.empty());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->MoneyTargets().empty());
    EXPECT_FALSE(second->IsLeaving());
}

// The players stand 3 outside and 3 inside the trigger distance taken from the settings, so the
// test holds if that distance is tuned.
TEST_F(BotGuardTest, APlayerWhoComesCloseIsAttackedAndAStrayGuardTurnsBack) {
    const float trigger = m_world.Settings().guardTriggerDistanceFromEnemy;
    const glm::vec3 guardAt = GuardPosition();
    const engine::Ref<engine::GameObject> far = m_world.Player("0", guardAt + glm::vec3(0.0f, 0.0f, trigger + 3.0f));
    m_world.Turns(2);
    EXPECT_FALSE(m_guard->IsPursuing());
    EXPECT_TRUE(m_guard->GetFollowTarget()->IsFollowing());

    const engine::Ref<engine::GameObject> near = m_world.Player("1", guardAt + glm::vec3(0.0f, 0.0f, trigger - 3.0f));
    m_world.Turns(1);
    ASSERT_TRUE(m_guard->IsPursuing());
    EXPECT_EQ(m_guard->GetPursueCrime()->PursueTarget().Get(), &near->GetTransform());
    EXPECT_FALSE(m_guard->GetFollowTarget()->IsFollowing());

    // Drawn beyond the stray range from its place, it gives up even with an enemy at hand.
    const float stray = m_world.Settings().guardMaxDistanceFromCarrier;
    near->GetTransform().SetPosition(m_start + RING_OFFSET + glm::vec3(stray + 2.0f, 0.0f, 0.0f));
    m_guard->GetTransform().SetPosition(near->GetTransform().Position() - glm::vec3(1.0f, 0.0f, 0.0f));
    m_world.Turns(1);
    EXPECT_FALSE(m_guard->IsPursuing());
    EXPECT_TRUE(m_guard->GetFollowTarget()->IsFollowing());
    // Moved far off so that the guard does not start a new chase on its way back.
    near->GetTransform().SetPosition(m_start + glm::vec3(0.0f, 0.0f, 100.0f));
    m_world.scene.Seconds(6.0f);
    EXPECT_LT(GroundDistance(GuardPosition(), m_start + RING_OFFSET), ARRIVED);
}

// Going into ragdoll stops the following at once. The player added at the end shows that the
// guard's turns run again, not just that it walks.
TEST_F(BotGuardTest, AKnockedGuardFollowsAgainOnceUpAndTakesUpItsDuty) {
    m_guard->ApplyImpulseToRagdoll(glm::vec3(0.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_FALSE(m_guard->GetFollowTarget()->IsFollowing());
    // Up once the body has come to rest.
    m_world.scene.Seconds(8.0f);
    EXPECT_FALSE(m_guard->IsOnRagdollState());
    EXPECT_TRUE(m_guard->GetFollowTarget()->IsFollowing());

    const engine::Ref<engine::GameObject> player = m_world.Player("0", GuardPosition() + glm::vec3(0.0f, 0.0f, 3.0f));
    m_world.Turns(1);
    EXPECT_EQ(m_guard->GetPursueCrime()->PursueTarget().Get(), &player->GetTransform());
}

// Puts the same player within reach of guards in different states, and expects an attack from the
// one on duty alone.
TEST(BotGuardDutyTest, TheTurnIsSkippedWhileTheGuardIsUnboundDeadInRagdollOrLeaving) {
    using Setup = std::function<engine::Ref<BotGuard>(Tests::GuardSceneWorld&, const glm::vec3&)>;
    // Registers the carrier first, so the guard is bound when it is made. The unbound case skips
    // this helper for that reason.
    const auto bound = [](Tests::GuardSceneWorld& world, const glm::vec3& at,
                          std::shared_ptr<TemplateBotGuardFactory> factory = nullptr) {
        world.Carrier("Carrier_0", at);
        return world.Guard("Carrier_0", at + RING_OFFSET, std::move(factory));
    };
    struct Case {
        const char* name;
        Setup setup;
        bool attacks;
    };
    const std::vector<Case> cases = {
        {"on duty", [&](Tests::GuardSceneWorld& world, const glm::vec3& at) { return bound(world, at); }, true},
        {"unbound: its carrier was gone when it was made",
         [](Tests::GuardSceneWorld& world, const glm::vec3& at) { return world.Guard("Carrier_0", at + RING_OFFSET); },
         false},
        {"dead",
         [&](Tests::GuardSceneWorld& world, const glm::vec3& at) {
             // Built from the template whose dead guard stays in the scene; the usual one would be
             // destroyed before the turns could be checked.
             const engine::Ref<BotGuard> guard =
                 bound(world, at,
                       world.MakeFactory(
                           GuardSkinsSettings{engine::assets::AssetReference{Tests::GuardSceneWorld::STAYING_GUARD}}));
             guard->GetGameObject().GetComponent<Characters::Health::ICharacterHealth>()->Kill(world.Shot());
             return guard;
         },
         false},
        {"in ragdoll",
         [&](Tests::GuardSceneWorld& world, const glm::vec3& at) {
             const engine::Ref<BotGuard> guard = bound(world, at);
             guard->ApplyImpulseToRagdoll(glm::vec3(0.0f, 0.0f, 1.0f), 0.0f);
             EXPECT_TRUE(guard->IsOnRagdollState());
             return guard;
         },
         false},
        {"leaving: its carrier's last pack was taken",
         [&](Tests::GuardSceneWorld& world, const glm::vec3& at) {
             const engine::Ref<BotGuard> guard = bound(world, at);
             // The carrier has to die before its pack is dropped and taken, as a guard takes up
             // packs after that death.
             world.CarrierDied(*world.carriers->carriers.at("Carrier_0"));
             world.Pack("Carrier_0", at)->SetAmount(0);
             EXPECT_TRUE(guard->IsLeaving());
             return guard;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no carrier, player or guard is left over from the one
        // before.
        Tests::GuardSceneWorld world;
        const glm::vec3 at = world.pathPoints[0];
        // Aimed before the setup, because the unbound and leaving guards would be destroyed if no
        // camera saw them.
        world.LookAt(at);
        const engine::Ref<BotGuard> guard = c.setup(world, at);
        ASSERT_TRUE(guard);
        // Added after the setup, so the guard cannot have begun a chase before it entered the
        // state under test.
        const engine::Ref<engine::GameObject> player =
            world.Player("0", at + RING_OFFSET + glm::vec3(0.0f, 0.0f, 3.0f));
        // Less than the ragdoll's shortest stay.
        world.Turns(5);
        ASSERT_TRUE(guard) << "still in sight";
        EXPECT_EQ(guard->IsPursuing(), c.attacks);
    }
}

// With no carrier found, the guard is still created but keeps no carrier id and is leaving from
// the start. It lasts through 4 turns, which are 20 frames, in view, and goes soon after the
// camera turns away.
TEST(BotGuardDutyTest, AGuardWhoseCarrierIsGoneGoesOnceNoCameraSeesIt) {
    Tests::GuardSceneWorld world;
    const glm::vec3 at = world.pathPoints[0];
    world.LookAt(at);
    const engine::Ref<BotGuard> guard = world.Guard("Carrier_0", at);
    ASSERT_TRUE(guard);
    EXPECT_TRUE(guard->CarrierId().empty());
    EXPECT_TRUE(guard->IsLeaving());
    EXPECT_FALSE(guard->GetFollowTarget()->IsFollowing());
    world.Turns(4);
    ASSERT_TRUE(guard);

    world.LookAway();
    world.scene.Frame(3);
    EXPECT_FALSE(guard);
    ASSERT_EQ(world.despawned.size(), 1u);
    EXPECT_EQ(world.despawned[0].guardName, GuardTemplate::OBJECT_NAME);
}

}  // namespace
}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
