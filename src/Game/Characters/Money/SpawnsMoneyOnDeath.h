#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}
namespace GRVN::Game::Scene {
class ICamerasProvider;
}

namespace GRVN::Game::Characters::Money {

class IMoneyPoolSpawner;

// Throws a character's money out at its death. At each Died notification of its health it asks
// the amount function how much to drop (nothing for 0 or less). Without a pack table one
// pick-up of that amount, variant NO_PACK_TABLE_VARIANT, is placed at the character with its
// label facing the main camera; with one, the amount is split into packs (MoneyDropPlan) thrown
// out in rings from the character's position + GROUND_OFFSET, the first pack dropped without a
// throw. Each bundle settles on its own; the component does not wait for them.
class SpawnsMoneyOnDeath : public engine::Behaviour {
public:
    static constexpr int32_t NO_PACK_TABLE_VARIANT = 3;

    // Asked once per death; returns the amount to drop. The local player and the bots pass one
    // made from MoneyLostOnDeath::Take, which also takes that amount out of their purse.
    using AmountFunction = std::function<int32_t()>;

    // Stores the services and listens to the health's Died, once however often it is called.
    // The health is a component of the character and is checked at every use.
    void Init(std::shared_ptr<IMoneyPoolSpawner> moneyPoolSpawner,
              engine::Ref<Health::ICharacterHealth> characterHealth,
              std::shared_ptr<Scene::ICamerasProvider> camerasProvider, AmountFunction funcAmountToSpawn);
    // The id put on MoneySpawnedEvent; drops of a character without one are not announced.
    void SetCharacterId(std::string characterId) { m_characterId = std::move(characterId); }
    const std::string& CharacterId() const { return m_characterId; }

protected:
    void OnDestroy() override;

private:
    void ManageListeners(bool add);
    void OnDied(bool autoDestroyWhenDead, const Data::ShooterInformation& shooterInformation);
    void SpawnMoney(int32_t amount);

    std::shared_ptr<IMoneyPoolSpawner> m_moneyPoolSpawner;
    engine::Ref<Health::ICharacterHealth> m_characterHealth;
    std::shared_ptr<Scene::ICamerasProvider> m_camerasProvider;
    AmountFunction m_funcAmountToSpawn;
    std::string m_characterId;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::Characters::Money
