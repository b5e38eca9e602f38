/*
 * Turns a trigger touch into money: the pick-up's amount is credited to the gatherer and the
 * pick-up is handed back to its pool. Init has to run first; until then touches are ignored.
 */
#include "Game/Characters/Money/GatheringMoney.h"

#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Services/Money/IMoneyService.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace GRVN::Game::Characters::Money {

void GatheringMoney::Init(std::shared_ptr<IMoneyPoolSpawner> moneyPoolSpawner,
                          engine::Ref<Health::ICharacterHealth> characterHealth,
                          std::shared_ptr<Services::Money::IMoneyService> moneyService) {
    m_moneyPoolSpawner = std::move(moneyPoolSpawner);
    m_characterHealth = std::move(characterHealth);
    m_moneyService = std::move(moneyService);
}

void GatheringMoney::OnTriggerEnter(engine::physics::Collider& other) {
    // Resolved at each touch, since the reference gives null once the health component is gone.
    const Health::ICharacterHealth* health = m_characterHealth.Get();
    if (!health || health->IsDead() || !m_moneyService || !m_moneyPoolSpawner) {
        return;
    }
    engine::GameObject& otherObject = other.GetGameObject();
    const engine::Ref<MoneyCanvasItem> pickUp = otherObject.GetComponent<MoneyCanvasItem>();
    MoneyCanvasItem* item = pickUp.Get();
    // Another gatherer took it earlier in this step: it is back in the pool, or on its way.
    if (!item || !otherObject.ActiveInHierarchy() || item->Amount() <= 0) {
        return;
    }
    // Read before it is zeroed, and zeroed before Despawn. With a pick-up of 50, the first touch
    // credits 50; a second one in the same step finds 0 and returns above, even if the object is
    // still active.
    const int32_t amount = item->Amount();
    m_moneyService->AddAmount(amount);
    item->SetAmount(0);
    m_moneyPoolSpawner->Despawn(otherObject.GetRef());
}

}  // namespace GRVN::Game::Characters::Money
