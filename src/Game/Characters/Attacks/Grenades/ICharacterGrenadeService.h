#pragma once

#include <cstdint>

#include "Services/Weapons/Data/WeaponInfo.h"
#include "engine/core/Delegate.h"

namespace GRVN::Game::Characters::Attacks::Grenades {

// The local player's grenades: the count, the throw with its progress and the cooldown after a
// throw. It counts, times and notifies; the ranged attack throws the grenade on Thrown. The
// notifications are called in the order they were added; adding a callback twice calls it
// twice, removing takes out its last-added occurrence. Main thread only.
class ICharacterGrenadeService {
public:
    using Callback = engine::Delegate<>;

    virtual ~ICharacterGrenadeService() = default;

    virtual void AddAmountChanged(Callback callback) = 0;
    virtual void RemoveAmountChanged(const Callback& callback) = 0;
    virtual void AddThrowingStarted(Callback callback) = 0;
    virtual void RemoveThrowingStarted(const Callback& callback) = 0;
    // The throw completed: the grenade leaves the hand now.
    virtual void AddThrown(Callback callback) = 0;
    virtual void RemoveThrown(const Callback& callback) = 0;
    // After Thrown, and when a throw is cancelled.
    virtual void AddThrowingFinished(Callback callback) = 0;
    virtual void RemoveThrowingFinished(const Callback& callback) = 0;
    virtual void AddCooldownStarted(Callback callback) = 0;
    virtual void RemoveCooldownStarted(const Callback& callback) = 0;
    virtual void AddCooldownFinished(Callback callback) = 0;
    virtual void RemoveCooldownFinished(const Callback& callback) = 0;

    // The grenade's description given to Setup.
    virtual const Services::Weapons::Data::WeaponInfo& WeaponInfo() const = 0;
    virtual int32_t Amount() const = 0;
    virtual bool IsThrowing() const = 0;
    // 0 to 1 while throwing.
    virtual float ThrowingProgress() const = 0;
    virtual bool IsInCooldown() const = 0;
    // 0 to 1; 1 means ready.
    virtual float CooldownProgress() const = 0;

    // The throw lasts the grenade's SecondsToActivate, the cooldown its ReloadTime. The count
    // is kept.
    virtual void Setup(const Services::Weapons::Data::WeaponInfo& weaponInfo) = 0;
    virtual void Increase(int32_t amount) = 0;
    // Starts a throw when ready, not throwing and holding a grenade; otherwise changes nothing
    // and notifies nothing.
    virtual void Throw() = 0;
    // Ends a running throw without Thrown.
    virtual void CancelThrow() = 0;
};

}  // namespace GRVN::Game::Characters::Attacks::Grenades
