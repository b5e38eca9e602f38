#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUDScreen.h"

#include <utility>

#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUD.h"
#include "engine/core/GameObject.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

void ChasingMoneyHUDScreen::Construct(std::shared_ptr<ChasingMoneyHUD> hud) {
    m_hud = std::move(hud);
    m_hud->AttachScreen(GetGameObject().GetComponent<ChasingMoneyHUDScreen>());
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
