/*
 * Fires a character's current weapon and throws its grenades. Init supplies the services, and
 * UpdateCurrentWeapon must have stored a look before CanShoot lets a shot through. Single attacks
 * and bursts both run through PerformAttack, which launches the projectiles, announces them and
 * then charges the ammo. Grenades share only ShootingVector and Launch with them and leave the
 * weapon's ammo and timing alone. The attacks are coroutines, so weapon and look can change during
 * a wait; PerformAttack and the burst therefore ask CanShoot again after theirs.
 */
#include "Game/Characters/Attacks/RangedAttack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Game/Characters/Attacks/Events/GrenadeThrownEvent.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Attacks/Projectiles/IRangedProjectile.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/IWeaponService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace GRVN::Game::Characters::Attacks {
namespace {

using Services::Weapons::Data::WeaponData;
using Services::Weapons::Data::WeaponInfo;

constexpr glm::vec3 WORLD_UP{0.0f, 1.0f, 0.0f};
// Far beyond any wait a weapon asks for, and safe to turn into whole milliseconds.
constexpr double LONGEST_WAIT_SECONDS = 1.0e9;

// Real-time seconds as whole milliseconds, truncated; 0 for nothing to wait.
int64_t ToMilliseconds(float seconds) {
    // A negative time becomes 0 and an infinite one the cap, whose 1e12 milliseconds fit in 64
    // bits. 0.0125 seconds become 12 milliseconds.
    const double clamped = std::clamp(static_cast<double>(seconds), 0.0, LONGEST_WAIT_SECONDS);
    return static_cast<int64_t>(clamped * 1000.0);
}

}  // namespace

void RangedAttack::Awake() {
    // Colliders that are already set are kept. Launch passes them to each projectile, which then
    // ignores them in flight.
    if (m_selfColliders.empty()) {
        GetGameObject().GetComponentsInChildren<engine::physics::Collider>(m_selfColliders, true);
    }
}

