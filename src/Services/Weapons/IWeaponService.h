#pragma once

#include <cstdint>
#include <memory>

#include "Services/Weapons/Data/WeaponData.h"
#include "Services/Weapons/Data/WeaponInfo.h"
#include "Services/Weapons/IWeaponProvider.h"
#include "engine/core/EventSource.h"

namespace GRVN::Services::Weapons {

// A character's weapons in hand: inventory, switching, ammunition and the reload. Its
// notifications are called in the order they were added; adding a callback twice calls it
// twice and removing takes out its last-added occurrence. Each notification is handed out as an
// EventSource that points into the service and must not outlive it. Main thread only.
class IWeaponService : public IWeaponProvider {
public:
    using AmmoCallback = engine::Delegate<int32_t, int32_t>;
    using WeaponCallback = engine::Delegate<std::shared_ptr<Data::WeaponData>>;
    using Callback = engine::Delegate<>;
    using AmmoNotification = engine::EventSource<int32_t, int32_t>;
    using WeaponNotification = engine::EventSource<std::shared_ptr<Data::WeaponData>>;
    using Notification = engine::EventSource<>;

    // (ammo, capacity of the current weapon), after every UpdateAmmo.
    virtual AmmoNotification AmmoUpdated() = 0;
    // The new current weapon, whenever a weapon is made current.
    virtual WeaponNotification WeaponSwitched() = 0;
    virtual Notification WeaponReloadStarted() = 0;
    virtual Notification WeaponReloadFinished() = 0;
    virtual Notification WeaponReloadCancelled() = 0;

    // Makes the weapon current (it need not be in the inventory) and, when `isDefaultWeapon`,
    // the default weapon too; raises WeaponSwitched. A running reload is left as it is.
    virtual void SetCurrentWeapon(std::shared_ptr<Data::WeaponData> weaponData, bool isDefaultWeapon) = 0;
    // Takes a picked-up weapon with full ammunition and makes it current: the inventory becomes
    // [default, new]. A reload of the weapon in hand is cancelled first. Returns the picked-up
    // weapon it replaced; null when only the default weapon was held.
    virtual std::shared_ptr<Data::WeaponData> AddWeapon(const Data::WeaponInfo& weaponInfo) = 0;
    // Makes the next weapon of the inventory current, cancelling a running reload; does
    // nothing when that would be the current weapon again or when there is no weapon.
    virtual void SwitchWeapon() = 0;
    // Sets the current weapon's ammunition as given (no clamping); nothing without a weapon.
    virtual void UpdateAmmo(int32_t ammo) = 0;
    // Starts a reload of the current weapon unless there is none, it is full or it already
    // reloads. Returns at once; the reload advances once per frame with game time.
    virtual void Reload() = 0;
    virtual bool IsReloading() const = 0;
    // Clears a running reload of the current weapon and raises WeaponReloadCancelled.
    virtual void CancelReload() = 0;
    // The owner died.
    virtual void OnPlayerDied() = 0;
};

}  // namespace GRVN::Services::Weapons
