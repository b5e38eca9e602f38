#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>

#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileViewSettings.h"
#include "engine/core/Behaviour.h"

namespace GRVN::Services::Weapons::Data {
class WeaponData;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Game::Characters::Attacks::Projectiles {
class IRangedProjectile;
}

namespace GRVN::Game::Characters::Attacks {

// The ranged attack on an armed character's root. The weapon's state (ammunition, bullets of the
// current burst, time of the last shot) lives in the weapon service's current WeaponData, so it
// follows the weapon across switches. Fire interval and burst cooldown are measured in game time
// (scaled seconds since start); the activation delay and the burst's pause between shots are
// real time. Coroutines started here end quietly once the component is destroyed.
class RangedAttack : public engine::Behaviour, public IRangedAttack {
public:
    // Default and maximum pool sizes of the projectile looks this attack loads.
    static constexpr int32_t WEAPON_DEFAULT_POOL_SIZE = 20;
    static constexpr int32_t WEAPON_MAX_POOL_SIZE = 100;
    static constexpr int32_t GRENADE_DEFAULT_POOL_SIZE = 5;
    static constexpr int32_t GRENADE_MAX_POOL_SIZE = 50;

    // Authoring: the shooter's own colliders. Left empty, Awake fills them with every collider
    // under the attack's object, inactive ones included.
    void SetSelfColliders(Colliders selfColliders) { m_selfColliders = std::move(selfColliders); }

    const Colliders& SelfColliders() const override { return m_selfColliders; }
    bool IsShootingBurst() const override { return m_currentBurstRotation.has_value(); }
    glm::quat BurstRotation() const override;
    // The attack's own position while no spawn point is set (a weapon without a chooser entry).
    glm::vec3 BulletSpawnPosition() const override;

    void Init(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
              std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
              std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
              std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
              std::shared_ptr<Projectiles::IProjectilesViewLoader> projectilesViewLoader,
              std::shared_ptr<Services::Vibrations::IVibrationService> vibrationService,
              Services::Vibrations::VibrationType shootingVibrationType) override;

    engine::Task<> UpdateCurrentWeapon(std::string projectileViewSettings,
                                       engine::TransformRef bulletSpawnTransform) override;
    engine::Task<> ThrowGrenade(Data::CharacterType characterType, std::string characterId,
                                Services::Weapons::Data::WeaponInfo grenadeWeaponInfo,
                                glm::vec3 spawnPosition) override;
    engine::Task<bool> TryToPerformAttack(Data::CharacterType characterType, std::string characterId) override;
    engine::Task<bool> TryToPerformAttack(Data::CharacterType characterType, std::string characterId,
                                          glm::vec3 shootingDestination) override;
    engine::Task<> TryToPerformQuorvelBurst(Data::CharacterType characterType, std::string characterId) override;

protected:
    void Awake() override;

private:
    using LookPtr = std::shared_ptr<const Projectiles::ProjectileViewSettings>;

    // Checked before the activation delay and again after it: the weapon in hand may fire now
    // (ammunition, fire interval, burst cooldown, no reload) and its look has loaded.
    bool CanShoot() const;
    engine::Task<bool> PerformAttack(Data::CharacterType characterType, std::string characterId,
                                     std::optional<glm::vec3> shootingDestination);
    // The direction of one bullet, not normalised: the burst's locked direction, the way to the
    // destination (level when the height angle is 0) or the forward, turned by a random yaw
    // within the spread and raised by the height angle.
    glm::vec3 ShootingVector(const glm::vec3& attackPoint, const std::optional<glm::vec3>& shootingDestination,
                             float staySpread, float spawnHeightAngle);
    // Takes a projectile of the look's pool and launches it; empty when none could be taken.
    engine::Ref<Projectiles::IRangedProjectile> Launch(const LookPtr& look,
                                                       const Services::Weapons::Data::WeaponInfo& weaponInfo,
                                                       const Data::ShooterInformation& shooterInformation,
                                                       const glm::vec3& spawnPosition, const glm::quat& spawnRotation,
                                                       const glm::vec3& shootingVector);
    // One unit of ammunition for the shot, never below 0; an emptied weapon reloads when its
    // ammunition is infinite or it is the default weapon, otherwise the default goes back in hand.
    void SpendAmmo(const std::shared_ptr<Services::Weapons::Data::WeaponData>& weapon);
    float GameTime() const;

    Colliders m_selfColliders;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> m_poolFactory;
    std::shared_ptr<Scene::ICamerasProvider> m_camerasProvider;
    std::shared_ptr<Services::Weapons::IWeaponService> m_weaponService;
    std::shared_ptr<Projectiles::IProjectilesViewLoader> m_projectilesViewLoader;
    Services::Vibrations::VibrationType m_shootingVibrationType = Services::Vibrations::VibrationType::None;
    std::shared_ptr<Services::Vibrations::IVibrationService> m_vibrationService;
    engine::TransformRef m_bulletSpawnTransform;
    // Null until the first look has loaded, and after a look request that gave none.
    LookPtr m_projectileViewSettings;
    // Counts look requests, so a load that completes after a newer request is dropped.
    uint64_t m_lookRequests = 0;
    std::optional<glm::vec3> m_currentBurstDirection;
    std::optional<glm::quat> m_currentBurstRotation;
};

}  // namespace GRVN::Game::Characters::Attacks
