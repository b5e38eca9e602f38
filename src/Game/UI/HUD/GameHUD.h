#pragma once

#include <memory>

#include "Game/UI/HUD/IGameHUD.h"
#include "engine/di/Dependencies.h"

namespace GRVN::Services::Configs {
class Config;
}

namespace GRVN::Game::UI::HUD {

class AutoShootHUD;
class DamageHUD;

// The HUD as plain parts that touch scripts and tests drive: the sticks take touches, the
// toggle takes presses, the damage indicator records its flashes. The buttons of the three
// services are pressed through the services themselves (ApplyDodge, Throw, SwitchWeapon,
// Reload) once Setup has kept them.
class GameHUD : public IGameHUD {
public:
    using Inject = engine::di::Dependencies<Services::Configs::Config>;

    explicit GameHUD(std::shared_ptr<const Services::Configs::Config> config);

    const std::shared_ptr<HUD::MovementJoystick>& MovementJoystick() const override { return m_movementJoystick; }
    const std::shared_ptr<HUD::QuorvelAimingJoystick>& QuorvelAimingJoystick() const override {
        return m_quorvelAimingJoystick;
    }
    const std::shared_ptr<HUD::StormglintAimingJoystick>& StormglintAimingJoystick() const override {
        return m_stormglintAimingJoystick;
    }
    const std::shared_ptr<IDamageHUD>& DamageHUD() const override { return m_damageHUD; }
    const std::shared_ptr<IAutoShootHUD>& AutoShootHUD() const override { return m_autoShootHUD; }

    // The same parts as their plain types, for scripts and tests.
    HUD::AutoShootHUD& AutoShootToggle() const { return *m_autoShootToggle; }
    HUD::DamageHUD& DamageIndicator() const { return *m_damageIndicator; }

    void Setup(
        std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
        std::shared_ptr<Characters::Animations::Dodge::ICharacterDodgeService> characterDodgeService,
        std::shared_ptr<Characters::Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService) override;

    bool IsSetUp() const { return m_setUp; }
    const std::shared_ptr<Services::Weapons::IWeaponService>& WeaponService() const { return m_weaponService; }
    const std::shared_ptr<Characters::Animations::Dodge::ICharacterDodgeService>& DodgeService() const {
        return m_characterDodgeService;
    }
    const std::shared_ptr<Characters::Attacks::Grenades::ICharacterGrenadeService>& GrenadeService() const {
        return m_characterGrenadeService;
    }

private:
    std::shared_ptr<const Services::Configs::Config> m_config;
    std::shared_ptr<HUD::MovementJoystick> m_movementJoystick;
    std::shared_ptr<HUD::QuorvelAimingJoystick> m_quorvelAimingJoystick;
    std::shared_ptr<HUD::StormglintAimingJoystick> m_stormglintAimingJoystick;
    std::shared_ptr<HUD::DamageHUD> m_damageIndicator;
    std::shared_ptr<HUD::AutoShootHUD> m_autoShootToggle;
    std::shared_ptr<IDamageHUD> m_damageHUD;
    std::shared_ptr<IAutoShootHUD> m_autoShootHUD;
    std::shared_ptr<Services::Weapons::IWeaponService> m_weaponService;
    std::shared_ptr<Characters::Animations::Dodge::ICharacterDodgeService> m_characterDodgeService;
    std::shared_ptr<Characters::Attacks::Grenades::ICharacterGrenadeService> m_characterGrenadeService;
    bool m_setUp = false;
};

}  // namespace GRVN::Game::UI::HUD
