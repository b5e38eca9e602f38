/*
 * Rebuilds a map from id to weapon whenever LoadConfigData runs, converting each accepted row with
 * ToWeaponInfo. Lookups read that map and not the configuration, so they reflect the last load.
 * After DisposeFeature they find nothing until the next one.
 */
#include "Services/Weapons/WeaponsConfigService.h"

#include <limits>
#include <string>
#include <utility>

#include "Services/Configs/Config.h"
#include "Services/Configs/ConfigRowIds.h"

namespace GRVN::Services::Weapons {

using WeaponsRow = QModules::GameConfiguration::ConfigLoader::Weapons;

WeaponsConfigService::WeaponsConfigService(std::shared_ptr<Configs::Config> facade,
                                           std::shared_ptr<QModules::EventsManager::IEventBus> bus)
    : FeatureConfigService(std::move(facade), std::move(bus)) {}

Data::WeaponInfo WeaponsConfigService::ToWeaponInfo(const WeaponsRow& row) {
    // Designated initialisers must follow the declaration order of WeaponInfo, and a field left
    // out here keeps its default. A rate of fire of 4 gives an interval of 1 / 4 = 0.25 seconds; a
    // rate of 0 is handled apart to avoid the division.
    return Data::WeaponInfo{
        .Id = row.id,
        .AttackInterval = row.rof == 0.0f ? std::numeric_limits<float>::infinity() : 1.0f / row.rof,
        .Capacity = row.capacity,
        .BulletsPerShot = row.bulletsPerShot,
        .BurstCount = row.burstCount,
        .BurstCooldown = row.burstCooldown,
        .ReloadTime = row.reloadTime,
        .StaySpread = row.staySpread,
        .Damage = row.damage,
        .BulletVelocity = row.bulletVelocity,
        .BulletLifetime = row.bulletLifetime,
        .AmmoInfinite = row.ammoInfinite,
        .ImpactOnCollision = row.impactOnCollision,
        .SpawnHeightAngle = row.spawnHeightAngle,
        .SecondsToActivate = row.secondsToActivate,
        .ExplosionRadius = row.explosionRadius,
        .ExplosionMinPercentDamage = row.explosionMinPercentDamage,
        .ButtonIcon = row.buttonIcon,
        .WeaponType = row.weaponType,
        .CrateModel = row.crateModel,
        .CrateCooldown = row.crateCooldown,
        .RagdollImpulse = row.ragdollImpulse,
        .ProjectileViewSettings = row.projectileViewSettings,
        .ShootAudibleRadius = row.shootAudibleRadius,
        .AimingDistance = row.aimingDistance,
    };
}

std::optional<Data::WeaponInfo> WeaponsConfigService::GetWeaponById(std::string_view id) const {
    if (id.empty()) {
        return std::nullopt;
    }
    const auto found = m_weapons.find(std::string(id));
    if (found == m_weapons.end()) {
        return std::nullopt;
    }
    // Returned as a copy, so the caller can keep it after a later load replaces the map.
    return found->second;
}

void WeaponsConfigService::DisposeFeature() {
    m_weapons.clear();
}

void WeaponsConfigService::LoadConfigData() {
    // Starting from an empty map drops weapons whose rows are gone and makes the duplicate check
    // below see only the rows of this load.
    m_weapons = {};
    for (const auto& [key, row] : config->Weapons()) {
        // The map is keyed by the row's own id, not by the table's key. Of two rows with the same
        // id, the one met first is kept.
        if (Configs::ConfigRowIds::CanAdd(m_weapons, row.id, "WeaponsConfigService", "weapons")) {
            m_weapons.emplace(row.id, ToWeaponInfo(row));
        }
    }
}

}  // namespace GRVN::Services::Weapons
