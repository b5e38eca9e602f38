#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Utils/Pools/AComponentPoolSpawner.h"
#include "engine/di/Injectable.h"

namespace GRVN::Utils::Pools {
class ISceneObjectPoolFactory;
}
namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::Characters::Money {

// The game scene's money, one component for the scene: its own pool holds the resting
// pick-ups (MoneyCanvasItem), and the scene's pool factory the thrown bundles
// (MoneyExplosionItem), both prewarmed to the default size when the container initialises it.
// The scene sets the two templates, the pool container and the sizes before that.
class MoneyPoolSpawner : public engine::di::Injectable<MoneyPoolSpawner, Utils::Pools::AComponentPoolSpawner>,
                         public IMoneyPoolSpawner {
public:
    using Interfaces = std::tuple<IMoneyPoolSpawner, engine::di::IInitializable, engine::di::IDisposable>;

    void Construct(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                   std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);

    void SetMoneyExplosionItem(std::string moneyExplosionItem) { m_moneyExplosionItem = std::move(moneyExplosionItem); }
    const std::string& MoneyExplosionItemTemplate() const { return m_moneyExplosionItem; }

    void Initialize() override;

    const MoneyPackTable& MoneyPacks() const override { return m_moneyPacks; }
    void ConfigureMoneyPacks(MoneyPackTable moneyPacks) override { m_moneyPacks = std::move(moneyPacks); }
    engine::Task<> SpawnMoneyExplosion(std::string characterId, glm::vec3 position, glm::vec3 impulse, int32_t amount,
                                       int32_t moneyIndex, engine::TransformRef cameraTransform) override;
    engine::Ref<MoneyCanvasItem> SpawnMoney(const glm::vec3& position, int32_t amount, int32_t moneyIndex,
                                            engine::TransformRef cameraTransform) override;

private:
    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> m_poolFactory;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::string m_moneyExplosionItem;
    MoneyPackTable m_moneyPacks;
};

}  // namespace GRVN::Game::Characters::Money
