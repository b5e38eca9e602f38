#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Crates/CrateType.h"
#include "Game/Crates/ICrate.h"
#include "Services/GameModes/ChasingMoney/Data/WeaponLevelInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"

namespace engine {
class Transform;
}
namespace GRVN::Game::Crates {
class ICrateSpawner;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}
namespace GRVN::Game::Characters::Attacks::Grenades {
class ICharacterGrenadeService;
}
namespace GRVN::Services::Weapons {
class IWeaponService;
}
namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::Characters::Crates {

// A character's collector of the level's medkit and weapon crates, owned by the character and
// disposed with it. It keeps its own list of the spawner's crates of the types it collects,
// rebuilt on the spawner's UpdateCratesSpawnedEvent (or at once when a type is added after the
// initial crates exist), so a check scans only that list. Main thread only.
class CrateCollector {
public:
    // Weapon id to the weapon's values at the current in-match level.
    using WeaponLevelTable = tsl::ordered_map<std::string, Services::GameModes::ChasingMoney::Data::WeaponLevelInfo>;

    // The spawner must outlive the collector or be disposed of after it; `collectDistance` is
    // the reach from the character's position.
    CrateCollector(std::shared_ptr<Game::Crates::ICrateSpawner> crateSpawner, float collectDistance);
    ~CrateCollector();
    CrateCollector(const CrateCollector&) = delete;
    CrateCollector& operator=(const CrateCollector&) = delete;

    // Adds medkits; the health is a component of the character and is checked at every use.
    void SetupMedkits(engine::Ref<Health::ICharacterHealth> characterHealth);
    // Adds weapon crates.
    void SetupWeapons(std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
                      std::shared_ptr<Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService,
                      std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);
    // The local player's collector: its medkits are announced with HpKitUsedEvent.
    void SetIsMainCharacter() { m_isMainCharacter = true; }

    // Collects at most one crate: the first of the list, in the spawner's order, that is off
    // cooldown and within reach of `transform` (not the nearest). A weapon crate is first given
    // the table's values for its weapon when `weaponLevels` has an entry for it; a weapon that
    // comes back from the weapon service is dropped with DroppedWeaponEvent.
    void CheckCrates(engine::Transform& transform, const WeaponLevelTable* weaponLevels);
    // The nearest crate of the list off cooldown (the first on equal distances); empty for none.
    engine::TransformRef GetClosestCrate(const glm::vec3& position) const;
    // Stops listening to the spawner and empties both lists. Also done on destruction.
    void Dispose();

    const std::vector<engine::Ref<Game::Crates::ICrate>>& CratesToCollect() const { return m_cratesToCollect; }

private:
    void AddCrateType(Game::Crates::CrateType crateType);
    void SetupCrateTypesToCollect();
    void Collect(Game::Crates::ICrate& crate, engine::Transform& transform, const WeaponLevelTable* weaponLevels);

    std::shared_ptr<Game::Crates::ICrateSpawner> m_crateSpawner;
    float m_collectDistance;
    std::vector<Game::Crates::CrateType> m_crateTypesToCollect;
    std::vector<engine::Ref<Game::Crates::ICrate>> m_cratesToCollect;
    engine::Ref<Health::ICharacterHealth> m_characterHealth;
    std::shared_ptr<Services::Weapons::IWeaponService> m_weaponService;
    std::shared_ptr<Attacks::Grenades::ICharacterGrenadeService> m_characterGrenadeService;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    bool m_isMainCharacter = false;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::Characters::Crates
