/*
 * Puts money into the scene, either directly as a pick-up or by way of a thrown bundle.
 * SpawnMoneyExplosion is a coroutine that takes a bundle from the pool factory, waits while it
 * flies, replaces it with a pick-up and announces that on the event bus. Both ways go through
 * SpawnMoney, which draws on the spawner's own pool. Construct has to run before Initialize, which
 * sets up the bundle pool only when the factory is there.
 */
#include "Game/Characters/Money/MoneyPoolSpawner.h"

#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Game/Characters/Money/MoneyExplosionItem.h"
#include "Game/Characters/Money/MoneySpawnedEvent.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace GRVN::Game::Characters::Money {

void MoneyPoolSpawner::Construct(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                                 std::shared_ptr<QModules::EventsManager::IEventBus> eventBus) {
    m_poolFactory = std::move(poolFactory);
    m_eventBus = std::move(eventBus);
}

void MoneyPoolSpawner::Initialize() {
    AComponentPoolSpawner::Initialize();
    if (m_poolFactory && !m_moneyExplosionItem.empty()) {
        m_poolFactory->SetupPool(m_moneyExplosionItem, PoolContainer(), DefaultPoolSize(), MaxPoolSize(), true);
    }
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle by then.
engine::Task<> MoneyPoolSpawner::SpawnMoneyExplosion(std::string characterId, glm::vec3 position, glm::vec3 impulse,
                                                     int32_t amount, int32_t moneyIndex,
                                                     engine::TransformRef cameraTransform) {
    if (!m_poolFactory) {
        co_return;
    }
    // This share keeps the factory alive during the wait and makes sure the bundle returns to the
    // factory it came from.
    const std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory = m_poolFactory;
    const engine::Ref<engine::GameObject> thrown =
        poolFactory->Spawn(m_moneyExplosionItem, position, App().GetRandom().RotationUniform(), 0.0f, {});
    const engine::Ref<MoneyExplosionItem> item =
        thrown ? thrown->GetComponent<MoneyExplosionItem>() : engine::Ref<MoneyExplosionItem>();
    if (!item) {
        co_return;
    }
    // Destroyed meanwhile, the item cancels this wait too: no pick-up, nothing sent.
    const bool rested = co_await item->ApplyImpulse(impulse);
    MoneyExplosionItem* settled = item.Get();
    if (!settled) {
        co_return;
    }
    engine::Ref<MoneyCanvasItem> pickUp;
    // A bundle that ran out of time leaves no pick-up and sends no event, but still goes back to
    // its pool.
    if (rested) {
        pickUp = SpawnMoney(settled->RestingFloorPosition(), amount, moneyIndex, cameraTransform);
    }
    poolFactory->Despawn(m_moneyExplosionItem, thrown, 0.0f, {});
    // A drop without a character id gets its pick-up but no event.
    if (pickUp && !characterId.empty() && m_eventBus) {
        auto spawned = std::make_shared<MoneySpawnedEvent>();
        spawned->characterId = std::move(characterId);
        spawned->moneyCanvasItem = pickUp;
        m_eventBus->Send(std::move(spawned));
    }
}

engine::Ref<MoneyCanvasItem> MoneyPoolSpawner::SpawnMoney(const glm::vec3& position, int32_t amount, int32_t moneyIndex,
                                                          engine::TransformRef cameraTransform) {
    const engine::Ref<engine::GameObject> object = Spawn(position);
    engine::Ref<MoneyCanvasItem> pickUp =
        object ? object->GetComponent<MoneyCanvasItem>() : engine::Ref<MoneyCanvasItem>();
    if (MoneyCanvasItem* item = pickUp.Get()) {
        // A reused pick-up may still hold old values, so all of them are set on each spawn.
        // AmountChanged callbacks run before the variant and the camera are set.
        item->SetAmount(amount);
        item->ShowItem(moneyIndex);
        item->ShowCanvas(static_cast<bool>(cameraTransform));
        item->SetCameraTransform(cameraTransform);
    }
    return pickUp;
}

}  // namespace GRVN::Game::Characters::Money
