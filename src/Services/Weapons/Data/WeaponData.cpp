/*
 * Starts a weapon record with a full magazine and keeps its reload start time and progress present
 * or absent together.
 */
#include "Services/Weapons/Data/WeaponData.h"

#include <utility>

namespace GRVN::Services::Weapons::Data {

// The id is copied before info is moved from, and the ammunition is read from m_info, not the
// moved-from parameter. This depends on the order in which the members are declared.
WeaponData::WeaponData(Data::WeaponInfo info) : m_id(info.Id), m_info(std::move(info)), m_ammo(m_info.Capacity) {}

void WeaponData::BeginReload(float startTime) {
    m_reloadStartTime = startTime;
    m_reloadProgress = 0.0f;
}

void WeaponData::SetReloadProgress(float progress) {
    // Without this check, a late update after ClearReload would leave a progress with no start
    // time.
    if (IsReloading()) {
        m_reloadProgress = progress;
    }
}

void WeaponData::ClearReload() {
    m_reloadStartTime.reset();
    m_reloadProgress.reset();
}

}  // namespace GRVN::Services::Weapons::Data
