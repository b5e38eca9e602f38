#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/ProjectileViewSettings.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Services/Weapons/Data/WeaponInfo.h"
#include "engine/core/Ref.h"

namespace engine::physics {
class Collider;
}
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Utils::Pools {
class ISceneObjectPoolFactory;
}
namespace GRVN::Game::Scene {
class ICamerasProvider;
}

namespace GRVN::Game::Characters::Attacks::Projectiles {

// A pooled physics projectile in flight: bullets, rockets and grenades. Main thread only.
class IRangedProjectile {
public:
    using Colliders = std::vector<engine::Ref<engine::physics::Collider>>;

    virtual ~IRangedProjectile() = default;

    virtual bool Alive() const = 0;
    virtual float LifeTimeLeft() const = 0;
    // The firing weapon's record, copied at launch.
    virtual const Services::Weapons::Data::WeaponInfo& WeaponInfo() const = 0;
    virtual glm::vec3 Position() const = 0;

    // Launches the projectile just taken from its pool; it then runs by itself until it goes
    // back. With `shootingVectorIsShootingDirection` the vector is the direction, otherwise a
    // destination point. The projectile ignores contacts with `shooterColliders` in flight.
    virtual void Init(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                      std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                      std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                      const Data::ShooterInformation& shooterInformation,
                      std::shared_ptr<const ProjectileViewSettings> projectileViewSettings,
                      const Services::Weapons::Data::WeaponInfo& weaponInfo, const glm::vec3& weaponSpawnPosition,
                      const glm::vec3& attackPoint, const Colliders& shooterColliders, const glm::vec3& shootingVector,
                      bool shootingVectorIsShootingDirection) = 0;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