// Gives the identity rotation outside a burst. PerformAttack does not use this fallback; it takes
// the character's own rotation then.
glm::quat RangedAttack::BurstRotation() const {
    return m_currentBurstRotation.value_or(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Falls back to the character's own position when the weapon has no spawn transform or it no
// longer exists.
glm::vec3 RangedAttack::BulletSpawnPosition() const {
    const engine::Transform* spawn = m_bulletSpawnTransform.Get();
    return spawn ? spawn->Position() : GetTransform().Position();
}

void RangedAttack::Init(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                        std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                        std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                        std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
                        std::shared_ptr<Projectiles::IProjectilesViewLoader> projectilesViewLoader,
                        std::shared_ptr<Services::Vibrations::IVibrationService> vibrationService,
                        Services::Vibrations::VibrationType shootingVibrationType) {
    m_eventBus = std::move(eventBus);
    m_poolFactory = std::move(poolFactory);
    m_camerasProvider = std::move(camerasProvider);
    m_weaponService = std::move(weaponService);
    m_projectilesViewLoader = std::move(projectilesViewLoader);
    m_vibrationService = std::move(vibrationService);
    m_shootingVibrationType = shootingVibrationType;
}

engine::Task<> RangedAttack::UpdateCurrentWeapon(std::string projectileViewSettings,
                                                 engine::TransformRef bulletSpawnTransform) {
    // The muzzle changes at once, the look only when its load ends. Until then the previous look
    // stays in use.
    m_bulletSpawnTransform = std::move(bulletSpawnTransform);
    // Numbers the requests so that only the newest stores its look, whichever load ends first. If
    // request 1 ends after request 2 was made, 1 differs from 2 and its look is dropped. When the
    // newest load gives null, that is stored too, and CanShoot then refuses.
    const uint64_t request = ++m_lookRequests;
    LookPtr look = co_await m_projectilesViewLoader->Load(std::move(projectileViewSettings), WEAPON_DEFAULT_POOL_SIZE,
                                                          WEAPON_MAX_POOL_SIZE);
    if (request == m_lookRequests) {
        m_projectileViewSettings = std::move(look);
    }
}

engine::Task<bool> RangedAttack::TryToPerformAttack(Data::CharacterType characterType, std::string characterId) {
    return PerformAttack(characterType, std::move(characterId), std::nullopt);
}

engine::Task<bool> RangedAttack::TryToPerformAttack(Data::CharacterType characterType, std::string characterId,
                                                    glm::vec3 shootingDestination) {
    return PerformAttack(characterType, std::move(characterId), shootingDestination);
}

// Changes nothing, so it can be asked before and after a wait. It needs a loaded look, ammo, an
// elapsed attack interval and burst cooldown, and no reload under way.
bool RangedAttack::CanShoot() const {
    if (!m_weaponService || !m_projectileViewSettings) {
        return false;
    }
    const std::shared_ptr<WeaponData> weapon = m_weaponService->CurrentWeapon();
    if (!weapon || weapon->Ammo() <= 0) {
        return false;
    }
    const WeaponInfo& info = weapon->Info();
    const std::optional<float> lastAttackTime = weapon->LastAttackTime();
    const float now = GameTime();
    // A weapon that has not fired yet has no last time and passes. With an interval of 0.5 and a
    // last attack at 10.0, a shot at 10.3 is refused and one at 10.5 allowed.
    if (lastAttackTime && now - *lastAttackTime < info.AttackInterval) {
        return false;
    }
    // The cooldown counts only after a full burst. With a burst count of 3 and a cooldown of 2,
    // the third single bullet at 10.0 blocks shots until 12.0, while after the second only the
    // interval applies.
    if (info.BurstCooldown > 0.0f && weapon->BurstBullets() >= info.BurstCount && lastAttackTime &&
        now - *lastAttackTime < info.BurstCooldown) {
        return false;
    }
    return !m_weaponService->IsReloading();
}

engine::Task<bool> RangedAttack::PerformAttack(Data::CharacterType characterType, std::string characterId,
                                               std::optional<glm::vec3> shootingDestination) {
    if (!CanShoot()) {
        co_return false;
    }
    // Comes before the activation wait, so an attack given up after the wait has already vibrated.
    if (m_vibrationService) {
        m_vibrationService->Vibrate(m_shootingVibrationType);
    }
    const float secondsToActivate = m_weaponService->CurrentWeapon()->Info().SecondsToActivate;
    if (secondsToActivate > 0.0f) {
        co_await engine::WaitRealMilliseconds(ToMilliseconds(secondsToActivate));
        // Another attack, a reload or a switch may have come in during the wait.
        if (!CanShoot()) {
            co_return false;
        }
    }

    // Held for the whole shot: a listener of the shot's events may switch weapons.
    const std::shared_ptr<WeaponData> weapon = m_weaponService->CurrentWeapon();
    const LookPtr look = m_projectileViewSettings;
    const WeaponInfo info = weapon->Info();
    // CanShoot has passed, so the cooldown of a full burst is over or the weapon has none, and a
    // new burst starts counting from 0.
    if (weapon->BurstBullets() >= info.BurstCount) {
        weapon->SetBurstBullets(0);
    }
    // Stamped before the projectiles are announced, so an attack that a listener starts in
    // response already meets the interval.
    weapon->SetLastAttackTime(GameTime());

    const glm::quat spawnRotation = m_currentBurstRotation.value_or(GetTransform().Rotation());
    const glm::vec3 attackPoint = BulletSpawnPosition();
    const auto frameCount = static_cast<int32_t>(GetTime().FrameCount());
    // Each bullet gets its own vector, so the spread is drawn anew for each, and its own shooter
    // information. The frame number is the same for all bullets of the shot.
    for (int32_t bullet = 0; bullet < info.BulletsPerShot; ++bullet) {
        const glm::vec3 shootingVector =
            ShootingVector(attackPoint, shootingDestination, info.StaySpread, info.SpawnHeightAngle);
        const Data::ShooterInformation shooterInformation(characterType, characterId, shootingVector,
                                                          info.RagdollImpulse, info.ShootAudibleRadius, info.Damage,
                                                          &GetTransform(), false, frameCount);
        if (Launch(look, info, shooterInformation, attackPoint, spawnRotation, shootingVector)) {
            m_eventBus->Send(Events::ProjectileFiredEvent(attackPoint, shooterInformation));
        }
    }
    // Counts bullets and not shots: with 3 bullets per shot, one shot adds 3. The ammo below goes
    // down by one in either case.
    weapon->SetBurstBullets(weapon->BurstBullets() + info.BulletsPerShot);
    SpendAmmo(weapon);
    co_return true;
}

// Charges one unit for the whole shot, not going below 0, and decides what follows when the weapon
// runs empty.
void RangedAttack::SpendAmmo(const std::shared_ptr<WeaponData>& weapon) {
    const int32_t ammo = std::max(weapon->Ammo() - 1, 0);
    if (m_weaponService->CurrentWeapon() != weapon) {
        // Put aside while its shot was on its way: it is charged without a notification.
        weapon->SetAmmo(ammo);
        return;
    }
    m_weaponService->UpdateAmmo(ammo);
    if (ammo > 0) {
        return;
    }
    const std::shared_ptr<WeaponData> defaultWeapon = m_weaponService->DefaultWeapon();
    // An empty weapon reloads if its ammo is infinite, if there is no default weapon or if it is
    // the default itself. Any other gives way to the default weapon.
    if (weapon->Info().AmmoInfinite || !defaultWeapon || defaultWeapon == weapon) {
        m_weaponService->Reload();
    } else {
        m_weaponService->SetCurrentWeapon(defaultWeapon, true);
    }
}

glm::vec3 RangedAttack::ShootingVector(const glm::vec3& attackPoint,
                                       const std::optional<glm::vec3>& shootingDestination, float staySpread,
                                       float spawnHeightAngle) {
    glm::vec3 vector;
    // A running burst comes before a given destination, and a destination before the character's
    // forward direction. The spread and then the raise are applied to whichever was chosen. The
    // result need not have length 1, as the projectile normalizes it.
    if (m_currentBurstDirection) {
        vector = *m_currentBurstDirection;
    } else if (shootingDestination) {
        glm::vec3 destination = *shootingDestination;
        // Without a spawn angle the shot stays level: from an attack point at height 1.5, a target
        // at height 0 is aimed at as if it were at 1.5.
        if (spawnHeightAngle == 0.0f) {
            destination.y = attackPoint.y;
        }
        vector = destination - attackPoint;
    } else {
        vector = GetTransform().Forward();
    }

    if (staySpread > 0.0f) {
        // The spread is the full width in degrees, so 10 gives a turn between -5 and 5 about the
        // vertical axis.
        const float yaw = App().GetRandom().Range(-staySpread / 2.0f, staySpread / 2.0f);
        vector = glm::angleAxis(glm::radians(yaw), WORLD_UP) * vector;
    }
    if (spawnHeightAngle != 0.0f) {
        glm::vec3 right = GetTransform().Right();
        right.y = 0.0f;
        // The right axis was flattened so that the shot tilts about a horizontal line. If almost
        // nothing is left of it, it can't be normalized and the tilt is skipped. With right (1, 0,
        // 0), an angle of 30 turns (0, 0, 1) into about (0, 0.5, 0.87).
        if (glm::dot(right, right) > 1e-12f) {
            // A positive angle about the right axis would lower the shot.
            vector = glm::angleAxis(glm::radians(-spawnHeightAngle), glm::normalize(right)) * vector;
        }
    }
    return vector;
}

// Spawns and starts one projectile. An empty result means that nothing flies, and the callers then
// send no event.
engine::Ref<Projectiles::IRangedProjectile> RangedAttack::Launch(const LookPtr& look, const WeaponInfo& weaponInfo,
                                                                 const Data::ShooterInformation& shooterInformation,
                                                                 const glm::vec3& spawnPosition,
                                                                 const glm::quat& spawnRotation,
                                                                 const glm::vec3& shootingVector) {
    const engine::Ref<engine::GameObject> spawned =
        m_poolFactory->Spawn(look->projectile, spawnPosition, spawnRotation, 0.0f, {});
    if (!spawned) {
        return {};
    }
    engine::Ref<Projectiles::IRangedProjectile> projectile = spawned->GetComponent<Projectiles::IRangedProjectile>();
    if (!projectile) {
        GRVNLogger::LogError(
            fmt::format("[RangedAttack] Launch: the template {} has no ranged projectile", look->projectile));
        // The spawned object would otherwise stay in the scene, since only a running projectile
        // hands itself back.
        m_poolFactory->Despawn(look->projectile, spawned, 0.0f, {});
        return {};
    }
    // The spawn position serves as both the muzzle effect's place and the attack point. The final
    // true marks the vector as a direction, so Init doesn't subtract the attack point from it.
    projectile->Init(m_poolFactory, m_eventBus, m_camerasProvider, shooterInformation, look, weaponInfo, spawnPosition,
                     spawnPosition, m_selfColliders, shootingVector, true);
    return projectile;
}

engine::Task<> RangedAttack::TryToPerformQuorvelBurst(Data::CharacterType characterType, std::string characterId) {
    const std::shared_ptr<WeaponData> weapon = m_weaponService ? m_weaponService->CurrentWeapon() : nullptr;
    if (!weapon) {
        co_return;
    }
    const int32_t burstCount = weapon->Info().BurstCount;
    const float attackInterval = weapon->Info().AttackInterval;
    if (burstCount <= 1) {
        GRVNLogger::LogWarning("Burst count must be greater than 1 to perform a burst attack.");
    }
    // Direction and rotation are fixed for the whole burst, so turning the character between shots
    // does not bend it.
    m_currentBurstDirection = GetTransform().Forward();
    m_currentBurstRotation = GetTransform().Rotation();
    for (int32_t shot = 0; shot < burstCount; ++shot) {
        if (shot > 0) {
            // A weapon that never fires again (a rate of 0) would wait for ever.
            if (!std::isfinite(attackInterval)) {
                break;
            }
            // Waits between shots and not before the first: 3 shots at an interval of 0.2 seconds
            // make two waits of 200 milliseconds.
            co_await engine::WaitRealMilliseconds(ToMilliseconds(attackInterval));
        }
        // A refused shot ends the burst and is not tried again, for instance when the ammo has run
        // out or a reload has begun.
        if (!CanShoot()) {
            break;
        }
        co_await PerformAttack(characterType, characterId, std::nullopt);
    }
    // The normal end of the loop and its breaks all lead here. While these values are set,
    // ShootingVector prefers them to a destination or the forward direction, so leaving them would
    // fix the aim of later shots.
    m_currentBurstDirection.reset();
    m_currentBurstRotation.reset();
}

engine::Task<> RangedAttack::ThrowGrenade(Data::CharacterType characterType, std::string characterId,
                                          WeaponInfo grenadeWeaponInfo, glm::vec3 spawnPosition) {
    // The weapon data and the spawn position are parameters by value, so they outlive this wait.
    // The look comes from the grenade's own data, and CanShoot is not asked.
    const LookPtr look = co_await m_projectilesViewLoader->Load(grenadeWeaponInfo.ProjectileViewSettings,
                                                                GRENADE_DEFAULT_POOL_SIZE, GRENADE_MAX_POOL_SIZE);
    if (!look) {
        co_return;
    }
    // Read after the load, so the throw follows the way the character faces now, while the spawn
    // position is still the caller's.
    const glm::quat spawnRotation = GetTransform().Rotation();
    const auto frameCount = static_cast<int32_t>(GetTime().FrameCount());
    for (int32_t bullet = 0; bullet < grenadeWeaponInfo.BulletsPerShot; ++bullet) {
        const glm::vec3 shootingVector = ShootingVector(spawnPosition, std::nullopt, grenadeWeaponInfo.StaySpread,
                                                        grenadeWeaponInfo.SpawnHeightAngle);
        const Data::ShooterInformation shooterInformation(
            characterType, characterId, shootingVector, grenadeWeaponInfo.RagdollImpulse,
            grenadeWeaponInfo.ShootAudibleRadius, grenadeWeaponInfo.Damage, &GetTransform(), false, frameCount);
        engine::Ref<Projectiles::IRangedProjectile> projectile =
            Launch(look, grenadeWeaponInfo, shooterInformation, spawnPosition, spawnRotation, shootingVector);
        if (projectile) {
            m_eventBus->Send(Events::GrenadeThrownEvent(std::move(projectile)));
        }
    }
}

// Both the stamp of the last attack and the checks in CanShoot use this clock; their differences
// mean nothing if only one of them changes.
float RangedAttack::GameTime() const {
    return static_cast<float>(GetTime().TimeSinceStart());
}

}  // namespace GRVN::Game::Characters::Attacks
