#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::physics {
class Collider;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}
namespace GRVN::Services::Money {
class IMoneyService;
}

namespace GRVN::Game::Characters::Money {

class IMoneyPoolSpawner;

// Collects the money pick-ups that the gatherer's trigger touches: their amount goes to the
// gatherer's money, their amount is set to 0 (so whoever watches them forgets them) and they go
// back to the money pool. It sits on an object with a trigger collider that moves with a body
// (the character's, or a kinematic one of its own), since the resting pick-ups are static. A
// dead gatherer, and a touched object without a MoneyCanvasItem, collect nothing; a pick-up
// already collected in the same step (inactive, or at 0) is left alone, so two gatherers never
// hand one pick-up back twice.
class GatheringMoney : public engine::Behaviour {
public:
    // The health is a component of the character and is checked at every touch.
    void Init(std::shared_ptr<IMoneyPoolSpawner> moneyPoolSpawner,
              engine::Ref<Health::ICharacterHealth> characterHealth,
              std::shared_ptr<Services::Money::IMoneyService> moneyService);

protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;

private:
    std::shared_ptr<IMoneyPoolSpawner> m_moneyPoolSpawner;
    engine::Ref<Health::ICharacterHealth> m_characterHealth;
    std::shared_ptr<Services::Money::IMoneyService> m_moneyService;
};

}  // namespace GRVN::Game::Characters::Money
