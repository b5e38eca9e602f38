#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::Attacks {
class IRangedAttack;
}
namespace GRVN::Game::UI::HUD {
class IAutoShootHUD;
}
namespace GRVN::Services::Weapons {
class IWeaponService;
}

namespace GRVN::Game::Characters::Aim {

// The local player's aim cone: a fan of rays in front of the player, drawn as a flat mesh, that
// raises the auto-shoot trigger once a living enemy has stayed in it for a short time. Main
// thread only.
class IPlayerAim {
public:
    virtual ~IPlayerAim() = default;

    // Shows or hides the cone's own object; hidden, it does no per-frame work and keeps its state.
    virtual void SetActive(bool active) = 0;
    // Once, at the player's set-up. `aimingAngleToAutoShoot` is the whole cone's angle in degrees.
    virtual void Init(engine::Ref<Attacks::IRangedAttack> rangedAttack, float aimingAngleToAutoShoot,
                      std::shared_ptr<Game::UI::HUD::IAutoShootHUD> autoShootHUD,
                      std::shared_ptr<Services::Weapons::IWeaponService> weaponService) = 0;
    virtual bool IsAutoshootTriggered() const = 0;
    // The cone is cast and drawn; the controls write it.
    virtual bool IsAiming() const = 0;
    virtual void SetIsAiming(bool aiming) = 0;
    // The player fires this frame: the cone takes its triggered colour.
    virtual void SetFireTriggered(bool triggered) = 0;
};

}  // namespace GRVN::Game::Characters::Aim
