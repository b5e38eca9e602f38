/*
 * Keeps a filtered copy of the spawner's crate list and turns a crate within reach into health or
 * a weapon. The Setup methods store what a crate type needs to be resolved and add the type to the
 * filter; the spawner's event or a late type then rebuilds the list. CheckCrates picks a crate
 * from it and passes it to Collect, while GetClosestCrate only reads it. Crates are held by weak
 * reference and on cooldown stay listed, so both test each crate at use.
 */
#include "Game/Characters/Crates/CrateCollector.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "Game/Characters/Attacks/Grenades/ICharacterGrenadeService.h"
#include "Game/Characters/Crates/DroppedWeaponEvent.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/Crates/IMedkitCrate.h"
#include "Game/Crates/IWeaponCrate.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Analytics/Events/HpKitUsedEvent.h"
#include "Services/Weapons/IWeaponService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Characters::Crates {

namespace {

constexpr const char* NO_CRATE_TYPES =
    "[CrateCollector] SetupCrateTypesToCollect: No crate types to collect were set. Please call InitMedkits and/or "
    "InitWeapons before calling Init.";

}  // namespace

CrateCollector::CrateCollector(std::shared_ptr<Game::Crates::ICrateSpawner> crateSpawner, float collectDistance)
    : m_crateSpawner(std::move(crateSpawner)), m_collectDistance(collectDistance) {
    // Without a spawner nothing is subscribed and the list stays empty, so the checks find no
    // crate.
    if (m_crateSpawner) {
        m_crateSpawner->UpdateCratesSpawnedEvent().Add(
            Game::Crates::ICrateSpawner::Callback::From(this, &CrateCollector::SetupCrateTypesToCollect));
        m_listenersAdded = true;
    }
}

CrateCollector::~CrateCollector() {
    Dispose();
}

void CrateCollector::SetupMedkits(engine::Ref<Health::ICharacterHealth> characterHealth) {
    // Stored before the type is added, because adding it can rebuild the list at once.
    m_characterHealth = std::move(characterHealth);
    AddCrateType(Game::Crates::CrateType::Medkit);
}

void CrateCollector::SetupWeapons(std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
                                  std::shared_ptr<Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService,
                                  std::shared_ptr<QModules::EventsManager::IEventBus> eventBus) {
    m_weaponService = std::move(weaponService);
    m_characterGrenadeService = std::move(characterGrenadeService);
    m_eventBus = std::move(eventBus);
    AddCrateType(Game::Crates::CrateType::Weapon);
}

void CrateCollector::AddCrateType(Game::Crates::CrateType crateType) {
    // Calling a Setup method again replaces its services but does not list the type twice.
    if (std::find(m_crateTypesToCollect.begin(), m_crateTypesToCollect.end(), crateType) ==
        m_crateTypesToCollect.end()) {
        m_crateTypesToCollect.push_back(crateType);
    }
    // The flag is set only with a spawner present, so it also guards the pointer. Before the
    // initial crates exist the rebuild is left to the spawner's event.
    if (m_listenersAdded && m_crateSpawner->InitialCratesSpawned()) {
        SetupCrateTypesToCollect();
    }
}

// Rebuilds the whole list rather than patching it, keeping the spawner's order, on which the
// choice in CheckCrates depends. With no types set it logs and ends with an empty list.
void CrateCollector::SetupCrateTypesToCollect() {
    if (m_crateTypesToCollect.empty()) {
        GRVNLogger::Log(NO_CRATE_TYPES);
    }
    m_cratesToCollect.clear();
    if (!m_crateSpawner) {
        return;
    }
    for (const engine::Ref<Game::Crates::ICrate>& crate : m_crateSpawner->SpawnedCrates()) {
        const Game::Crates::ICrate* alive = crate.Get();
        if (alive && std::find(m_crateTypesToCollect.begin(), m_crateTypesToCollect.end(), alive->CrateType()) !=
                         m_crateTypesToCollect.end()) {
            m_cratesToCollect.push_back(crate);
        }
    }
}

