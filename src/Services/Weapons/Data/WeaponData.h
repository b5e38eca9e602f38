#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Services/Weapons/Data/WeaponInfo.h"

namespace GRVN::Services::Weapons::Data {

// The state of one weapon in a character's hands around its configured description. Held by
// std::shared_ptr and shared by reference: the weapon service, the ranged attack, the HUD and
// the crate handling read and write the same record. Times are game time (scaled seconds since
// start). A weapon is reloading exactly while its reload start time is present; the reload
// start time and progress are set and cleared together.
class WeaponData {
public:
    // Full ammunition, no burst, never fired, not reloading.
    explicit WeaponData(Data::WeaponInfo info);

    // The id of the weapon it was made from; never changes.
    const std::string& Id() const { return m_id; }
    const Data::WeaponInfo& Info() const { return m_info; }
    // A level-up's new values; the id and the ammunition stay.
    void UpdateWeaponInfo(Data::WeaponInfo info) { m_info = std::move(info); }

    int32_t Ammo() const { return m_ammo; }
    void SetAmmo(int32_t ammo) { m_ammo = ammo; }
    // Bullets fired in the current burst.
    int32_t BurstBullets() const { return m_burstBullets; }
    void SetBurstBullets(int32_t bullets) { m_burstBullets = bullets; }
    // Absent until the first shot.
    std::optional<float> LastAttackTime() const { return m_lastAttackTime; }
    void SetLastAttackTime(std::optional<float> time) { m_lastAttackTime = time; }

    bool IsReloading() const { return m_reloadStartTime.has_value(); }
    std::optional<float> ReloadStartTime() const { return m_reloadStartTime; }
    // 0 at the start of a reload, at least 1 at its end; absent when not reloading.
    std::optional<float> ReloadProgress() const { return m_reloadProgress; }
    // Starts the reload state at progress 0.
    void BeginReload(float startTime);
    // Only while reloading; ignored otherwise.
    void SetReloadProgress(float progress);
    void ClearReload();

private:
    std::string m_id;
    Data::WeaponInfo m_info;
    int32_t m_ammo;
    int32_t m_burstBullets = 0;
    std::optional<float> m_lastAttackTime;
    std::optional<float> m_reloadStartTime;
    std::optional<float> m_reloadProgress;
};

}  // namespace GRVN::Services::Weapons::Data
