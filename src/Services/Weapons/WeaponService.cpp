/*
 * Keeps the inventory, the current weapon and the default weapon as shared pointers to the same
 * WeaponData objects, so ammunition stays with a weapon while it is out of the hand. Reload marks
 * the current weapon and starts a coroutine that looks at m_currentWeapon afresh on each pass.
 * AddWeapon and SwitchWeapon therefore clear the outgoing weapon's reload before they call
 * SetCurrentWeapon, which does not do so itself.
 */
#include "Services/Weapons/WeaponService.h"

#include <algorithm>
#include <utility>

#include "engine/async/Awaitables.h"
#include "engine/core/Time.h"

namespace GRVN::Services::Weapons {

WeaponService::WeaponService(const engine::Time& time) : m_time(time) {}

WeaponService::~WeaponService() {
    m_lifetime.Cancel();
}

void WeaponService::Initialize() {
    m_weapons = Inventory{};
}

void WeaponService::Dispose() {
    m_weapons.clear();
}

void WeaponService::DropAllWeapons() {
    m_weapons.clear();
    m_currentWeapon = nullptr;
    m_defaultWeapon = nullptr;
}

void WeaponService::SetCurrentWeapon(std::shared_ptr<Data::WeaponData> weaponData, bool isDefaultWeapon) {
    m_currentWeapon = std::move(weaponData);
    if (isDefaultWeapon) {
        m_defaultWeapon = m_currentWeapon;
    }
    m_weaponSwitched.Invoke(m_currentWeapon);
}

std::shared_ptr<Data::WeaponData> WeaponService::AddWeapon(const Data::WeaponInfo& weaponInfo) {
    // The search compares pointers, not ids, so a second weapon of the default's kind still counts
    // as a pick-up. The result is copied into `replaced` before the inventory is cleared, which
    // would invalidate the iterator.
    const auto pickedUp = std::find_if(m_weapons.begin(), m_weapons.end(),
                                       [this](const auto& weapon) { return weapon != m_defaultWeapon; });
    std::shared_ptr<Data::WeaponData> replaced = pickedUp == m_weapons.end() ? nullptr : *pickedUp;

    // The weapon leaving the hand, the default one or an earlier pick-up, would otherwise keep
    // a reload that nothing advances, and refuse to reload when it comes back into the hand.
    if (IsReloading()) {
        CancelReloadOf(*m_currentWeapon);
    }

    auto weapon = std::make_shared<Data::WeaponData>(weaponInfo);
    m_weapons.clear();
    if (m_defaultWeapon) {
        m_weapons.push_back(m_defaultWeapon);
    }
    m_weapons.push_back(weapon);
    SetCurrentWeapon(std::move(weapon), false);
    return replaced;
}

void WeaponService::SwitchWeapon() {
    if (m_weapons.empty()) {
        return;
    }
    const auto found = std::find(m_weapons.begin(), m_weapons.end(), m_currentWeapon);
    const auto count = static_cast<std::ptrdiff_t>(m_weapons.size());
    // A current weapon outside the inventory gives -1, so the target is (-1 + 1) % count = 0, the
    // first weapon. With two weapons, index 1 wraps to 2 % 2 = 0. With one weapon in hand, 1 % 1 =
    // 0 equals the index and nothing happens.
    const std::ptrdiff_t index = found == m_weapons.end() ? -1 : std::distance(m_weapons.begin(), found);
    const std::ptrdiff_t target = (index + 1) % count;
    if (target == index) {
        return;
    }
    if (IsReloading()) {
        CancelReloadOf(*m_currentWeapon);
    }
    SetCurrentWeapon(m_weapons[static_cast<std::size_t>(target)], false);
}

void WeaponService::UpdateAmmo(int32_t ammo) {
    const std::shared_ptr<Data::WeaponData> weapon = m_currentWeapon;
    if (!weapon) {
        return;
    }
    weapon->SetAmmo(ammo);
    m_ammoUpdated.Invoke(ammo, weapon->Info().Capacity);
}

void WeaponService::Reload() {
    const std::shared_ptr<Data::WeaponData> weapon = m_currentWeapon;
    // Ammunition above the capacity also counts as full, which can occur because UpdateAmmo stores
    // what it is given.
    if (!weapon || weapon->IsReloading() || weapon->Ammo() >= weapon->Info().Capacity) {
        return;
    }
    // The start time and progress must be in place before RunReload, whose first pass runs at once
    // and ends if there is no progress.
    weapon->BeginReload(GameTime());
    m_weaponReloadStarted.Invoke();
    RunReload();
}

bool WeaponService::IsReloading() const {
    return m_currentWeapon && m_currentWeapon->IsReloading();
}

void WeaponService::CancelReload() {
    if (IsReloading()) {
        CancelReloadOf(*m_currentWeapon);
    }
}

void WeaponService::OnPlayerDied() {
    CancelReload();
}

engine::Task<> WeaponService::RunReload() {
    while (true) {
        const std::shared_ptr<Data::WeaponData> weapon = m_currentWeapon;
        // Holds ends the reload of a weapon that is current but not in the inventory, as after
        // Dispose, which empties the list and leaves the current weapon set.
        if (!weapon || !weapon->ReloadProgress() || *weapon->ReloadProgress() >= 1.0f || !Holds(*weapon)) {
            co_return;
        }
        const float reloadTime = weapon->Info().ReloadTime;
        // A reload time of 0 or less has no sensible progress: it completes at once.
        const float progress = reloadTime > 0.0f ? (GameTime() - *weapon->ReloadStartTime()) / reloadTime : 1.0f;
        // A 2 second reload begun at game time 10 has progress (11 - 10) / 2 = 0.5 at time 11 and
        // completes on the first pass at or after time 12.
        weapon->SetReloadProgress(progress);
        if (progress >= 1.0f) {
            // The reload is cleared before any notification, so listeners find the weapon full and
            // no longer reloading. UpdateAmmo acts on the current weapon, which is still `weapon`
            // because nothing has been awaited since the top of this pass.
            weapon->ClearReload();
            weapon->SetBurstBullets(0);
            UpdateAmmo(weapon->Info().Capacity);
            m_weaponReloadFinished.Invoke();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void WeaponService::CancelReloadOf(Data::WeaponData& weapon) {
    weapon.ClearReload();
    m_weaponReloadCancelled.Invoke();
}

bool WeaponService::Holds(const Data::WeaponData& weapon) const {
    return std::any_of(m_weapons.begin(), m_weapons.end(),
                       [&weapon](const auto& held) { return held.get() == &weapon; });
}

float WeaponService::GameTime() const {
    return static_cast<float>(m_time.TimeSinceStart());
}

}  // namespace GRVN::Services::Weapons
