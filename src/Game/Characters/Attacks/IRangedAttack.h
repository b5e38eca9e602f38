#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Data/CharacterType.h"
#include "Services/Vibrations/VibrationType.h"
#include "Services/Weapons/Data/WeaponInfo.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"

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
namespace GRVN::Services::Weapons {
class IWeaponService;
}
namespace GRVN::Services::Vibrations {
class IVibrationService;
}
namespace GRVN::Game::Characters::Attacks::Projectiles {
class IProjectilesViewLoader;
}

namespace GRVN::Game::Characters::Attacks {

// How an armed character fires: shots of the weapon in hand, the first control scheme's burst and
// grenade throws. Call Init first; the weapon chooser then gives the current weapon's spawn point
// and look through UpdateCurrentWeapon. The operations are coroutines that start at once; callers
// need not await them, and several may overlap. Main thread only.
class IRangedAttack {
public:
    using Colliders = std::vector<engine::Ref<engine::physics::Collider>>;

    virtual ~IRangedAttack() = default;

    // The character's own colliders, which its projectiles ignore.
    virtual const Colliders& SelfColliders() const = 0;
    // A first-scheme burst is running.
    virtual bool IsShootingBurst() const = 0;
    // The rotation the running burst locked; identity when none runs.
    virtual glm::quat BurstRotation() const = 0;
    // Where bullets of the current weapon leave the barrel.
    virtual glm::vec3 BulletSpawnPosition() const = 0;

    // `vibrationService` is null for computer-controlled characters.
    virtual void Init(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                      std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                      std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                      std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
                      std::shared_ptr<Projectiles::IProjectilesViewLoader> projectilesViewLoader,
                      std::shared_ptr<Services::Vibrations::IVibrationService> vibrationService,
                      Services::Vibrations::VibrationType shootingVibrationType) = 0;

    // The spawn point applies at once, the look once it has loaded; a later call wins over an
    // earlier one whose look loads after it.
    virtual engine::Task<> UpdateCurrentWeapon(std::string projectileViewSettings,
                                               engine::TransformRef bulletSpawnTransform) = 0;
    // Throws the grenade's projectiles from `spawnPosition` along the character's forward; no fire
    // checks, no vibration and no ammunition.
    virtual engine::Task<> ThrowGrenade(Data::CharacterType characterType, std::string characterId,
                                        Services::Weapons::Data::WeaponInfo grenadeWeaponInfo,
                                        glm::vec3 spawnPosition) = 0;
    // One shot of the current weapon along the character's forward; true when it was fired.
    virtual engine::Task<bool> TryToPerformAttack(Data::CharacterType characterType, std::string characterId) = 0;
    // One shot of the current weapon toward `shootingDestination`; true when it was fired.
    virtual engine::Task<bool> TryToPerformAttack(Data::CharacterType characterType, std::string characterId,
                                                  glm::vec3 shootingDestination) = 0;
    // The weapon's burst count of shots along the forward and rotation locked at the call, one
    // attack interval of real time apart; it stops at the first shot that is refused.
    virtual engine::Task<> TryToPerformQuorvelBurst(Data::CharacterType characterType, std::string characterId) = 0;
};

}  // namespace GRVN::Game::Characters::Attacks
