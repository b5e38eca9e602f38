#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Characters/Animations/DeathAnimation.h"
#include "Game/Characters/Animations/Events/NotVisibleCharacterDestroyedEvent.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/async/Task.h"
#include "engine/physics/Rigidbody.h"
#include "src/Support/CombatArena.h"

// One armed character fires at another across the arena on the real physics world: the shot
// flies, hits the target's bullet body, deals the weapon's damage, kills it once, and the body
// goes down by ragdoll or by its death animation and leaves once no camera sees it.
namespace GRVN::Game::Characters {
namespace {

using Animations::DeathAnimation;
using Animations::Events::NotVisibleCharacterDestroyedEvent;

struct DuelCase {
    DeathAnimation deathAnimation;
};

class DuelTest : public ::testing::TestWithParam<DuelCase> {};

TEST_P(DuelTest, AShotAcrossTheArenaKillsOnceAndTheBodyFallsThenLeavesWhenUnseen) {
    Tests::CombatArena arena;
    std::vector<std::string> removed;
    int32_t fired = 0;
    arena.characters.bus->AddListener<NotVisibleCharacterDestroyedEvent>(
        [&removed](NotVisibleCharacterDestroyedEvent event) { removed.push_back(event.characterObjectName); });
    arena.characters.bus->AddListener<Attacks::Events::ProjectileFiredEvent>(
        [&fired](Attacks::Events::ProjectileFiredEvent) { ++fired; });

    const Services::Weapons::Data::WeaponInfo rifle = arena.Weapon("rifle");
    ASSERT_TRUE(rifle.ImpactOnCollision);
    ASSERT_EQ(rifle.ExplosionRadius, 0.0f);
    ASSERT_EQ(rifle.BulletsPerShot, 1);

    // 10 m apart along x, facing each other; one hit of the rifle is the target's whole health.
    Templates::CharacterBodySettings targetSettings;
    targetSettings.animation.defaultDeathAnimation = GetParam().deathAnimation;
    Tests::CombatArena::Fighter shooter =
        arena.SpawnFighter("Shooter", glm::vec3(-5.0f, 0.0f, 0.0f), 90.0f, rifle, 100.0f);
    Tests::CombatArena::Fighter target = arena.SpawnFighter("Target", glm::vec3(5.0f, 0.0f, 0.0f), -90.0f, rifle,
                                                            static_cast<float>(rifle.Damage), targetSettings);
    std::vector<float> damages;
    int32_t deaths = 0;
    std::vector<Health::DeathReason> reasons;
    Health::CharacterHealth* targetHealth = target.parts.health.Get();
    target.parts.health->DamageTaken() +=
        [&damages](float damage, const Data::ShooterInformation&) { damages.push_back(damage); };
    target.parts.health->Died() += [&deaths, &reasons, targetHealth](bool, const Data::ShooterInformation&) {
        ++deaths;
        reasons.push_back(targetHealth->DeathReason());
    };
    arena.SettleLooks();

    engine::Task<bool> shot = shooter.attack->TryToPerformAttack(Data::CharacterType::Police, "Shooter",
                                                                 target.root->GetTransform().Position());
    // Past any activation delay; the rifle's bullet crosses 10 m well within a second.
    for (int32_t frame = 0; frame < 100 && deaths == 0; ++frame) {
        arena.Frame();
    }
    ASSERT_TRUE(shot.IsCompleted());
    EXPECT_TRUE(shot.Result());
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(damages, std::vector<float>{static_cast<float>(rifle.Damage)});
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(reasons, std::vector<Health::DeathReason>{Health::DeathReason::Bullet});
    // The character's object goes with its death; the body stays behind under the effects.
    EXPECT_FALSE(target.root);
    ASSERT_TRUE(target.parts.body);
    EXPECT_EQ(target.parts.body->GetTransform().Parent(), arena.characters.effects.Get());

    const float hipsHeightAtDeath = target.parts.impulseBody->GetTransform().Position().y;
    arena.Frame(50);
    ASSERT_TRUE(target.parts.body) << "the camera above the arena sees the body";
    if (GetParam().deathAnimation == DeathAnimation::Ragdoll) {
        for (const engine::Ref<engine::physics::Rigidbody>& bone : target.parts.ragdollBodies) {
            EXPECT_FALSE(bone->IsKinematic());
        }
        EXPECT_LT(target.parts.impulseBody->GetTransform().Position().y, hipsHeightAtDeath - 0.3f);
        EXPECT_FALSE(target.parts.animator->IsEnabled());
    } else {
        for (const engine::Ref<engine::physics::Rigidbody>& bone : target.parts.ragdollBodies) {
            EXPECT_TRUE(bone->IsKinematic());
        }
        EXPECT_TRUE(target.parts.animator->IsEnabled());
        const int32_t variant = target.parts.animator->GetInt(engine::animation::AnimatorHash("RandomDeath"));
        EXPECT_GE(variant, 1);
        EXPECT_LE(variant, 3);
        EXPECT_EQ(target.parts.animator->GetLayerWeight(targetSettings.animation.deathLayerIndex), 1.0f);
    }
    EXPECT_TRUE(removed.empty());

    // Once the camera looks away, the body leaves at the next frame; the shooter stays.
    arena.camera->GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    arena.Frame(2);
    EXPECT_FALSE(target.parts.body);
    EXPECT_EQ(removed, std::vector<std::string>{"Target"});
    EXPECT_TRUE(shooter.root);
}

INSTANTIATE_TEST_SUITE_P(DeathSettings, DuelTest,
                         ::testing::Values(DuelCase{DeathAnimation::Ragdoll}, DuelCase{DeathAnimation::Animation}),
                         [](const ::testing::TestParamInfo<DuelCase>& param) {
                             return param.param.deathAnimation == DeathAnimation::Ragdoll ? std::string("Ragdoll")
                                                                                          : std::string("Animation");
                         });

}  // namespace
}  // namespace GRVN::Game::Characters
