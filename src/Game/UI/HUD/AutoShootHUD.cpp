#include "Game/UI/HUD/AutoShootHUD.h"

namespace GRVN::Game::UI::HUD {

void AutoShootHUD::Setup(bool buttonEnabled, bool enabledByDefault) {
    m_buttonEnabled = buttonEnabled;
    m_state = enabledByDefault ? HUD::AutoShootState::OnlyAutoShoot : HUD::AutoShootState::OnlyManualShoot;
}

void AutoShootHUD::Press() {
    if (!m_visible || !m_buttonEnabled) {
        return;
    }
    m_state = m_state == HUD::AutoShootState::OnlyAutoShoot ? HUD::AutoShootState::OnlyManualShoot
                                                            : HUD::AutoShootState::OnlyAutoShoot;
    m_autoShootChanged.Invoke(m_state);
}

}  // namespace GRVN::Game::UI::HUD
