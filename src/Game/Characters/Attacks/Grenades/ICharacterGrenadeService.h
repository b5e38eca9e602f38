#pragma once

#include <cstdint>

#include "Services/Weapons/Data/WeaponInfo.h"
#include "engine/core/EventSource.h"

namespace GRVN::Game::Characters::Attacks::Grenades {

// The local player's grenades: the count, the throw with its progress and the cooldown after a
// throw. It counts, times and notifies; the ranged attack throws the grenade on Thrown. The
// notifications are called in the order they were added; adding a callback twice calls it
// twice, removing takes out its last-added occurrence. Each notification is handed out as an
// EventSource that points into the service and must not outlive it. Main thread only.
class ICharacterGrenadeService {
public:
    using Callback = engine::Delegate<>;
    using Notification = engine::EventSource<>;

    virtual ~ICharacterGrenadeService() = default;

    virtual Notification AmountChanged() = 0;
    virtual Notification ThrowingStarted() = 0;
    // The throw completed: the grenade leaves the hand now.
    virtual Notification Thrown() = 0;
    // After Thrown, and when a throw is cancelled.
    virtual Notification ThrowingFinished() = 0;
    virtual Notification CooldownStarted() = 0;
    virtual Notification CooldownFinished() = 0;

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
