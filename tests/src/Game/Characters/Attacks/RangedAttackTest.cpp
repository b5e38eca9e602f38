/*
 * Drives the ranged attack through a test rig and checks what a shot launches, reports, costs and
 * refuses. The tests hold a weapon made from the rifle record, start an attack, step frames where
 * time matters, and read the launches, events, vibrations and weapon state afterwards. A frame is
 * an eighth of a second of real time, so frame counts stand for exact waits: two frames satisfy
 * the rifle's fire interval and eight its reload. Game time follows the time scale while the
 * activation and burst waits do not, and some tests rest on that difference. An attack without an
 * activation delay is finished when the call returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/math/MathUtils.h"
#include "src/Game/Characters/Attacks/AttackTestRig.h"
#include "src/Support/GlmPrinters.h"

namespace GRVN::Game::Characters::Attacks::Tests {
namespace {

using Services::Vibrations::VibrationType;
using ::testing::ElementsAre;

// The constructor of glm's quaternion takes w first, so this rotation turns nothing. Shots of an
// unturned shooter and the state after a burst are compared with it.
constexpr glm::quat IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

// The upward angle of a vector in degrees.
float Elevation(const glm::vec3& vector) {
    // The horizontal length is the base of the triangle, so the heading does not matter and the
    // vector need not have length one: (0, 3, 4) gives atan2(3, 4), about 36.9 degrees. Straight
    // up gives 90, because atan2 accepts a zero base.
    return glm::degrees(std::atan2(vector.y, std::sqrt(vector.x * vector.x + vector.z * vector.z)));
}

// One state of the rig and weapon just before an attack, with the answer expected from the fire
// checks.
struct FireCheckCase {
    const char* name;
    // Called with the weapon already in hand, so a case can place the last attack relative to the
    // current game time.
    std::function<void(AttackRig&, WeaponData&)> arrange;
    bool fires;
};

TEST(RangedAttackTest, FireChecksRefuseAnEmptyWeaponTheIntervalTheBurstCooldownAReloadAndAMissingLook) {
    const std::vector<FireCheckCase> cases{
        {"a full weapon", [](AttackRig&, WeaponData&) {}, true},
        {"no ammunition", [](AttackRig&, WeaponData& weapon) { weapon.SetAmmo(0); }, false},
        {"negative ammunition", [](AttackRig&, WeaponData& weapon) { weapon.SetAmmo(-2); }, false},
        {"within the fire interval",
         [](AttackRig& rig, WeaponData& weapon) { weapon.SetLastAttackTime(rig.GameTime() - 0.125f); }, false},
        {"the fire interval just over",
         [](AttackRig& rig, WeaponData& weapon) { weapon.SetLastAttackTime(rig.GameTime() - 0.25f); }, true},
        {"a full burst within its cooldown",
         [](AttackRig& rig, WeaponData& weapon) {
             // The rifle's burst is one shot, so one counted bullet already fills it. Half a
             // second is longer than the fire interval, which leaves the cooldown as the reason
             // for the refusal.
             weapon.SetBurstBullets(1);
             weapon.SetLastAttackTime(rig.GameTime() - 0.5f);
             // This is a copy, so the new cooldown reaches the weapon only when the record is
             // handed back through UpdateWeaponInfo.
             WeaponInfoRecord info = weapon.Info();
             info.BurstCooldown = 1.0f;
             weapon.UpdateWeaponInfo(info);
         },
         false},
        {"a full burst with its cooldown over",
         [](AttackRig& rig, WeaponData& weapon) {
             weapon.SetBurstBullets(1);
             // Exactly the cooldown has passed, so the limit itself counts as over.
             weapon.SetLastAttackTime(rig.GameTime() - 1.0f);
             WeaponInfoRecord info = weapon.Info();
             info.BurstCooldown = 1.0f;
             weapon.UpdateWeaponInfo(info);
         },
         true},
        {"a reload running",
         [](AttackRig& rig, WeaponData& weapon) {
             // Five of ten rounds leave the reload something to fill and the attack something to
             // fire, so the refusal comes from the reload and not from an empty weapon.
             weapon.SetAmmo(5);
             rig.weapons->Reload();
         },
         false},
        {"a look that did not load",
         [](AttackRig& rig, WeaponData&) { rig.attack->UpdateCurrentWeapon("unknown", &rig.muzzle->GetTransform()); },
         false},
    };
    for (const FireCheckCase& fireCheck : cases) {
        SCOPED_TRACE(fireCheck.name);
        AttackRig rig;
        // One second of game time passes first, as much as the largest amount a case subtracts for
        // its last attack.
        rig.world.StepFrames(8);
        const std::shared_ptr<WeaponData> weapon = rig.Hold(Rifle());
        fireCheck.arrange(rig, *weapon);
        // Read after the case has arranged the weapon, because some cases change the ammunition
        // themselves: a refusal must leave -2 at -2 and 5 at 5.
        const int32_t ammo = weapon->Ammo();

        EXPECT_EQ(rig.Attack(), fireCheck.fires);
        EXPECT_EQ(rig.launches.size(), fireCheck.fires ? 1u : 0u);
        EXPECT_EQ(rig.fired.size(), fireCheck.fires ? 1u : 0u);
        EXPECT_EQ(rig.vibration->vibrations.size(), fireCheck.fires ? 1u : 0u);
        EXPECT_EQ(weapon->Ammo(), fireCheck.fires ? ammo - 1 : ammo);
    }
}

// The cooldown counts from the last shot of the burst. With shots at 0, 0.25 and 0.5 s, the
// attacks at 0.75 and 1.25 s are refused and the one at 1.5 s fires.
TEST(RangedAttackTest, AfterAFullBurstTheCooldownRefusesUntilItIsOverAndTheNextShotStartsANewBurst) {
    AttackRig rig;
    WeaponInfoRecord info = Rifle();
    info.BurstCount = 3;
    info.BurstCooldown = 1.0f;
    const std::shared_ptr<WeaponData> weapon = rig.Hold(info);
    for (int32_t shot = 0; shot < 3; ++shot) {
        EXPECT_TRUE(rig.Attack()) << shot;
        // Without these two frames the fire interval would refuse the next shot. After the third
        // shot they are the first quarter second of the cooldown.
        rig.world.StepFrames(2);
    }
    EXPECT_EQ(weapon->BurstBullets(), 3);

    EXPECT_FALSE(rig.Attack()) << "a quarter of a second after the third shot";
    rig.world.StepFrames(4);
    EXPECT_FALSE(rig.Attack()) << "three quarters after";
    rig.world.StepFrames(2);
    EXPECT_TRUE(rig.Attack()) << "a second after";
    // The count begins again with this shot instead of going on to 4.
    EXPECT_EQ(weapon->BurstBullets(), 1);
    EXPECT_EQ(rig.launches.size(), 4u);
}

// Ammunition is counted in shots but the burst in bullets: a shot of five takes one unit from ten
// and adds five to the burst count.
TEST(RangedAttackTest, EveryBulletOfAShotIsAProjectileAndAnEventButTheShotCostsOneUnit) {
    AttackRig rig;
    WeaponInfoRecord info = Rifle();
    info.BulletsPerShot = 5;
    // Larger than the five bullets of the shot, so that they do not fill the burst.
    info.BurstCount = 10;
    const std::shared_ptr<WeaponData> weapon = rig.Hold(info);

    EXPECT_TRUE(rig.Attack());

    EXPECT_EQ(weapon->Ammo(), 9);
    EXPECT_EQ(weapon->BurstBullets(), 5);
    EXPECT_EQ(weapon->LastAttackTime(), rig.GameTime());
    // One vibration for the whole shot, not one for each bullet.
    EXPECT_THAT(rig.vibration->vibrations, ElementsAre(VibrationType::Pop));
    // Both sizes stop the test when wrong, because the loop below indexes both lists up to 4.
    ASSERT_EQ(rig.launches.size(), 5u);
    ASSERT_EQ(rig.fired.size(), 5u);
    for (std::size_t bullet = 0; bullet < 5; ++bullet) {
        SCOPED_TRACE(bullet);
        const Launch& launch = rig.launches[bullet];
        EXPECT_EQ(launch.projectileTemplate, "Bullet");
        EXPECT_EQ(launch.look->projectile, "Bullet");
        EXPECT_EQ(launch.weaponInfo, info);
        EXPECT_EQ(launch.attackPoint, AttackRig::MUZZLE);
        EXPECT_EQ(launch.weaponSpawnPosition, AttackRig::MUZZLE);
        EXPECT_EQ(launch.rotation, IDENTITY);
        EXPECT_EQ(launch.shootingVector, glm::vec3(0.0f, 0.0f, 1.0f));
        EXPECT_TRUE(launch.shootingVectorIsShootingDirection);
        ASSERT_EQ(launch.shooterColliders.size(), 1u) << "the collider under the shooter";
        EXPECT_TRUE(launch.shooterColliders[0] == rig.bodyCollider);

        const Data::ShooterInformation& record = launch.shooterInformation;
        EXPECT_EQ(record.CharacterType(), Data::CharacterType::Player);
        EXPECT_EQ(record.CharacterId(), "0");
        EXPECT_EQ(record.ShootingVector(), launch.shootingVector);
        EXPECT_EQ(record.RagdollImpulse(), 3.0f);
        EXPECT_EQ(record.AudibleRadius(), 15.0f);
        EXPECT_EQ(record.Damage(), 20);
        EXPECT_TRUE(record.ShooterTransform() == engine::TransformRef(&rig.shooter->GetTransform()));
        EXPECT_FALSE(record.IsCollision());

        EXPECT_EQ(rig.fired[bullet].position, AttackRig::MUZZLE);
        EXPECT_EQ(rig.fired[bullet].shooterInformation.ShootingVector(), launch.shootingVector);
    }
}

// The rifle was held first and is the default weapon; the added shotgun is taken in hand with a
// single round of finite ammunition. Its last shot brings the rifle back instead of starting a
// reload, while the empty shotgun stays in the list at index 1.
TEST(RangedAttackTest, AnEmptiedPickedUpWeaponGivesBackTheDefaultWeapon) {
    AttackRig rig;
    const std::shared_ptr<WeaponData> rifle = rig.Hold(Rifle());
    WeaponInfoRecord shotgun = Rifle();
    shotgun.Id = "shotgun";
    shotgun.Capacity = 1;
    shotgun.AmmoInfinite = false;
    rig.weapons->AddWeapon(shotgun);

    EXPECT_TRUE(rig.Attack());

    EXPECT_EQ(rig.weapons->CurrentWeapon(), rifle);
    EXPECT_EQ(rig.weapons->DefaultWeapon(), rifle);
    EXPECT_EQ(rig.weapons->Weapons().at(1)->Ammo(), 0);
    EXPECT_FALSE(rig.weapons->IsReloading());
}

// A capacity of one makes the first shot empty the weapon, which starts the one-second reload
// without a call to Reload. Four frames in, the attack is refused; after eight the single round is
// back.
TEST(RangedAttackTest, AnEmptiedInfiniteOrDefaultWeaponReloadsAndRefusesAttacksUntilTheReloadEnds) {
    for (const bool ammoInfinite : {true, false}) {
        SCOPED_TRACE(ammoInfinite ? "infinite ammunition" : "the default weapon");
        AttackRig rig;
        WeaponInfoRecord info = Rifle();
        info.Capacity = 1;
        // With finite ammunition the weapon is still the default one, with nothing else to fall
        // back on, so it reloads as well.
        info.AmmoInfinite = ammoInfinite;
        const std::shared_ptr<WeaponData> weapon = rig.Hold(info);

        EXPECT_TRUE(rig.Attack());
        EXPECT_EQ(weapon->Ammo(), 0);
        EXPECT_TRUE(rig.weapons->IsReloading());
        rig.world.StepFrames(4);
        EXPECT_FALSE(rig.Attack()) << "half way through the reload";
        rig.world.StepFrames(4);
        EXPECT_FALSE(rig.weapons->IsReloading());
        EXPECT_EQ(weapon->Ammo(), 1);
        EXPECT_TRUE(rig.Attack());
        EXPECT_EQ(rig.launches.size(), 2u);
    }
}

// The first checks and the vibration happen inside the call, before the wait, so the vibration is
// seen before a frame is stepped.
TEST(RangedAttackTest, TheActivationDelayWaitsInRealTimeAfterTheVibration) {
    AttackRig rig;
    WeaponInfoRecord info = Rifle();
    info.SecondsToActivate = 0.5f;
    const std::shared_ptr<WeaponData> weapon = rig.Hold(info);

    engine::Task<bool> attack = rig.attack->TryToPerformAttack(Data::CharacterType::Player, "0");
    EXPECT_THAT(rig.vibration->vibrations, ElementsAre(VibrationType::Pop));
    // At a quarter of normal speed, four frames are 0.5 s of real time but only 0.125 s of game
    // time. A wait measured in game time would still be running when the attack is expected to
    // complete.
    rig.world.App().GetTime().SetTimeScale(0.25f);
    rig.world.StepFrames(3);
    EXPECT_FALSE(attack.IsCompleted());
    EXPECT_TRUE(rig.launches.empty());

    rig.world.StepFrames(1);
    // Stops the test before a result is read from an unfinished task.
    ASSERT_TRUE(attack.IsCompleted());
    EXPECT_TRUE(attack.Result());
    EXPECT_EQ(rig.launches.size(), 1u);
    EXPECT_EQ(weapon->Ammo(), 9);
}

// A change made while the attack waits, after which the repeated checks must refuse the shot.
struct DelayCase {
    const char* name;
    std::function<void(AttackRig&)> duringTheDelay;
};

// An answer remembered from the checks before the delay would let these shots go. A refusal also
// leaves the burst count at zero and the last attack time unset, so a shot that never left cannot
// hold back the next one.
TEST(RangedAttackTest, AfterTheActivationDelayTheChecksRunAgainAndARefusedShotSpendsNothing) {
    const std::vector<DelayCase> cases{{"a reload started", [](AttackRig& rig) { rig.weapons->Reload(); }},
                                       {"the ammunition taken", [](AttackRig& rig) { rig.weapons->UpdateAmmo(0); }},
                                       {"a look that gives none", [](AttackRig& rig) {
                                            rig.attack->UpdateCurrentWeapon("unknown", &rig.muzzle->GetTransform());
                                        }}};
    for (const DelayCase& delayCase : cases) {
        SCOPED_TRACE(delayCase.name);
        AttackRig rig;
        WeaponInfoRecord info = Rifle();
        info.SecondsToActivate = 0.25f;
        const std::shared_ptr<WeaponData> weapon = rig.Hold(info);
        weapon->SetAmmo(5);

        // The call returns at the activation delay, which leaves a gap in which the case can
        // change the state.
        engine::Task<bool> attack = rig.attack->TryToPerformAttack(Data::CharacterType::Player, "0");
        delayCase.duringTheDelay(rig);
        // Taken after the change, since one case sets the ammunition to 0 itself and the
        // comparison is about what the attack spends.
        const int32_t ammo = weapon->Ammo();
        // Two frames end the delay but not the one-second reload, so in the reload case the weapon
        // still holds 5.
        rig.world.StepFrames(2);

        ASSERT_TRUE(attack.IsCompleted());
        EXPECT_FALSE(attack.Result());
        EXPECT_TRUE(rig.launches.empty());
        EXPECT_TRUE(rig.fired.empty());
        EXPECT_EQ(weapon->Ammo(), ammo);
        EXPECT_EQ(weapon->BurstBullets(), 0);
        EXPECT_FALSE(weapon->LastAttackTime().has_value());
    }
}

// The first attack fires at 0.25 s. The second starts at 0.125 s, when no shot has been recorded
// yet, and wakes at 0.375 s, only 0.125 s after the first shot. The checks repeated at that moment
// are what stop it.
TEST(RangedAttackTest, OfTwoAttacksStartedWithinOneActivationDelayOnlyTheFirstFires) {
    AttackRig rig;
    WeaponInfoRecord info = Rifle();
    info.SecondsToActivate = 0.25f;
    const std::shared_ptr<WeaponData> weapon = rig.Hold(info);

    engine::Task<bool> first = rig.attack->TryToPerformAttack(Data::CharacterType::Player, "0");
    rig.world.StepFrames(1);
    engine::Task<bool> second = rig.attack->TryToPerformAttack(Data::CharacterType::Player, "0");
    rig.world.StepFrames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    rig.world.StepFrames(1);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result()) << "the fire interval since the first shot has not passed";
    EXPECT_EQ(rig.launches.size(), 1u);
    EXPECT_EQ(weapon->Ammo(), 9);
    EXPECT_EQ(rig.vibration->vibrations.size(), 2u) << "both passed the checks before their delay";
}

TEST(RangedAttackTest, AnAttackWhoseShooterIsDestroyedDuringTheDelayEndsWithoutFiring) {
    AttackRig rig;
    WeaponInfoRecord info = Rifle();
    info.SecondsToActivate = 0.25f;
    const std::shared_ptr<WeaponData> weapon = rig.Hold(info);

    engine::Task<bool> attack = rig.attack->TryToPerformAttack(Data::CharacterType::Player, "0");
    rig.world.App().Scenes().Destroy(*rig.shooter);
    // Three frames go past the quarter-second delay, so an attack that outlived its shooter would
    // have fired by now. The task ends as canceled, not with a result of false.
    rig.world.StepFrames(3);

    EXPECT_TRUE(attack.IsCanceled());
    EXPECT_TRUE(rig.launches.empty());
    EXPECT_EQ(weapon->Ammo(), 10);
}

// The switch happens in the middle of the shot, when its first bullet is reported. The two
// remaining bullets, the ammunition and the burst count must still belong to the rifle, so the
// shot has to keep the weapon it began with.
TEST(RangedAttackTest, AShotIsChargedToTheWeaponThatFiredItWhenAListenerSwitchesWeaponsDuringIt) {
    AttackRig rig;
    WeaponInfoRecord info = Rifle();
    info.BulletsPerShot = 3;
    const std::shared_ptr<WeaponData> rifle = rig.Hold(info);
    WeaponInfoRecord pistol = Rifle();
    pistol.Id = "pistol";
    rig.bus->AddListener<Events::ProjectileFiredEvent>([&rig, &pistol](Events::ProjectileFiredEvent) {
        // The event arrives three times for this shot. The size is 1 only at the first, so the
        // pistol is added once.
        if (rig.weapons->Weapons().size() == 1) {
            rig.weapons->AddWeapon(pistol);
        }
    });

    EXPECT_TRUE(rig.Attack());

    EXPECT_EQ(rig.launches.size(), 3u);
    for (const Launch& launch : rig.launches) {
        EXPECT_EQ(launch.weaponInfo.Id, "rifle");
    }
    EXPECT_EQ(rifle->Ammo(), 9);
    EXPECT_EQ(rifle->BurstBullets(), 3);
    EXPECT_EQ(rig.weapons->CurrentWeapon()->Id(), "pistol");
    // The pistol is in hand when the shot ends, yet it still has all its rounds.
    EXPECT_EQ(rig.weapons->CurrentWeapon()->Ammo(), 10);
}

// One burst of up to three shots under a given time scale and capacity.
struct BurstCase {
    const char* name;
    float timeScale;
    int32_t capacity;
    // The frames after the start at which shots leave.
    std::vector<int32_t> shotFrames;
};

// The wait of 0.2 s is over at the second frame, 0.25 s of real time, hence shots at frames 0, 2
// and 4. The check before a further shot measures the interval in game time: at half speed two
// frames are only 0.125 s, so the second shot is refused and the burst ends with it.
TEST(RangedAttackTest, ABurstLocksItsDirectionAndWaitsRealTimeBeforeEachFurtherCheckedShot) {
    const std::vector<BurstCase> cases{
        {"three shots", 1.0f, 10, {0, 2, 4}},
        {"game time running fast: the wait is still real time", 2.0f, 10, {0, 2, 4}},
        {"game time running slow: the fire interval refuses the second shot", 0.5f, 10, {0}},
        {"the ammunition running out", 1.0f, 2, {0, 2}},
    };
    for (const BurstCase& burstCase : cases) {
        SCOPED_TRACE(burstCase.name);
        AttackRig rig;
        WeaponInfoRecord info = Rifle();
        info.BurstCount = 3;
        // Lies between one and two frames, so the wait ends on the second frame without depending
        // on an exact match.
        info.AttackInterval = 0.2f;
        // With two rounds the third check finds none left, and the burst stops after the shot at
        // frame 2.
        info.Capacity = burstCase.capacity;
        rig.Hold(info);
        rig.world.App().GetTime().SetTimeScale(burstCase.timeScale);
        // A yaw of 90 degrees turns the forward (0, 0, 1) to (1, 0, 0), the direction expected of
        // the shots below.
        const glm::quat facing = engine::math::YawRotation(90.0f);
        rig.shooter->GetTransform().SetRotation(facing);

        engine::Task<> burst = rig.attack->TryToPerformQuorvelBurst(Data::CharacterType::Player, "0");
        // The burst state is set by the time the call returns, before a frame is stepped.
        EXPECT_TRUE(rig.attack->IsShootingBurst());
        EXPECT_EQ(rig.attack->BurstRotation(), facing);
        // Turning during the burst changes neither the direction nor the rotation of its shots.
        rig.shooter->GetTransform().SetRotation(engine::math::YawRotation(-45.0f));

        std::vector<int32_t> shotFrames;
        // Frame 0 catches the shot fired by the call itself. Going on to frame 6 leaves two frames
        // after the last expected shot, in which a fourth one would show up.
        for (int32_t frame = 0; frame <= 6; ++frame) {
            if (frame > 0) {
                rig.world.StepFrames(1);
            }
            // Files new launches under the current frame; two in one frame would give two entries
            // and fail the comparison.
            while (shotFrames.size() < rig.launches.size()) {
                shotFrames.push_back(frame);
            }
        }
        EXPECT_EQ(shotFrames, burstCase.shotFrames);
        for (const Launch& launch : rig.launches) {
            EXPECT_NEAR(glm::distance(launch.shootingVector, glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-6f);
            EXPECT_EQ(launch.rotation, facing);
        }
        // The flag and the rotation are reset whether the burst ran its full length or a check cut
        // it short.
        EXPECT_TRUE(burst.IsCompleted());
        EXPECT_FALSE(rig.attack->IsShootingBurst());
        EXPECT_EQ(rig.attack->BurstRotation(), IDENTITY);
    }
}

// A burst count of one is not rejected: the shot still leaves, with no wait after it, so the task
// is complete on return.
TEST(RangedAttackTest, ABurstOfOneShotWarnsAndFiresOnce) {
    AttackRig rig;
    rig.Hold(Rifle());
    engine::Task<> burst = rig.attack->TryToPerformQuorvelBurst(Data::CharacterType::Player, "0");
    EXPECT_TRUE(burst.IsCompleted());
    EXPECT_EQ(rig.launches.size(), 1u);
    // Decided at compile time, because a build without logs has no message to find.
    if constexpr (GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(rig.world.Logs().Contains(engine::LogLevel::Warning,
                                              "Burst count must be greater than 1 to perform a burst attack."));
    }
}

// The spread is a full width, so 10 allows up to 5 degrees to either side. It turns the shot about
// the up axis only and leaves its height alone.
TEST(RangedAttackTest, WithoutSpreadEveryBulletAimsExactlyAndASpreadOfTenTurnsEachByAtMostFiveDegrees) {
    for (const float spread : {0.0f, 10.0f}) {
        SCOPED_TRACE(spread);
        AttackRig rig;
        WeaponInfoRecord info = Rifle();
        info.StaySpread = spread;
        // Many samples make the limits below dependable. If the angles are evenly distributed, a
        // bullet misses the outermost half degree of one side 95 times in 100, and 0.95 to the
        // power of 400 is about one in a billion.
        info.BulletsPerShot = 400;
        rig.Hold(info);
        // At the height of the muzzle, so levelling the shot changes nothing and the vector
        // without spread can be compared exactly.
        const glm::vec3 destination(3.0f, 1.0f, 4.5f);
        EXPECT_TRUE(rig.AttackAt(destination));

        ASSERT_EQ(rig.launches.size(), 400u);
        float least = 0.0f;
        float most = 0.0f;
        for (const Launch& launch : rig.launches) {
            if (spread == 0.0f) {
                EXPECT_EQ(launch.shootingVector, destination - AttackRig::MUZZLE);
                continue;
            }
            // The sign tells the two sides apart, so the widest turn to each can be tracked.
            const float yaw =
                engine::math::SignedAngle(destination - AttackRig::MUZZLE, launch.shootingVector, engine::math::UP);
            EXPECT_LE(std::abs(yaw), 5.0f + 1e-3f);
            EXPECT_NEAR(launch.shootingVector.y, 0.0f, 1e-6f);
            least = std::min(least, yaw);
            most = std::max(most, yaw);
        }
        if (spread > 0.0f) {
            // Both sides must nearly be reached, which a spread turning one way only, or too
            // little, would fail.
            EXPECT_LT(least, -4.5f);
            EXPECT_GT(most, 4.5f);
        }
    }
}

struct HeightCase {
    const char* name;
    float spawnHeightAngle;
    // Without a value the shot goes along the shooter's forward.
    std::optional<glm::vec3> destination;
    float elevation;
};

// A height angle of 0 keeps the shot level although the destination lies higher. With 30 the
// destination's own angle counts too, giving 21.8 + 30 = 51.8 degrees; without a destination the
// 30 degrees start from the level forward.
TEST(RangedAttackTest, AShotAtADestinationIsLevelWithoutAHeightAngleAndRaisedByIt) {
    // From the muzzle the destination is 4 up and 10 ahead: 21.8 degrees up.
    const glm::vec3 above = AttackRig::MUZZLE + glm::vec3(0.0f, 4.0f, 10.0f);
    const float toAbove = glm::degrees(std::atan2(4.0f, 10.0f));
    const std::vector<HeightCase> cases{
        {"level shot at a destination above", 0.0f, above, 0.0f},
        {"thirty degrees above the destination", 30.0f, above, toAbove + 30.0f},
        {"thirty degrees above the forward", 30.0f, std::nullopt, 30.0f},
    };
    for (const HeightCase& heightCase : cases) {
        SCOPED_TRACE(heightCase.name);
        AttackRig rig;
        WeaponInfoRecord info = Rifle();
        info.SpawnHeightAngle = heightCase.spawnHeightAngle;
        rig.Hold(info);
        EXPECT_TRUE(heightCase.destination ? rig.AttackAt(*heightCase.destination) : rig.Attack());

        ASSERT_EQ(rig.launches.size(), 1u);
        const glm::vec3 vector = rig.launches[0].shootingVector;
        EXPECT_NEAR(Elevation(vector), heightCase.elevation, 1e-3f);
        EXPECT_NEAR(vector.x, 0.0f, 1e-6f) << "straight ahead";
    }
}

// The held load leaves the weapon with nothing to launch. The last attack time stays unset, so the
// first shot after loading is not held back by the fire interval.
TEST(RangedAttackTest, ALookNotYetLoadedFiresNothingSpendsNothingAndDoesNotVibrate) {
    AttackRig rig;
    rig.loader->holdLoads = true;
    const std::shared_ptr<WeaponData> weapon = rig.Hold(Rifle());

    EXPECT_FALSE(rig.Attack());
    EXPECT_TRUE(rig.launches.empty());
    EXPECT_TRUE(rig.vibration->vibrations.empty());
    EXPECT_EQ(weapon->Ammo(), 10);
    EXPECT_FALSE(weapon->LastAttackTime().has_value());

    // Request 0 is the one made for the rifle. Once it finishes, the attack fires without a frame
    // being stepped.
    rig.loader->Finish(0);
    EXPECT_TRUE(rig.Attack());
}

// Requests are numbered in the order they are made: 0 for the rifle's look, 1 for the rocket and 2
// for the later bullet look.
TEST(RangedAttackTest, OfFastSwitchesTheLatestLookIsKeptAndASwitchKeepsTheOldLookUntilTheNewOneLoads) {
    AttackRig rig;
    rig.loader->holdLoads = true;
    rig.Hold(Rifle());
    rig.attack->UpdateCurrentWeapon("rocket", &rig.muzzle->GetTransform());
    // Finished in reverse order, so the outdated look arrives last and must be dropped instead of
    // replacing the rocket.
    rig.loader->Finish(1);
    rig.loader->Finish(0);
    EXPECT_TRUE(rig.Attack());
    ASSERT_EQ(rig.launches.size(), 1u);
    EXPECT_EQ(rig.launches.back().projectileTemplate, "Rocket") << "the older load completed last";

    engine::Ref<engine::GameObject> otherMuzzle = rig.world.CreateGameObject("OtherMuzzle");
    otherMuzzle->GetTransform().SetPosition(glm::vec3(2.0f, 1.0f, 0.0f));
    // The new muzzle counts at once while the look waits for its load, so until then rockets leave
    // from the new point.
    rig.attack->UpdateCurrentWeapon("bullet", &otherMuzzle->GetTransform());
    EXPECT_EQ(rig.attack->BulletSpawnPosition(), glm::vec3(2.0f, 1.0f, 0.0f));
    // Gets past the fire interval of the previous shot; otherwise the attack would be refused and
    // back() would still be the earlier launch.
    rig.world.StepFrames(2);
    EXPECT_TRUE(rig.Attack());
    EXPECT_EQ(rig.launches.back().projectileTemplate, "Rocket");
    EXPECT_EQ(rig.launches.back().attackPoint, glm::vec3(2.0f, 1.0f, 0.0f));

    rig.loader->Finish(2);
    rig.world.StepFrames(2);
    EXPECT_TRUE(rig.Attack());
    EXPECT_EQ(rig.launches.back().projectileTemplate, "Bullet");
    for (const FakeViewLoader::Request& request : rig.loader->requests) {
        EXPECT_EQ(request.defaultPoolSize, 20);
        EXPECT_EQ(request.maxPoolSize, 100);
    }
}

// The throw bypasses the weapon in hand: no ammunition, last attack time or vibration is touched,
// and it is reported as a throw, not as a fired projectile.
TEST(RangedAttackTest, AGrenadeThrowLoadsItsLookLaunchesFromTheHandAndSpendsNothing) {
    AttackRig rig;
    const std::shared_ptr<WeaponData> weapon = rig.Hold(Rifle());
    WeaponInfoRecord grenade;
    grenade.Id = "grenade";
    grenade.BulletsPerShot = 1;
    grenade.Damage = 100;
    grenade.SpawnHeightAngle = 30.0f;
    grenade.ProjectileViewSettings = "grenade_look";
    const glm::vec3 hand(0.5f, 1.5f, 0.0f);

    // The loader is not holding loads here, so the look is ready within the call and the throw
    // completes before a frame is stepped.
    engine::Task<> throwing = rig.attack->ThrowGrenade(Data::CharacterType::Player, "0", grenade, hand);

    EXPECT_TRUE(throwing.IsCompleted());
    // Request 0 was made when the rifle was taken in hand.
    ASSERT_EQ(rig.loader->requests.size(), 2u);
    EXPECT_EQ(rig.loader->requests[1].id, "grenade_look");
    // The grenade asks for smaller pools than the 20 and 100 of a weapon's look.
    EXPECT_EQ(rig.loader->requests[1].defaultPoolSize, 5);
    EXPECT_EQ(rig.loader->requests[1].maxPoolSize, 50);
    ASSERT_EQ(rig.launches.size(), 1u);
    const Launch& launch = rig.launches[0];
    EXPECT_EQ(launch.projectileTemplate, "GrenadeProjectile");
    EXPECT_EQ(launch.attackPoint, hand);
    EXPECT_EQ(launch.weaponSpawnPosition, hand);
    EXPECT_EQ(launch.weaponInfo, grenade);
    EXPECT_EQ(launch.shooterInformation.Damage(), 100);
    EXPECT_NEAR(Elevation(launch.shootingVector), 30.0f, 1e-3f);
    ASSERT_EQ(rig.thrown.size(), 1u);
    ASSERT_TRUE(rig.thrown[0].rangedProjectile);
    EXPECT_EQ(rig.thrown[0].rangedProjectile->Position(), hand);
    EXPECT_TRUE(rig.fired.empty());
    EXPECT_TRUE(rig.vibration->vibrations.empty());
    EXPECT_EQ(weapon->Ammo(), 10);
    EXPECT_FALSE(weapon->LastAttackTime().has_value());
}

}  // namespace
}  // namespace GRVN::Game::Characters::Attacks::Tests