void CrateCollector::CheckCrates(engine::Transform& transform, const WeaponLevelTable* weaponLevels) {
    const glm::vec3 position = transform.Position();
    for (const engine::Ref<Game::Crates::ICrate>& crate : m_cratesToCollect) {
        Game::Crates::ICrate* candidate = crate.Get();
        // A crate at exactly the collect distance is still within reach.
        if (!candidate || candidate->IsOnCooldown() ||
            glm::distance(candidate->Position(), position) > m_collectDistance) {
            continue;
        }
        // Held for the call: resolving may change the spawner's list and so ours.
        const engine::Ref<Game::Crates::ICrate> taken = crate;
        Collect(*candidate, transform, weaponLevels);
        // Leaving at once is required, not just a limit of one crate: Collect may have rebuilt the
        // list, which invalidates the loop's iterator and the crate reference.
        return;
    }
}

void CrateCollector::Collect(Game::Crates::ICrate& crate, engine::Transform& transform,
                             const WeaponLevelTable* weaponLevels) {
    if (crate.CrateType() == Game::Crates::CrateType::Medkit) {
        auto* medkit = dynamic_cast<Game::Crates::IMedkitCrate*>(&crate);
        Health::ICharacterHealth* health = m_characterHealth.Get();
        // A medkit is resolved only while the health component is alive.
        if (medkit && health) {
            medkit->Resolve(*health);
            // The bus arrives through SetupWeapons, so a medkit is announced only when that was
            // called too.
            if (m_isMainCharacter && m_eventBus) {
                m_eventBus->Send(std::make_shared<Services::Analytics::Events::HpKitUsedEvent>());
            }
        }
    } else if (auto* weaponCrate = dynamic_cast<Game::Crates::IWeaponCrate*>(&crate)) {
        // The upgrade comes before Resolve, so the weapon is handed over with its level's values.
        // A weapon without an entry in the table keeps the values it came with.
        if (weaponLevels) {
            const auto level = weaponLevels->find(weaponCrate->WeaponInfo().Id);
            if (level != weaponLevels->end()) {
                const auto& values = level->second;
                weaponCrate->UpdateWeaponInfo(weaponCrate->WeaponInfo().CopyWithUpgrades(
                    values.Capacity, values.AttackInterval, values.ReloadTime, values.Damage, values.BulletVelocity,
                    values.BulletLifetime, values.ExplosionRadius, values.RagdollImpulse, values.AimingDistance));
            }
        }
        if (m_weaponService && m_characterGrenadeService) {
            std::shared_ptr<Services::Weapons::Data::WeaponData> dropped =
                weaponCrate->Resolve(*m_weaponService, *m_characterGrenadeService);
            // A null result means that no weapon was replaced, so there is nothing to drop.
            if (dropped && m_eventBus) {
                DroppedWeaponEvent event;
                event.weaponData = std::move(dropped);
                event.playerCollector = engine::TransformRef(&transform);
                m_eventBus->Send(std::move(event));
            }
        }
    }
    // Reached for every crate passed in, also when the health or a service was missing and nothing
    // was resolved.
    crate.Collect();
}

// Ignores the collect distance, so the result may be far out of reach. Distances of 4, 2 and 2
// give the second crate, since only a strictly smaller one replaces the best so far.
engine::TransformRef CrateCollector::GetClosestCrate(const glm::vec3& position) const {
    engine::TransformRef closest;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<Game::Crates::ICrate>& crate : m_cratesToCollect) {
        const Game::Crates::ICrate* candidate = crate.Get();
        if (!candidate || candidate->IsOnCooldown()) {
            continue;
        }
        const float distance = glm::distance(candidate->Position(), position);
        if (distance < bestDistance) {
            bestDistance = distance;
            closest = candidate->CrateTransform();
        }
    }
    return closest;
}

void CrateCollector::Dispose() {
    if (m_listenersAdded && m_crateSpawner) {
        // The callback is built from the same object and method as in the constructor, to name the
        // same subscription. Left in place, it would call into a destroyed collector.
        m_crateSpawner->UpdateCratesSpawnedEvent().Remove(
            Game::Crates::ICrateSpawner::Callback::From(this, &CrateCollector::SetupCrateTypesToCollect));
    }
    // Makes a second call harmless, as when the destructor follows an explicit Dispose, and keeps
    // types added later from rebuilding the list.
    m_listenersAdded = false;
    m_crateTypesToCollect.clear();
    m_cratesToCollect.clear();
}

}  // namespace GRVN::Game::Characters::Crates
