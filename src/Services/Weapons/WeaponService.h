#pragma once

#include <cstdint>
#include <memory>

#include "Services/Weapons/IWeaponService.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Time;
}

namespace GRVN::Services::Weapons {

// A character's weapons in hand. The character that owns it creates it, calls Initialize and
// then fills the inventory (one new weapon added to Weapons and made current and default with
// SetCurrentWeapon), and disposes it when the character is destroyed. The reload is a routine
// that resumes once per frame and measures game time, so the time scale slows or stops it;
// it never resumes once the service is destroyed. `time` must outlive the service.
class WeaponService : public engine::di::IInitializable, public engine::di::IDisposable, public IWeaponService {
public:
    explicit WeaponService(const engine::Time& time);
    ~WeaponService() override;
    WeaponService(const WeaponService&) = delete;
    WeaponService& operator=(const WeaponService&) = delete;

    // Starts with an empty inventory.
    void Initialize() override;
    // Empties the inventory; the current and default weapons stay referenced.
    void Dispose() override;

    Inventory& Weapons() override { return m_weapons; }
    const Inventory& Weapons() const override { return m_weapons; }
    std::shared_ptr<Data::WeaponData> CurrentWeapon() const override { return m_currentWeapon; }
    std::shared_ptr<Data::WeaponData> DefaultWeapon() const override { return m_defaultWeapon; }

    AmmoNotification AmmoUpdated() override { return AmmoNotification(m_ammoUpdated); }
    WeaponNotification WeaponSwitched() override { return WeaponNotification(m_weaponSwitched); }
    Notification WeaponReloadStarted() override { return Notification(m_weaponReloadStarted); }
    Notification WeaponReloadFinished() override { return Notification(m_weaponReloadFinished); }
    Notification WeaponReloadCancelled() override { return Notification(m_weaponReloadCancelled); }

    void SetCurrentWeapon(std::shared_ptr<Data::WeaponData> weaponData, bool isDefaultWeapon) override;
    std::shared_ptr<Data::WeaponData> AddWeapon(const Data::WeaponInfo& weaponInfo) override;
    void SwitchWeapon() override;
    void UpdateAmmo(int32_t ammo) override;
    void Reload() override;
    bool IsReloading() const override;
    void CancelReload() override;
    // Cancels a running reload.
    void OnPlayerDied() override;

    // Cancelled when the service is destroyed; the reload routine is tied to it.
    engine::CancellationToken GetCancellationToken() const { return m_lifetime.Token(); }

protected:
    // Holds nothing afterwards: no weapon in the inventory, none current, no default.
    void DropAllWeapons();

private:
    // Advances the reload of whatever weapon is current at each pass: a switch, a cancel or a
    // pick-up ends it at its next pass without a further notification. The first pass runs
    // within Reload.
    engine::Task<> RunReload();
    void CancelReloadOf(Data::WeaponData& weapon);
    bool Holds(const Data::WeaponData& weapon) const;
    float GameTime() const;

    const engine::Time& m_time;
    engine::CancellationSource m_lifetime;
    engine::Event<int32_t, int32_t> m_ammoUpdated;
    engine::Event<std::shared_ptr<Data::WeaponData>> m_weaponSwitched;
    engine::Event<> m_weaponReloadStarted;
    engine::Event<> m_weaponReloadFinished;
    engine::Event<> m_weaponReloadCancelled;
    Inventory m_weapons;
    std::shared_ptr<Data::WeaponData> m_currentWeapon;
    std::shared_ptr<Data::WeaponData> m_defaultWeapon;
};

}  // namespace GRVN::Services::Weapons
