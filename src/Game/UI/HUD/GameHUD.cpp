#include "Game/UI/HUD/GameHUD.h"

#include <utility>

#include "Game/Characters/Animations/Dodge/ICharacterDodgeService.h"
#include "Game/Characters/Attacks/Grenades/ICharacterGrenadeService.h"
#include "Game/UI/HUD/AutoShootHUD.h"
#include "Game/UI/HUD/DamageHUD.h"
#include "Game/UI/HUD/MovementJoystick.h"
#include "Game/UI/HUD/QuorvelAimingJoystick.h"
#include "Game/UI/HUD/StormglintAimingJoystick.h"
#include "Services/Configs/Config.h"
#include "Services/Weapons/IWeaponService.h"

namespace GRVN::Game::UI::HUD {

GameHUD::GameHUD(std::shared_ptr<const Services::Configs::Config> config)
    : m_config(std::move(config)),
      m_movementJoystick(std::make_shared<HUD::MovementJoystick>()),
      m_quorvelAimingJoystick(std::make_shared<HUD::QuorvelAimingJoystick>()),
      m_stormglintAimingJoystick(std::make_shared<HUD::StormglintAimingJoystick>()),
      m_damageIndicator(std::make_shared<HUD::DamageHUD>()),
      m_autoShootToggle(std::make_shared<HUD::AutoShootHUD>()),
      m_damageHUD(m_damageIndicator),
      m_autoShootHUD(m_autoShootToggle) {}

void GameHUD::Setup(std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
                    std::shared_ptr<Characters::Animations::Dodge::ICharacterDodgeService> characterDodgeService,
                    std::shared_ptr<Characters::Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService) {
    m_weaponService = std::move(weaponService);
    m_characterDodgeService = std::move(characterDodgeService);
    m_characterGrenadeService = std::move(characterGrenadeService);
    if (m_config) {
        m_autoShootToggle->Setup(m_config->Settings().autoShootButtonEnabled,
                                 m_config->Settings().autoShootEnabledByDefault);
    }
    m_setUp = true;
}

}  // namespace GRVN::Game::UI::HUD
