/*
 * Drives a local player through its joysticks, services and the event bus, and checks movement,
 * aiming, firing, dodging, pickups, money, death and levels. Apart from the dodge slide, which is
 * stepped by hand, a test builds a LocalPlayerWorld, acts on it, advances it by frames and reads
 * the player, the HUD or the recorded counts. How many frames pass is part of what is tested: some
 * effects must be there right after the call, others must wait for a later frame. A fresh world
 * usually stands for a fresh case, because shots, money and facing carry over within one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Aim/PlayerAim.h"
#include "Game/Characters/Animations/Dodge/CharacterDodgeService.h"
#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "Game/Characters/Main/LocalCharacterControls.h"
#include "Game/Scene/Events/SetCameraFollowAndLookAtEvent.h"
#include "Game/UI/HUD/AutoShootHUD.h"
#include "Game/UI/HUD/DamageHUD.h"
#include "Services/Analytics/Events/CarHitEvent.h"
#include "Services/GameModes/Common/Events/CharacterMoneyUpdatedEvent.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpEvent.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpVisualEvent.h"
#include "Services/Money/IMoneyService.h"
#include "Services/Weapons/MainPlayerWeaponService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/Characters/Main/LocalPlayerWorld.h"

namespace {

using GRVN::Game::Characters::Data::CharacterType;
using GRVN::Game::Characters::Data::ShooterInformation;
using GRVN::Game::Characters::InputHandler::InputControlMode;
using GRVN::Game::UI::HUD::AutoShootState;
using GRVN::Tests::LocalPlayerWorld;
namespace Events = GRVN::Game::Characters::Main::Events;

// The pistol's burst is a single shot, so taking the burst path logs this warning. The gesture
// cases use its presence to tell a burst from an ordinary shot, which the shot count alone could
// not do.
constexpr const char* BURST_WARNING = "Burst count must be greater than 1 to perform a burst attack.";

// Brings an angle into -180 to 180 so that equal facings compare as equal: 270 becomes -90 and
// 359.8 becomes -0.2. Near 180 the sign can flip, so expectations are best kept away from that
// edge.
float Wrap(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// Dereferences the component unchecked, as the two helpers below do, so the world must already
// hold its player.
engine::physics::CharacterController& Controller(LocalPlayerWorld& world) {
    return *world.player->GetComponent<engine::physics::CharacterController>();
}

GRVN::Game::Characters::Health::ICharacterHealth& Health(LocalPlayerWorld& world) {
    return *world.player->GetComponent<GRVN::Game::Characters::Health::ICharacterHealth>();
}

// The `true` lets the search reach inactive children. Tests ask for the cone while its object is
// switched off, and without it there would be nothing to dereference.
GRVN::Game::Characters::Aim::PlayerAim& Aim(LocalPlayerWorld& world) {
    return *world.player->GetComponentInChildren<GRVN::Game::Characters::Aim::PlayerAim>(true);
}

// Puts the player somewhere else at once, as a teleport.
void Teleport(LocalPlayerWorld& world, const glm::vec3& position) {
    // The controller is off while the transform is written, so the jump is not a move made through
    // it, and it is on again before the next frame.
    Controller(world).SetEnabled(false);
    world.player->GetTransform().SetPosition(position);
    Controller(world).SetEnabled(true);
}

// Pins what each scheme shows. The cone starts to aim on the switch itself, with no touch on a
// stick, whereas in the first scheme it stays idle until used.
TEST(LocalCharacterControlsTest, SpawnsInTheFirstSchemeAndTheFirstSwitchShowsTheSecondSchemesStickAndToggle) {
    LocalPlayerWorld world;
    ASSERT_TRUE(world.controls);
    EXPECT_TRUE(world.hud->IsSetUp());
    EXPECT_EQ(world.controls->WeaponService()->CurrentWeapon()->Info().Id, "pistol");
    EXPECT_TRUE(world.Quorvel().IsVisible());
    EXPECT_FALSE(world.Stormglint().IsVisible());
    EXPECT_FALSE(world.hud->AutoShootToggle().IsVisible());
    EXPECT_FALSE(Aim(world).IsAiming());

    world.modes->SetMode(InputControlMode::Stormglint);
    EXPECT_FALSE(world.Quorvel().IsVisible());
    EXPECT_TRUE(world.Stormglint().IsVisible());
    EXPECT_TRUE(world.Movement().IsVisible());
    EXPECT_TRUE(world.hud->AutoShootToggle().IsVisible());
    EXPECT_TRUE(Aim(world).IsAiming());
}

TEST(LocalCharacterControlsTest, FirstSchemeMovesWithTheCamerasYawAndFacesTheWayItMoves) {
    LocalPlayerWorld world;
    world.TurnCamera(90.0f);
    world.Movement().PointerDown();
    // The camera's yaw turns the stick's direction: (0, 1) under a yaw of 90 becomes world +x, and
    // the player's yaw follows as atan2(1, 0), which is 90.
    world.Movement().Drag(glm::vec2(0.0f, 1.0f));
    world.Frames(20);
    // Stick up is away from the camera: its top edge now points along +x.
    EXPECT_GT(world.Position().x, 1.0f);
    EXPECT_NEAR(world.Position().z, 0.0f, 0.05f);
    EXPECT_NEAR(Wrap(world.Yaw()), 90.0f, 0.5f);
}

TEST(LocalCharacterControlsTest, FirstSchemeTapDragAndReleaseWithAndWithoutTheBurstMode) {
    // Tap presses and lets go without a drag, Hold drags for five frames and keeps the finger
    // down, and Release does the same as Hold and then lets go.
    enum class Gesture { Tap, Hold, Release };
    struct Case {
        const char* name;
        bool burstMode;
        Gesture gesture;
        // Sampled before the finger lifts. For a tap no frame has run by then, so it is false in
        // both modes.
        bool shotWhileHeld;
        bool shot;
        bool burst;
    };
    // The rule behind the table: with the burst mode on, holding only aims and lifting the finger
    // fires a burst; with it off, the hold itself fires. A tap shoots in both modes, and the
    // warning follows the mode wherever a shot comes from lifting the finger.
    const std::vector<Case> cases = {
        {"tap, burst mode", true, Gesture::Tap, false, true, true},
        {"tap", false, Gesture::Tap, false, true, false},
        {"hold, burst mode", true, Gesture::Hold, false, false, false},
        {"hold", false, Gesture::Hold, true, true, false},
        {"release, burst mode", true, Gesture::Release, false, true, true},
        {"release", false, Gesture::Release, true, true, false},
    };
    for (const Case& c : cases) {
        // A new world per case starts the shot count at zero and drops the facing left by the
        // previous drag.
        LocalPlayerWorld world;
        world.Quorvel().SetQuorvelFireMode(c.burstMode);
        // Created after the world, so that messages logged while the world is built are not taken
        // for the gesture's.
        engine::testing::LogCapture log;
        world.Quorvel().PointerDown();
        if (c.gesture != Gesture::Tap) {
            world.Quorvel().Drag(glm::vec2(0.0f, 0.5f));
            world.Frames(5);
            // A drag upward faces yaw -90, whatever the camera.
            EXPECT_NEAR(Wrap(world.Yaw()), -90.0f, 0.5f) << c.name;
        }
        const int32_t whileHeld = world.playerShots;
        if (c.gesture != Gesture::Hold) {
            world.Quorvel().PointerUp();
        }
        // Gives a shot started by lifting the finger time to leave before the totals are read.
        world.Frames(3);
        EXPECT_EQ(whileHeld > 0, c.shotWhileHeld) << c.name;
        EXPECT_EQ(world.playerShots > 0, c.shot) << c.name;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, BURST_WARNING), c.burst) << c.name;
        if (c.gesture == Gesture::Release && c.burstMode) {
            // Holding must not have fired and the release must fire once, so a total of exactly 1
            // rules out both an early shot and a repeat.
            EXPECT_EQ(world.playerShots, 1) << "one burst of the pistol's single shot";
        }
    }
}

// Three scenes for the choice of target: none at all, two at different distances, and one that
// offers no direction to turn to.
TEST(LocalCharacterControlsTest, TapTurnsToTheClosestTargetOrFiresAheadWhenThereIsNone) {
    {
        LocalPlayerWorld world;
        world.Quorvel().PointerDown();
        world.Quorvel().PointerUp();
        world.Frames(2);
        EXPECT_EQ(world.playerShots, 1) << "no target within 20 units still fires";
        EXPECT_NEAR(Wrap(world.Yaw()), 0.0f, 0.5f);
    }
    {
        LocalPlayerWorld world;
        // The nearer enemy is 6 units along +x, a yaw of atan2(6, 0) = 90. Choosing the one 12
        // units behind would give 180, so the angle alone shows which was picked.
        auto near = world.Enemy(glm::vec3(6.0f, 0.05f, 0.0f), "1");
        auto far = world.Enemy(glm::vec3(0.0f, 0.05f, -12.0f), "2");
        world.Quorvel().PointerDown();
        world.Quorvel().PointerUp();
        world.Frames(2);
        EXPECT_NEAR(Wrap(world.Yaw()), 90.0f, 0.5f);
        EXPECT_EQ(world.playerShots, 1);
    }
    {
        LocalPlayerWorld world;
        // Straight overhead, both the x and z offsets are zero and there is no yaw to compute. The
        // facing must stay as it was instead of becoming an arbitrary angle.
        auto above = world.Enemy(glm::vec3(0.0f, 4.0f, 0.0f), "1");
        world.Quorvel().PointerDown();
        world.Quorvel().PointerUp();
        world.Frames(1);
        EXPECT_NEAR(Wrap(world.Yaw()), 0.0f, 0.5f) << "no horizontal offset leaves the facing";
    }
}

// Follows one unbroken touch: the finger is not lifted between the drags or when the toggle is
// pressed, so the last shots come from a drag that was already held.
TEST(LocalCharacterControlsTest, SecondSchemeTurnsByTheChangeOfTheDragAndFiresOnlyWhenManualShootingIsOn) {
    LocalPlayerWorld world(GRVN::Services::GameModes::GameType::District, InputControlMode::Stormglint);
    ASSERT_EQ(world.hud->AutoShootToggle().AutoShootState(), AutoShootState::OnlyAutoShoot);
    // The press at 0.8 does not count as the drag's starting point. Measured from there, the drag
    // to 0.1 would turn by -0.7 * 480 = -336, which wraps to 24 and not to the expected 48.
    world.Stormglint().PointerDown(glm::vec2(0.8f, 0.1f));
    world.Stormglint().Drag(glm::vec2(0.1f, 0.3f));
    // Three frames with an unmoved finger must turn the player once. A turn applied again in each
    // frame would give 144.
    world.Frames(3);
    EXPECT_NEAR(Wrap(world.Yaw()), 48.0f, 0.5f) << "0.1 of a drag times 480 degrees, once";
    EXPECT_EQ(world.playerShots, 0) << "past the vertical threshold, but the toggle is on auto-shoot only";
    // The horizontal change is 0.25 - 0.1 = 0.15, which adds 0.15 * 480 = 72 degrees to the 48
    // already turned and makes 120.
    world.Stormglint().Drag(glm::vec2(0.25f, 0.3f));
    world.Frames(1);
    EXPECT_NEAR(Wrap(world.Yaw()), 120.0f, 0.5f);

    // One press takes the toggle out of auto-shoot only. The drag still held at a height of 0.3
    // then starts firing without a new drag event.
    world.hud->AutoShootToggle().Press();
    world.Frames(2);
    EXPECT_GT(world.playerShots, 0);
    EXPECT_TRUE(world.Stormglint().IsFireAreaActive());
}

// The second scheme aims without a touch, so an enemy straight ahead is enough. Five frames are
// too few to start firing, and twenty in total are enough.
TEST(LocalCharacterControlsTest, AutoShootFiresOnceTheConeHasHeldALivingEnemyForItsTime) {
    LocalPlayerWorld world(GRVN::Services::GameModes::GameType::District, InputControlMode::Stormglint);
    auto enemy = world.Enemy(glm::vec3(0.0f, 0.05f, 6.0f));
    world.Frames(5);
    EXPECT_EQ(world.playerShots, 0);
    world.Frames(15);
    EXPECT_GT(world.playerShots, 0);
    const int32_t shots = world.playerShots;
    enemy.parts.health->Kill(ShooterInformation());
    world.Frames(5);
    // Counted five frames after the kill, which leaves room for shots already under way. From here
    // on the number must stand still.
    const int32_t afterDeath = world.playerShots;
    world.Frames(20);
    EXPECT_EQ(world.playerShots, afterDeath) << "a dead enemy is no target";
    EXPECT_GE(afterDeath, shots);
}

// Runs the slide through real collisions: once with free ground, where the distance ends it, and
// once against a wall, where the lack of progress does.
TEST(LocalCharacterControlsTest, DodgeSlidesAlongTheFacingAndStopsAtAWall) {
    {
        LocalPlayerWorld world;
        world.controls->DodgeService()->ApplyDodge();
        EXPECT_TRUE(world.controls->IsResolvingDodge());
        world.Frames(40);
        EXPECT_FALSE(world.controls->IsResolvingDodge());
        // The dodge distance of the configuration, 4, along +z, give or take the last frame's step.
        EXPECT_NEAR(world.Position().z, 4.0f, 0.3f);
        EXPECT_NEAR(world.Position().x, 0.0f, 0.01f);
    }
    {
        LocalPlayerWorld world;
        // The northern building's wall is at z = 15.
        Teleport(world, glm::vec3(0.0f, 0.05f, 13.0f));
        world.Frames(1);
        // From z = 13 the goal would be 17, behind the wall at 15. The slide has to end because it
        // stops getting closer, with the player's centre still short of the wall by its own width.
        world.controls->DodgeService()->ApplyDodge();
        world.Frames(20);
        EXPECT_FALSE(world.controls->IsResolvingDodge());
        EXPECT_LT(world.Position().z, 15.0f);
        EXPECT_GT(world.Position().z, 14.0f);
    }
}

// Feeds positions in by hand, so the stop rule can be checked without physics. The goal is at z =
// 4, and each Step compares the distance left with that of the step before.
TEST(DodgeSlideTest, EndsAtTheFirstStepThatDidNotShrinkTheDistanceAndAtOnceWithoutSpeed) {
    GRVN::Game::Characters::Main::DodgeSlide slide;
    slide.Start(glm::vec3(0.0f), glm::vec3(0, 0, 1), 4.0f, 14.0f);
    EXPECT_TRUE(slide.Step(glm::vec3(0.0f))) << "the first frame always moves";
    // At z = 2 the distance has dropped from 4 to 2, so the slide goes on. The same position again
    // leaves it at 2, which counts as blocked and also clears `resolving`.
    EXPECT_TRUE(slide.Step(glm::vec3(0, 0, 2)));
    EXPECT_FALSE(slide.Step(glm::vec3(0, 0, 2))) << "blocked: no nearer than last frame";
    EXPECT_FALSE(slide.resolving);

    slide.Start(glm::vec3(0.0f), glm::vec3(0, 0, 1), 4.0f, 14.0f);
    // Overshooting ends by the same rule: 0.1 is left at 3.9, but 0.2 at 4.2, so the distance has
    // grown.
    EXPECT_TRUE(slide.Step(glm::vec3(0, 0, 3.9f)));
    EXPECT_FALSE(slide.Step(glm::vec3(0, 0, 4.2f))) << "past the goal";

    // With a speed of zero no step could bring the goal nearer, so Start leaves the slide
    // unresolved from the beginning and the first-frame allowance does not apply.
    slide.Start(glm::vec3(0.0f), glm::vec3(0, 0, 1), 4.0f, 0.0f);
    EXPECT_FALSE(slide.resolving);
    EXPECT_FALSE(slide.Step(glm::vec3(0.0f)));
}

TEST(LocalCharacterControlsTest, GrenadeIsThrownWhenTheThrowCompletesAndTheConeComesBack) {
    LocalPlayerWorld world;
    // The throw needs a grenade in stock. The cone and the fire hint go off inside the Throw call,
    // before a frame has passed, while the grenade itself is counted later.
    world.controls->GrenadeService()->Increase(1);
    world.controls->GrenadeService()->Throw();
    EXPECT_FALSE(Aim(world).GetGameObject().ActiveSelf());
    EXPECT_FALSE(world.Stormglint().IsFireHintEnabled());
    // Long enough for the throw to finish. The count of 1 and the returning cone are the two signs
    // that it did.
    world.Frames(60);
    EXPECT_EQ(world.grenadesThrown, 1);
    EXPECT_TRUE(Aim(world).GetGameObject().ActiveSelf());
}

// Separates the two moments of a pickup: the balance rises when the money is gathered, while the
// bus event waits for the label.
TEST(LocalCharacterControlsTest, GathersDroppedMoneyAndReportsTheGainOnceItsLabelHasFinished) {
    LocalPlayerWorld world;
    std::vector<int32_t> updates;
    world.arena.characters.bus->AddListener<GRVN::Services::GameModes::Common::Events::CharacterMoneyUpdatedEvent>(
        [&updates](const std::shared_ptr<GRVN::Services::GameModes::Common::Events::CharacterMoneyUpdatedEvent>& e) {
            updates.push_back(e->moneyDeltaAmount);
        });
    ASSERT_TRUE(world.moneyPool->SpawnMoney(glm::vec3(3.0f, 0.0f, 0.0f), 10, 0, {}));
    world.Movement().PointerDown();
    world.Movement().Drag(glm::vec2(1.0f, 0.0f));
    // Forty frames of walking right cover the 3 units to the pile, and the balance is then already
    // 10.
    world.Frames(40);
    EXPECT_EQ(world.controls->MoneyAmount(), 10);
    // The stick is still held during these frames. The list must end with exactly one entry, so
    // the gain is neither split nor reported twice.
    world.Frames(300);
    EXPECT_EQ(updates, std::vector<int32_t>{10});
}

TEST(LocalCharacterControlsTest, CollectsAMedkitAndAWeaponCrateOnItsStaggeredTurns) {
    LocalPlayerWorld world;
    // A full health of 100 less 60 leaves 40, so the medkit has something to restore.
    Health(world).DealDamage(60.0f, ShooterInformation());
    ASSERT_EQ(Health(world).CurrentValue(), 40.0f);

    auto medkitObject = world.arena.characters.world.CreateGameObject("Medkit");
    medkitObject->GetTransform().SetPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    auto medkit = medkitObject->AddComponent<GRVN::Tests::TestMedkitCrate>();
    world.crates->Add(medkit);
    // Several frames instead of one, because crates are not all looked at in the same frame.
    world.Frames(5);
    EXPECT_TRUE(medkit->collected);
    EXPECT_EQ(Health(world).CurrentValue(), 100.0f);

    auto weaponObject = world.arena.characters.world.CreateGameObject("WeaponCrate");
    weaponObject->GetTransform().SetPosition(glm::vec3(-1.0f, 0.0f, 0.0f));
    auto weapon = weaponObject->AddComponent<GRVN::Tests::TestWeaponCrate>();
    // The weapon is filled in before Add, since Add announces the crate to its listeners at once.
    weapon->weapon = world.arena.Weapon("rifle");
    world.crates->Add(weapon);
    world.Frames(5);
    EXPECT_TRUE(weapon->collected);
    EXPECT_EQ(world.controls->WeaponService()->CurrentWeapon()->Info().Id, "rifle");
}

// One world serves all the cases, so the balance is reset before each amount is added.
TEST(LocalCharacterControlsTest, MoneyDroppedAtDeathIsTheShareTakenFromThePlayer) {
    struct Case {
        int32_t money;
        int32_t dropped;
        int32_t kept;
    };
    // A share of 0.5, halves to even.
    const std::vector<Case> cases = {{5, 2, 3}, {7, 4, 3}, {0, 0, 0}};
    LocalPlayerWorld world;
    world.controls->SetCashLosingPercent(0.5f);
    for (const Case& c : cases) {
        world.controls->MoneyService()->ResetAmount();
        world.controls->MoneyService()->AddAmount(c.money);
        // Despite its name, this call also takes the share from the player: 5 * 0.5 = 2.5 rounds
        // to 2 and leaves 3, while 3.5 rounds to 4 and leaves 3 of 7. The balance must be read
        // after it, and a second call would take another share.
        EXPECT_EQ(world.controls->GetMoneyToSpawnOnDeath(), c.dropped) << c.money;
        EXPECT_EQ(world.controls->MoneyAmount(), c.kept) << c.money;
    }
}

TEST(LocalCharacterControlsTest, AVehiclesHitIsReportedAndEveryHitFlashesTheDamageEdge) {
    LocalPlayerWorld world;
    int32_t carHits = 0;
    world.arena.characters.bus->AddListener<GRVN::Services::Analytics::Events::CarHitEvent>(
        [&carHits](const std::shared_ptr<GRVN::Services::Analytics::Events::CarHitEvent>&) { ++carHits; });
    // The `true` near the end marks the hit as a vehicle's. The grenade below passes false there,
    // and that is why one car hit is reported for two hits.
    const ShooterInformation vehicle(CharacterType::Unknown, std::nullopt, glm::vec3(1, 0, 0), 0.0f, 0.0f, 5, {}, true,
                                     0);
    const ShooterInformation grenade(CharacterType::Player, std::string("1"), glm::vec3(0, 0, -1), 0.0f, 0.0f, 5, {},
                                     false, 0);
    Health(world).DealDamage(5.0f, vehicle);
    Health(world).DealDamage(5.0f, grenade);
    EXPECT_EQ(carHits, 1);
    EXPECT_EQ(world.hud->DamageIndicator().FlashCount(), 2);
    // The side belongs to the latest hit. The grenade's direction is -z, so it arrives from +z,
    // which is ahead of a player who still faces +z.
    EXPECT_EQ(world.hud->DamageIndicator().LastSide(), GRVN::Game::UI::HUD::DamageSide::Front);
}

// Gives each life test its own world with the player alive. Respawn sends the event on the bus
// instead of calling the controls, so the tests go through the player's own listeners.
class LocalPlayerLifeTest : public ::testing::Test {
protected:
    void Respawn() { world.arena.characters.bus->Send(Events::MainCharacterRespawnedEvent{}); }
    bool BulletColliderEnabled() {
        // The capsule is what bullets hit and is switched separately from the CharacterController
        // that moves the body. Tests check both, because one can come back without the other.
        return world.player->GetComponentInChildren<engine::physics::CapsuleCollider>(true)->IsEnabled();
    }

    LocalPlayerWorld world;
};

// Splits a respawn in two: health, position and yaw are back as soon as the event has been sent,
// while the colliders and the cone wait for the next frame.
TEST_F(LocalPlayerLifeTest, DeathTurnsTheBodyOffAndARespawnBringsItBackFacingForwardFromTheNextFrame) {
    int32_t died = 0;
    world.arena.characters.bus->AddListener<Events::MainCharacterDiedEvent>(
        [&died](const Events::MainCharacterDiedEvent& event) { died += event.characterId == "0" ? 1 : 0; });
    world.Quorvel().PointerDown();
    // The stick is still held at death and has turned the player to -90. The yaw of 0 after the
    // respawn therefore shows a real reset and not a facing that was never changed.
    world.Quorvel().Drag(glm::vec2(0.0f, 0.5f));
    world.Frames(2);
    Health(world).Kill(ShooterInformation());
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(Controller(world).IsEnabled());
    EXPECT_FALSE(BulletColliderEnabled());
    EXPECT_FALSE(Aim(world).GetGameObject().ActiveSelf());

    Respawn();
    EXPECT_FALSE(Health(world).IsDead());
    EXPECT_EQ(world.Position(), world.spawner->respawnPosition);
    EXPECT_NEAR(Wrap(world.Yaw()), 0.0f, 1e-3f);
    EXPECT_FALSE(BulletColliderEnabled()) << "not hit again before the next frame";
    world.Frames(1);
    EXPECT_TRUE(BulletColliderEnabled());
    EXPECT_TRUE(Controller(world).IsEnabled());
    EXPECT_TRUE(Aim(world).GetGameObject().ActiveSelf());
}

// The respawn leaves work for the next frame. Closing the match in between must cancel it, or a
// body that can move and be hit would appear in a finished match.
TEST_F(LocalPlayerLifeTest, AMatchClosedBeforeTheRespawnsNextFrameKeepsTheBodyOff) {
    Health(world).Kill(ShooterInformation());
    Respawn();
    world.arena.characters.bus->Send(GRVN::Services::GameModes::Common::Events::CloseMatchEvent{});
    world.Frames(3);
    EXPECT_FALSE(BulletColliderEnabled());
    EXPECT_FALSE(Controller(world).IsEnabled());
    EXPECT_FALSE(Aim(world).GetGameObject().ActiveSelf());
}

TEST_F(LocalPlayerLifeTest, AKnockEndingAfterDeathGivesNothingBackAndTheRespawnReleasesTheCameraFollower) {
    std::vector<engine::TransformRef> targets;
    world.arena.characters.bus->AddListener<GRVN::Game::Scene::Events::SetCameraFollowAndLookAtEvent>(
        [&targets](const GRVN::Game::Scene::Events::SetCameraFollowAndLookAtEvent& event) {
            targets.push_back(event.followTransform);
        });
    // The knock turns the controller off and creates a follower for the camera to track while the
    // body is thrown.
    world.controls->ApplyImpulseToRagdoll(glm::vec3(1, 0, 0), 5.0f);
    ASSERT_TRUE(world.controls->RagdollFollower());
    EXPECT_FALSE(Controller(world).IsEnabled());
    Health(world).Kill(ShooterInformation());
    // Long enough for the knock to run out. Its end would give a living player the controller and
    // the capsule back, but here the death has to win.
    world.Frames(150);
    EXPECT_FALSE(Controller(world).IsEnabled());
    EXPECT_FALSE(BulletColliderEnabled());
    EXPECT_TRUE(world.controls->RagdollFollower()) << "the camera still follows the body where it lies";

    Respawn();
    world.Frames(1);
    EXPECT_FALSE(world.controls->RagdollFollower());
    ASSERT_FALSE(targets.empty());
    // The last camera target must be the player's own transform, otherwise the camera would be
    // left on a follower that is gone.
    EXPECT_EQ(targets.back(), engine::TransformRef(&world.player->GetTransform()));
    EXPECT_TRUE(Controller(world).IsEnabled());
}

}  // namespace

namespace {

// Covers the two ways the cone's visibility changes in cover: firing brings it out, and an
// interrupted press puts it away again.
TEST(LocalCharacterControlsCoverTest, BehindLowCoverTheConeHidesUntilThePlayerFires) {
    LocalPlayerWorld world;
    // Waist-high cover just ahead: the low cover ray hits it, the upper ones pass over it.
    auto cover = world.arena.characters.world.CreateGameObject("Cover");
    cover->SetLayer(k::Layers::BUILDING);
    // Centred at a height of 0.5 and 1 high, the box reaches up to 1. With a depth of 0.4 around z
    // = 1, its near face is 0.8 ahead of the player.
    cover->GetTransform().SetPosition(glm::vec3(0.0f, 0.5f, 1.0f));
    world.arena.characters.AddPhysics<engine::physics::BoxCollider>(*cover)->SetSize(glm::vec3(3.0f, 1.0f, 0.4f));
    world.Frames(2);
    EXPECT_EQ(world.controls->CurrentPeekOutDirection(), GRVN::Game::Characters::Aim::PeekOutDirection::Cover);
    EXPECT_FALSE(Aim(world).GetGameObject().ActiveSelf());

    // Firing from cover shows the cone; a drag to the right keeps facing the cover.
    world.Quorvel().SetQuorvelFireMode(false);
    world.Quorvel().PointerDown();
    world.Quorvel().Drag(glm::vec2(0.5f, 0.0f));
    world.Frames(2);
    EXPECT_TRUE(world.controls->IsFiring());
    EXPECT_TRUE(Aim(world).GetGameObject().ActiveSelf());
    // Hiding the stick drops the held press without a PointerUp. Once it is shown again it is
    // idle, so the firing ends and the cover hides the cone again.
    world.Quorvel().SetVisible(false);
    world.Quorvel().SetVisible(true);
    world.Frames(2);
    EXPECT_FALSE(world.controls->IsFiring());
    EXPECT_FALSE(Aim(world).GetGameObject().ActiveSelf());
}

}  // namespace

namespace {

// Separates what a level gives from when it is shown: health, damage and PlayerLevelUpEvent come
// with the money, while the visual event waits for the label.
TEST(LocalCharacterControlsLevelTest, TwoLevelUpsBeforeTheMoneyLabelLandsShowOnlyTheLaterOne) {
    namespace ModeEvents = GRVN::Services::GameModes::Common::Events;
    // The game type matters: the money chase's level table is bound for this mode alone, and the
    // progression service checked next depends on the mode.
    LocalPlayerWorld world(GRVN::Services::GameModes::GameType::ChasingMoney);
    ASSERT_TRUE(world.controls->ProgressionService());
    std::vector<int32_t> levelUps;
    std::vector<int32_t> shownLevelUps;
    std::vector<int32_t> gains;
    auto& bus = *world.arena.characters.bus;
    bus.AddListener<ModeEvents::PlayerLevelUpEvent>(
        [&levelUps](const std::shared_ptr<ModeEvents::PlayerLevelUpEvent>& e) { levelUps.push_back(e->level); });
    bus.AddListener<ModeEvents::PlayerLevelUpVisualEvent>(
        [&shownLevelUps](const std::shared_ptr<ModeEvents::PlayerLevelUpVisualEvent>& e) {
            shownLevelUps.push_back(e->level);
        });
    bus.AddListener<ModeEvents::CharacterMoneyUpdatedEvent>(
        [&gains](const std::shared_ptr<ModeEvents::CharacterMoneyUpdatedEvent>& e) {
            gains.push_back(e->moneyDeltaAmount);
        });

    // Levels open at 10 and 20, so 15 reaches level 2, with 100 + 50 = 150 health and a pistol
    // damage of 10 + 1 = 11. The 10 added below makes 25 and opens level 3.
    world.controls->MoneyService()->AddAmount(15);
    EXPECT_EQ(levelUps, std::vector<int32_t>{2});
    EXPECT_EQ(Health(world).FullValue(), 150.0f);
    EXPECT_EQ(world.controls->WeaponService()->CurrentWeapon()->Info().Damage, 11);
    world.controls->MoneyService()->AddAmount(10);
    EXPECT_EQ(levelUps, (std::vector<int32_t>{2, 3}));
    EXPECT_TRUE(gains.empty()) << "a gain is reported when its label has landed";

    // Both labels land within these frames, and the gains arrive separately and in order. Level 2
    // is already outdated when the first lands, so only level 3 is shown.
    world.Frames(300);
    EXPECT_EQ(gains, (std::vector<int32_t>{15, 10}));
    EXPECT_EQ(shownLevelUps, std::vector<int32_t>{3});
    EXPECT_EQ(Health(world).FullValue(), 200.0f);
}

}  // namespace
