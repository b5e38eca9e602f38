/*
 * Checks how CharacterAnimation turns movement, weapon poses, hits, deaths, dodges, throws and
 * carrying into animator parameters, layer weights and playback speed, and how it hands the body
 * over to the ragdoll and back. Each test spawns a whole character in a CharacterTestWorld, calls
 * the health or animation component, and steps frames or seconds. Some effects show at once, such
 * as a trigger or a dodge's speed, while others wait for the next step, so the place of each check
 * among the steps is part of what is tested. Timed actions must be given time to end before the
 * speed is back at 1.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "Game/Characters/Animations/CharacterAnimation.h"
#include "Game/Characters/Animations/DestroyNotVisibleCharacter.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"

namespace GRVN::Game::Characters::Animations {
namespace {

using Data::ShooterInformation;
using Testing::CharacterTestWorld;
using Character = CharacterTestWorld::Character;

// Moves its character controller at a set velocity every frame.
class Mover : public engine::Behaviour {
public:
    explicit Mover(engine::Ref<engine::physics::CharacterController> controller)
        : m_controller(std::move(controller)) {}

    glm::vec3 velocity{0.0f};

protected:
    void Update() override {
        // The pointer is checked each frame, so a mover without a controller does nothing.
        if (engine::physics::CharacterController* controller = m_controller.Get()) {
            controller->SimpleMove(velocity);
        }
    }

private:
    engine::Ref<engine::physics::CharacterController> m_controller;
};

// Direction and impulse are the two values the tests vary; an impulse of zero gives a hit with no
// push.
ShooterInformation Shot(const glm::vec3& direction, float impulse) {
    return ShooterInformation(Data::CharacterType::Police, "cop", direction, impulse, 0.0f, 10, {}, false, 0);
}

class CharacterAnimationTest : public ::testing::Test {
protected:
    Character Spawn(Templates::CharacterBodySettings settings = {}) {
        // Spawned 0.05 above the origin, a height that comes back in the hips' expected 1.05 at
        // the end of the restore test.
        return characters.SpawnCharacter(settings, glm::vec3(0.0f, 0.05f, 0.0f));
    }

    static engine::animation::Animator& AnimatorOf(const Character& character) { return *character.parts.animator; }

    CharacterTestWorld characters;
};

struct MovementStep {
    float speed;
    bool expectedMoving;
};

TEST_F(CharacterAnimationTest, LocomotionFollowsTheControllerInTheRootsFrameWithHysteresis) {
    // Weightless: the velocity is the one the mover asks for, with no fall in it.
    characters.services->Physics()->SetGravity(glm::vec3(0.0f));
    Character character = Spawn();
    const auto mover = character.root->AddComponent<Mover>(character.parts.characterController);
    characters.world.StepFrames(10);
    // The order of the steps matters. At 0.3 the character is at rest after standing still but
    // goes on moving after 0.6, so the speed for starting lies above 0.3 and the one for stopping
    // below it. Dropping to 0.05 stops it, and 0.3 then no longer starts it.
    const std::vector<MovementStep> steps{{0.3f, false},  {0.6f, true},  {0.3f, true},
                                          {0.05f, false}, {0.3f, false}, {2.0f, true}};
    for (const MovementStep& step : steps) {
        SCOPED_TRACE(step.speed);
        mover->velocity = glm::vec3(0.0f, 0.0f, step.speed);
        characters.world.StepFrames(3);
        EXPECT_EQ(character.parts.animation->IsMoving(), step.expectedMoving);
        EXPECT_EQ(AnimatorOf(character).GetBool(CharacterAnimation::IS_MOVING), step.expectedMoving);
        EXPECT_NEAR(AnimatorOf(character).GetFloat(CharacterAnimation::MOVEMENT_SPEED), step.speed, 1e-3f);
    }
    // Turned a quarter to the right, the character runs forward when the world sees it go +x.
    character.root->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    mover->velocity = glm::vec3(2.0f, 0.0f, 0.0f);
    characters.world.StepFrames(3);
    // World +x is now the root's forward, so all the motion lands in the forward value and none in
    // the sideways one. A speed of 2 comes out as 0.5: unlike MOVEMENT_SPEED, this parameter is
    // scaled.
    EXPECT_NEAR(AnimatorOf(character).GetFloat(CharacterAnimation::MOVEMENT_Y), 0.5f, 1e-3f);
    EXPECT_NEAR(AnimatorOf(character).GetFloat(CharacterAnimation::MOVEMENT_X), 0.0f, 1e-3f);
}

TEST_F(CharacterAnimationTest, PoseGoalsAndTheShootingWeightReachTheAnimatorAtTheNextLocomotionStep) {
    Character character = Spawn();
    character.parts.animation->SetWeaponType(Services::Weapons::Data::WeaponType::WithPistol);
    character.parts.animation->SetMovementType(MovementType::Crouch);
    // The setters store a goal and leave the animator alone, so the parameter is still 0 until a
    // frame has run.
    EXPECT_EQ(AnimatorOf(character).GetFloat(CharacterAnimation::WEAPON_TYPE), 0.0f);
    character.parts.animation->SetTryingToShoot(true, true);
    characters.world.StepFrames(1);
    EXPECT_EQ(AnimatorOf(character).GetFloat(CharacterAnimation::WEAPON_TYPE), 2.0f);
    EXPECT_EQ(AnimatorOf(character).GetFloat(CharacterAnimation::MOVEMENT_TYPE), 3.0f);
    // The first step brings the weight to 0.1, and after eleven steps it is at exactly 1, not
    // above it.
    EXPECT_NEAR(AnimatorOf(character).GetFloat(CharacterAnimation::SHOOTING), 0.1f, 1e-4f);
    EXPECT_EQ(AnimatorOf(character).GetFloat(CharacterAnimation::RANDOM_IDLE), character.parts.animation->RandomIdle());
    characters.world.StepFrames(10);
    EXPECT_FLOAT_EQ(AnimatorOf(character).GetFloat(CharacterAnimation::SHOOTING), 1.0f);
    // Without interpolation the weight jumps at once.
    character.parts.animation->SetTryingToShoot(false, false);
    // Read from the component and not from the animator, which is given the new weight at the next
    // step.
    EXPECT_EQ(character.parts.animation->ShootingWeight(), 0.0f);

    Templates::CharacterBodySettings jumping;
    // An interpolation speed of 0 means no blending: the weight reaches its goal in one step
    // although the call asks for interpolation.
    jumping.animation.shootingInterpolationSpeed = 0.0f;
    Character other = Spawn(jumping);
    other.parts.animation->SetTryingToShoot(true, true);
    characters.world.StepFrames(1);
    EXPECT_EQ(AnimatorOf(other).GetFloat(CharacterAnimation::SHOOTING), 1.0f);
}

TEST_F(CharacterAnimationTest, AHitReactionRisesHoldsAndFallsAndIsNotRestartedWhilePlaying) {
    Templates::CharacterBodySettings settings;
    // Off by default, as the second character at the end of this test shows, so it has to be
    // switched on for a hit to play anything.
    settings.animation.enableDamageTakenAnimation = true;
    Character character = Spawn(settings);
    engine::animation::Animator& animator = AnimatorOf(character);
    const int32_t layer = settings.animation.damageTakenLayerIndex;

    character.parts.health->DealDamage(10.0f, Shot(glm::vec3(1.0f, 0.0f, 0.0f), 0.0f));
    EXPECT_TRUE(animator.GetBool(CharacterAnimation::ON_DAMAGE_TAKEN));
    // 0.14 s into the reaction the layer is still rising, hence the wide range; by 0.5 s in total
    // it holds at full weight.
    characters.StepSeconds(0.14);
    EXPECT_GT(animator.GetLayerWeight(layer), 0.2f);
    EXPECT_LT(animator.GetLayerWeight(layer), 0.7f);
    characters.StepSeconds(0.36);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(layer), 1.0f);
    ASSERT_TRUE(animator.IsInState(layer, CharacterAnimation::HIT_REACTION_STATE));
    character.parts.health->DealDamage(10.0f, Shot(glm::vec3(1.0f, 0.0f, 0.0f), 0.0f));
    // The animator used up the first trigger when it entered the hit state. Since the reaction is
    // still playing, the second hit does not set it again.
    EXPECT_FALSE(animator.GetBool(CharacterAnimation::ON_DAMAGE_TAKEN));
    // 1.2 s after the first hit the reaction is over and the layer has no weight left.
    characters.StepSeconds(0.7);
    EXPECT_EQ(animator.GetLayerWeight(layer), 0.0f);

    // Without the setting the hit plays nothing.
    Character still = Spawn();
    still.parts.health->DealDamage(10.0f, Shot(glm::vec3(1.0f, 0.0f, 0.0f), 0.0f));
    EXPECT_FALSE(AnimatorOf(still).GetBool(CharacterAnimation::ON_DAMAGE_TAKEN));
}

TEST_F(CharacterAnimationTest, ABulletDeathMayAnimateWhileAnExplosionAlwaysGoesToRagdoll) {
    Templates::CharacterBodySettings settings;
    // This choice applies to the bullet death; the RagDoll reason overrides it, so the same
    // settings serve both cases.
    settings.animation.defaultDeathAnimation = DeathAnimation::Animation;
    struct DeathCase {
        Health::DeathReason reason;
        bool expectedRagdoll;
    };
    for (const DeathCase& death :
         {DeathCase{Health::DeathReason::Bullet, false}, DeathCase{Health::DeathReason::RagDoll, true}}) {
        SCOPED_TRACE(static_cast<int>(death.reason));
        Character character = Spawn(settings);
        character.parts.health->Kill(Shot(glm::vec3(0.0f, 0.0f, 3.0f), 16.0f), death.reason);
        const engine::Ref<engine::GameObject> body = character.parts.body;
        // On death the body leaves the character's root for the effects container, which lets it
        // outlast the character.
        EXPECT_EQ(body->GetTransform().Parent(), characters.effects.Get());
        EXPECT_EQ(body->Name(), "Character_Dead");
        const auto remover = body->GetComponent<DestroyNotVisibleCharacter>();
        ASSERT_TRUE(remover);
        EXPECT_TRUE(remover->IsInitialized());
        EXPECT_EQ(AnimatorOf(character).IsEnabled(), !death.expectedRagdoll);
        // Kinematic bones follow the animation and dynamic ones follow physics, so their state has
        // to be the opposite of the ragdoll's.
        for (const auto& bone : character.parts.ragdollBodies) {
            EXPECT_EQ(bone->IsKinematic(), !death.expectedRagdoll);
        }
        if (death.expectedRagdoll) {
            // Along the shot, the impulse over the hips' mass of 8.
            EXPECT_NEAR(character.parts.impulseBody->Velocity().z, 2.0f, 1e-3f);
        } else {
            // The variant is picked at random, so the test can check its range, 1 to 3, but no
            // single value.
            const int32_t variant = AnimatorOf(character).GetInt(CharacterAnimation::RANDOM_DEATH);
            EXPECT_GE(variant, 1);
            EXPECT_LE(variant, 3);
            EXPECT_EQ(character.parts.impulseBody->Velocity(), glm::vec3(0.0f));
        }
        // The body now carries DestroyNotVisibleCharacter. Reporting its renderer as visible keeps
        // the body in place through the wait, after which it must still exist.
        body->GetComponent<engine::render::Renderer>()->SetVisibilityOverride(true);
        characters.StepSeconds(0.6);
        // The character's object is gone; its body stays in the effects container.
        EXPECT_FALSE(character.root);
        // An assert, because the animator read next belongs to this body.
        ASSERT_TRUE(body);
        if (!death.expectedRagdoll) {
            EXPECT_EQ(AnimatorOf(character).GetLayerWeight(settings.animation.deathLayerIndex), 1.0f);
            EXPECT_TRUE(AnimatorOf(character).IsEnabled());
        }
    }
}

TEST_F(CharacterAnimationTest, ADodgeStretchesItsClipToTheDurationAndIgnoresASecondOneMeanwhile) {
    Character character = Spawn();
    engine::animation::Animator& animator = AnimatorOf(character);
    const int32_t layer = character.parts.animation->Settings().dodgeLayerIndex;
    // The speed is the clip's length over the duration asked for: 62 / 30 s, about 2.0667, over
    // 0.5 s gives 4.1333.
    character.parts.animation->ExecuteDodge(0.5f);
    EXPECT_NEAR(animator.Speed(), 4.1333f, 1e-3f);
    EXPECT_EQ(animator.GetLayerWeight(layer), 1.0f);
    characters.world.StepFrames(1);
    ASSERT_TRUE(animator.IsInState(layer, CharacterAnimation::DODGE_STATE));
    // Had this call been accepted, the speed would have dropped to 2.0667 / 2, about 1.03.
    character.parts.animation->ExecuteDodge(2.0f);
    EXPECT_NEAR(animator.Speed(), 4.1333f, 1e-3f);
    // With the single frame before it this comes to 0.46 s, just short of the dodge's 0.5 s; the
    // 0.06 s that follow go past the end, where speed and layer are reset.
    characters.StepSeconds(0.44);
    EXPECT_NEAR(animator.Speed(), 4.1333f, 1e-3f);
    EXPECT_EQ(animator.GetLayerWeight(layer), 1.0f);
    characters.StepSeconds(0.06);
    EXPECT_EQ(animator.Speed(), 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(layer), 0.0f);
    // The ignored call has no wait of its own that would end later.
    characters.world.StepFrames(1);
    // A duration of zero cannot be divided by; the call leaves the speed at 1.
    character.parts.animation->ExecuteDodge(0.0f);
    EXPECT_EQ(animator.Speed(), 1.0f);
}

TEST_F(CharacterAnimationTest, ACancelledThrowDropsItsLayerAndKeepsTheSpeedUntilTheThrowsWaitEnds) {
    Character character = Spawn();
    engine::animation::Animator& animator = AnimatorOf(character);
    const int32_t layer = character.parts.animation->Settings().grenadeLayerIndex;
    // Not throwing: nothing to cancel.
    character.parts.animation->CancelThrowingGrenade();
    EXPECT_FALSE(animator.GetBool(CharacterAnimation::CANCEL_THROWING_GRENADE));

    character.parts.animation->ThrowGrenade(1.0f);
    // The same rule as for a dodge: 62 / 30 s of clip played in 1 s.
    EXPECT_NEAR(animator.Speed(), 62.0f / 30.0f, 1e-4f);
    characters.world.StepFrames(1);
    ASSERT_TRUE(animator.IsInState(layer, CharacterAnimation::THROW_GRENADE_STATE));
    character.parts.animation->CancelThrowingGrenade();
    // The layer drops inside the call itself, with no frame in between, whereas the speed is left
    // to the wait that the throw began.
    EXPECT_EQ(animator.GetLayerWeight(layer), 0.0f);
    EXPECT_TRUE(animator.GetBool(CharacterAnimation::CANCEL_THROWING_GRENADE));
    characters.StepSeconds(0.5);
    EXPECT_NEAR(animator.Speed(), 62.0f / 30.0f, 1e-4f);
    // About 1.07 s have passed since the throw began, so its wait of 1 s is over and the speed is
    // back at 1.
    characters.StepSeconds(0.55);
    EXPECT_EQ(animator.Speed(), 1.0f);
}

TEST_F(CharacterAnimationTest, TheBriefcaseLayerComesToFullWeightOnce) {
    Character character = Spawn();
    engine::animation::Animator& animator = AnimatorOf(character);
    const int32_t layer = character.parts.animation->Settings().briefcaseLayerIndex;
    characters.world.StepFrames(1);
    EXPECT_EQ(animator.GetLayerWeight(layer), 0.0f);
    // The dodge is started to raise the speed above 1, so that the check below shows the briefcase
    // putting it back.
    character.parts.animation->ExecuteDodge(0.5f);
    character.parts.animation->ApplyBriefcase();
    EXPECT_EQ(animator.GetLayerWeight(layer), 1.0f);
    EXPECT_EQ(animator.Speed(), 1.0f);
    characters.world.StepFrames(1);
    EXPECT_TRUE(animator.IsInState(layer, CharacterAnimation::BRIEFCASE_CARRIER_STATE));
    // Carrying already: a second call leaves the speed alone.
    animator.SetSpeed(3.0f);
    character.parts.animation->ApplyBriefcase();
    // The 3 acts as a marker: if the second call did its work again, the speed would be 1.
    EXPECT_EQ(animator.Speed(), 3.0f);
}

TEST_F(CharacterAnimationTest, AnImpulseFollowsTheNormalisedVectorAndAZeroVectorGivesNone) {
    Character character = Spawn();
    // The impulse needs dynamic bodies to act on, so the ragdoll is switched on first.
    character.parts.animation->EnableRagdoll(true);
    struct ImpulseCase {
        glm::vec3 vector;
        float impulse;
        glm::vec3 expectedVelocity;
    };
    // A vector of length 0.000001 is treated like zero. In the last case the length of 5 does not
    // count: the direction becomes (0, 0, 1) and an impulse of 8 on the hips' mass of 8 gives a
    // velocity of 1.
    for (const ImpulseCase& current : {ImpulseCase{glm::vec3(0.0f), 10.0f, glm::vec3(0.0f)},
                                       ImpulseCase{glm::vec3(1e-6f, 0.0f, 0.0f), 10.0f, glm::vec3(0.0f)},
                                       ImpulseCase{glm::vec3(0.0f, 0.0f, 5.0f), 8.0f, glm::vec3(0.0f, 0.0f, 1.0f)}}) {
        const engine::Ref<engine::physics::Rigidbody> hips = character.parts.impulseBody;
        // Cleared in each round so that the velocity from one case does not add to the next.
        hips->SetVelocity(glm::vec3(0.0f));
        character.parts.animation->ApplyImpulse(current.vector, current.impulse);
        EXPECT_NEAR(glm::distance(hips->Velocity(), current.expectedVelocity), 0.0f, 1e-4f);
    }
}

TEST_F(CharacterAnimationTest, RestoreBringsTheBodyBackStandingUnderTheRootWithTheRagdollOff) {
    // The ragdoll needs something to fall on, as it is left to drop for a second.
    characters.Ground();
    Templates::CharacterBodySettings settings;
    // Keeps the root alive after death; by default it is destroyed, and there would be nothing to
    // put the body back under.
    settings.autoDestroyWhenDead = false;
    Character character = Spawn(settings);
    character.parts.health->Kill(Shot(glm::vec3(1.0f, 0.0f, 0.0f), 20.0f), Health::DeathReason::RagDoll);
    characters.StepSeconds(1.0);
    ASSERT_TRUE(character.root);
    EXPECT_EQ(character.parts.body->GetTransform().Parent(), characters.effects.Get());
    // The hips stood at about 1.05, so a height below 0.6 shows that the body really fell and that
    // the restore has something to undo.
    EXPECT_LT(character.parts.impulseBody->GetTransform().Position().y, 0.6f);

    // Health is restored first, so the character is alive again by the time its body is put back.
    character.parts.health->Restore(false);
    character.parts.animation->Restore();
    engine::Transform& body = character.parts.body->GetTransform();
    EXPECT_EQ(body.Parent(), &character.root->GetTransform());
    EXPECT_EQ(body.LocalPosition(), glm::vec3(0.0f));
    // The bones return to their standing pose too: the hips are again 1 above the body's origin.
    EXPECT_EQ(character.parts.impulseBody->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(AnimatorOf(character).IsEnabled());
    for (const auto& bone : character.parts.ragdollBodies) {
        EXPECT_TRUE(bone->IsKinematic());
    }
    characters.StepSeconds(0.5);
    // Half a second later the hips are still at 1.05, the spawn height of 0.05 plus 1, so physics
    // no longer pulls the body down.
    EXPECT_NEAR(character.parts.impulseBody->GetTransform().Position().y, 1.05f, 1e-3f);
}

}  // namespace
}  // namespace GRVN::Game::Characters::Animations
