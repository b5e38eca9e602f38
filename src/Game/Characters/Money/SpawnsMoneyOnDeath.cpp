/*
 * Drops money where a character stands when its health reports its death. Init subscribes OnDied
 * to that report and OnDestroy unsubscribes it. On death the amount function gives the sum, and
 * SpawnMoney either places a single pick-up or, when there is a pack table, throws packs outward
 * in rings. MoneyDropPlan does the arithmetic for the throws, and the spawner follows each bundle
 * until it rests.
 */
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"

#include <cstddef>
#include <vector>

#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyDropPlan.h"
#include "Game/Scene/ICamerasProvider.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace GRVN::Game::Characters::Money {

void SpawnsMoneyOnDeath::Init(std::shared_ptr<IMoneyPoolSpawner> moneyPoolSpawner,
                              engine::Ref<Health::ICharacterHealth> characterHealth,
                              std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                              AmountFunction funcAmountToSpawn) {
    // Has to come before the members change: the old health is reached through m_characterHealth,
    // so after the move the callback could no longer be removed from it.
    ManageListeners(false);
    m_moneyPoolSpawner = std::move(moneyPoolSpawner);
    m_characterHealth = std::move(characterHealth);
    m_camerasProvider = std::move(camerasProvider);
    m_funcAmountToSpawn = std::move(funcAmountToSpawn);
    ManageListeners(true);
}

void SpawnsMoneyOnDeath::OnDestroy() {
    ManageListeners(false);
}

void SpawnsMoneyOnDeath::ManageListeners(bool add) {
    // Keeps the callback from being added twice, and lets OnDestroy run without an earlier Init.
    if (m_listenersAdded == add) {
        return;
    }
    Health::ICharacterHealth* health = m_characterHealth.Get();
    if (!health) {
        // With the health gone there is nothing to remove; clearing the flag lets a later Init
        // subscribe again.
        m_listenersAdded = false;
        return;
    }
    const auto onDied = Health::ICharacterHealth::DiedCallback::From(this, &SpawnsMoneyOnDeath::OnDied);
    if (add) {
        health->Died().Add(onDied);
    } else {
        health->Died().Remove(onDied);
    }
    m_listenersAdded = add;
}

void SpawnsMoneyOnDeath::OnDied(bool /*autoDestroyWhenDead*/, const Data::ShooterInformation& /*shooterInformation*/) {
    // Called once per death, because the function may itself take the money out of the purse, as
    // MoneyLostOnDeath::Take does.
    const int32_t amount = m_funcAmountToSpawn ? m_funcAmountToSpawn() : 0;
    if (amount > 0 && m_moneyPoolSpawner) {
        SpawnMoney(amount);
    }
}

void SpawnsMoneyOnDeath::SpawnMoney(int32_t amount) {
    const glm::vec3 position = GetTransform().Position();
    const IMoneyPoolSpawner::MoneyPackTable& table = m_moneyPoolSpawner->MoneyPacks();
    if (!table || table->empty()) {
        // Stays empty without a provider or a main camera, and the spawner then hides the label.
        engine::TransformRef camera;
        if (m_camerasProvider) {
            if (engine::render::Camera* mainCamera = m_camerasProvider->MainCamera().Get()) {
                camera = &mainCamera->GetTransform();
            }
        }
        m_moneyPoolSpawner->SpawnMoney(position, amount, NO_PACK_TABLE_VARIANT, camera);
        return;
    }
    // Held for the throws: a listener of the spawner could swap the table meanwhile.
    const IMoneyPoolSpawner::MoneyPackTable packTable = table;
    // This share keeps the spawner alive through the loop, even if Init replaces the member
    // meanwhile.
    const std::shared_ptr<IMoneyPoolSpawner> spawner = m_moneyPoolSpawner;
    const std::vector<MoneyPack> packs = MoneyDropPlan::SplitIntoPacks(amount, *packTable);
    const std::vector<int32_t> rings = MoneyDropPlan::RingSizes(packs.size());
    const glm::vec3 origin = position + MoneyDropPlan::GROUND_OFFSET;
    engine::Random& random = App().GetRandom();
    // Runs on across the rings. Their sizes add up to the number of packs, so packs[next] stays in
    // range.
    std::size_t next = 0;
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        const float startAngle = random.Range(0.0f, 360.0f);
        const int32_t inRing = rings[ring];
        for (int32_t j = 0; j < inRing; ++j, ++next) {
            // Spaces the ring evenly: four packs starting at 30 degrees fly at 30, 120, 210 and
            // 300.
            const float yaw = startAngle + static_cast<float>(j) * 360.0f / static_cast<float>(inRing);
            const glm::vec3 impulse = MoneyDropPlan::ThrowImpulse(static_cast<int32_t>(ring), yaw);
            // The task is not awaited, so the loop goes on without waiting for this pack to land.
            // The empty camera leaves the later pick-up's label hidden; whoever receives
            // MoneySpawnedEvent gets the pick-up and can set one.
            spawner->SpawnMoneyExplosion(m_characterId, origin, impulse, packs[next].amount, packs[next].index, {});
        }
    }
}

}  // namespace GRVN::Game::Characters::Money
