#pragma once

#include <memory>

namespace GRVN::Services::Weapons {
class IWeaponService;
}
namespace GRVN::Game::Characters::Animations::Dodge {
class ICharacterDodgeService;
}
namespace GRVN::Game::Characters::Attacks::Grenades {
class ICharacterGrenadeService;
}

namespace GRVN::Game::UI::HUD {

class IAutoShootHUD;
class IDamageHUD;
class MovementJoystick;
class QuorvelAimingJoystick;
class StormglintAimingJoystick;

// The game HUD, one per game scene: what the local player's controls read once a frame and the
// set-up they call once, and the match controllers' switch. The parts live as long as the HUD.
// Main thread only.
class IGameHUD {
public:
    virtual ~IGameHUD() = default;

    virtual const std::shared_ptr<HUD::MovementJoystick>& MovementJoystick() const = 0;
    virtual const std::shared_ptr<HUD::QuorvelAimingJoystick>& QuorvelAimingJoystick() const = 0;
    virtual const std::shared_ptr<HUD::StormglintAimingJoystick>& StormglintAimingJoystick() const = 0;
    virtual const std::shared_ptr<IDamageHUD>& DamageHUD() const = 0;
    virtual const std::shared_ptr<IAutoShootHUD>& AutoShootHUD() const = 0;

    // Called once per local player by its set-up: keeps the three services, starts the HUD's
    // button indicators and the off-screen markers with them, and sets the auto-shoot toggle
    // up from the settings.
    virtual void Setup(
        std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
        std::shared_ptr<Characters::Animations::Dodge::ICharacterDodgeService> characterDodgeService,
        std::shared_ptr<Characters::Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService) = 0;

    // Shows or hides the HUD's canvas; everything on it keeps its state.
    virtual void Show(bool show) = 0;
};

}  // namespace GRVN::Game::UI::HUD
