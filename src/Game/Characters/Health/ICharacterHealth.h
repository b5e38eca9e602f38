#pragma once

#include <memory>

#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/DeathReason.h"
#include "engine/core/EventSource.h"

namespace GRVN::Services::Assets {
class IAssetReferenceService;
}

namespace GRVN::Game::Characters::Health {

// A character's health: value, damage, the one death per life and the restore. Notifications
// are called in the order they were added; adding a callback twice calls it twice, removing
// takes out its last-added occurrence. Each is handed out as an EventSource that points into
// the component and must not outlive it. Main thread only.
class ICharacterHealth {
public:
    using ValueCallback = engine::Delegate<float>;
    using DamageCallback = engine::Delegate<float, const Data::ShooterInformation&>;
    using DiedCallback = engine::Delegate<bool, const Data::ShooterInformation&>;
    using ValueNotification = engine::EventSource<float>;
    using DamageNotification = engine::EventSource<float, const Data::ShooterInformation&>;
    using DiedNotification = engine::EventSource<bool, const Data::ShooterInformation&>;

    virtual ~ICharacterHealth() = default;

    // (full value), raised by Setup and Restore.
    virtual ValueNotification ValueSet() = 0;
    // (damage, record), raised by every DealDamage and Kill, also on a dead character.
    virtual DamageNotification DamageTaken() = 0;
    // (autoDestroyWhenDead, the killing record), raised once per life.
    virtual DiedNotification Died() = 0;

    virtual float CurrentValue() const = 0;
    virtual float FullValue() const = 0;
    virtual bool IsDead() const = 0;
    virtual Health::DeathReason DeathReason() const = 0;

    // The service that loads the heal effect; may stay unset.
    virtual void SetAssetReferenceService(std::shared_ptr<Services::Assets::IAssetReferenceService> service) = 0;
    // Full and current value become `fullValue`, then ValueSet. Does not clear IsDead.
    virtual void Setup(float fullValue) = 0;
    // A direct hit: reason Bullet.
    virtual void DealDamage(float damage, const Data::ShooterInformation& shooterInformation) = 0;
    virtual void DealDamage(float damage, const Data::ShooterInformation& shooterInformation,
                            Health::DeathReason reason) = 0;
    // Deals the current value plus 1.
    virtual void Kill(const Data::ShooterInformation& shooterInformation) = 0;
    virtual void Kill(const Data::ShooterInformation& shooterInformation, Health::DeathReason reason) = 0;
    // Back to full health and alive; with `showVFX` the heal effect plays.
    virtual void Restore(bool showVFX) = 0;
};

}  // namespace GRVN::Game::Characters::Health
