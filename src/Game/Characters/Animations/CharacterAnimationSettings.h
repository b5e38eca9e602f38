#pragma once

#include <cstdint>

#include "Game/Characters/Animations/DeathAnimation.h"
#include "Game/Characters/Animations/MovementType.h"
#include "Services/Weapons/Data/WeaponType.h"

namespace GRVN::Game::Characters::Animations {

// The tuning a character's template gives its CharacterAnimation. Layer indices are those of
// the character's animator controller.
struct CharacterAnimationSettings {
    bool enableDamageTakenAnimation = false;
    int32_t damageTakenLayerIndex = 0;
    int32_t deathLayerIndex = 1;
    // Seconds of the tween that holds the death layer's weight after an animated death.
    float deathTransitionDuration = 0.5f;
    int32_t dodgeLayerIndex = 2;
    int32_t grenadeLayerIndex = 5;
    int32_t briefcaseLayerIndex = 6;
    Animations::DeathAnimation defaultDeathAnimation = Animations::DeathAnimation::Ragdoll;
    // Per second; 0 or less makes the shooting weight jump to its goal.
    float shootingInterpolationSpeed = 5.0f;
    // Units per second that the local velocity is divided by for "MovementX" and "MovementY".
    float maxRunningVelocity = 4.0f;
    // A moving character stops below this speed, a still one starts above the next.
    float minMovementVelocity = 0.1f;
    float maxMovementVelocity = 0.5f;
    Services::Weapons::Data::WeaponType weaponType = Services::Weapons::Data::WeaponType::NoWeapon;
    Animations::MovementType movementType = Animations::MovementType::Base;
};

}  // namespace GRVN::Game::Characters::Animations
