#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Ref.h"

namespace GRVN::Services::Weapons {
class IWeaponService;
}
namespace GRVN::Game::Characters::Animations {
class ICharacterAnimation;
}
namespace GRVN::Game::Characters::Attacks::Grenades {
class ICharacterGrenadeService;
}

namespace GRVN::Game::Characters::Attacks {

class IRangedAttack;

// Shows the model of the weapon in hand, tells the ranged attack where its bullets leave the
// barrel and which look they have, and sets the weapon pose. Main thread only.
class IWeaponChooser {
public:
    virtual ~IWeaponChooser() = default;

    // Where a grenade leaves the hand; the zero vector when the character has no grenade model.
    virtual glm::vec3 GrenadeSpawnPosition() const = 0;
    // Call after the ranged attack's Init: it applies the current weapon at once and every weapon
    // switched to afterwards. `characterGrenadeService` is null for characters without grenades;
    // with one, the grenade model is shown while a throw runs.
    virtual void Init(std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
                      engine::Ref<Animations::ICharacterAnimation> characterAnimation,
                      engine::Ref<IRangedAttack> rangedAttack,
                      std::shared_ptr<Grenades::ICharacterGrenadeService> characterGrenadeService) = 0;
};

}  // namespace GRVN::Game::Characters::Attacks
