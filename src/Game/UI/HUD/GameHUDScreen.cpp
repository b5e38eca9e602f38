/*
 * Wires the HUD to its on-screen pieces and repaints the damage edges each frame. SetViews and
 * SetAutoShoot only store references, so they have to run before Construct, which hands the sticks
 * to the views and the stored button to the toggle a single time. Update does nothing until
 * Construct has set the HUD.
 */
#include "Game/UI/HUD/GameHUDScreen.h"

#include <utility>

#include "Game/UI/HUD/AutoShootHUD.h"
#include "Game/UI/HUD/DamageHUD.h"
#include "Game/UI/HUD/GameHUD.h"
#include "Game/UI/HUD/Joysticks/MovementJoystickView.h"
#include "Game/UI/HUD/Joysticks/QuorvelAimingJoystickView.h"
#include "Game/UI/HUD/Joysticks/StormglintAimingJoystickView.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace GRVN::Game::UI::HUD {

void GameHUDScreen::SetViews(engine::Ref<MovementJoystickView> movement, engine::Ref<QuorvelAimingJoystickView> quorvel,
                             engine::Ref<StormglintAimingJoystickView> stormglint) {
    m_movementView = std::move(movement);
    m_quorvelView = std::move(quorvel);
    m_stormglintView = std::move(stormglint);
}

void GameHUDScreen::SetAutoShoot(engine::Ref<engine::ui::Button> button, engine::Ref<engine::GameObject> background) {
    m_autoShootButton = std::move(button);
    m_autoShootBackground = std::move(background);
}

void GameHUDScreen::Construct(std::shared_ptr<GameHUD> hud) {
    m_hud = std::move(hud);
    if (auto* view = m_movementView.Get()) {
        view->SetStick(m_hud->MovementJoystick());
    }
    if (auto* view = m_quorvelView.Get()) {
        view->SetStick(m_hud->QuorvelAimingJoystick());
    }
    if (auto* view = m_stormglintView.Get()) {
        view->SetStick(m_hud->StormglintAimingJoystick());
    }
    m_hud->AutoShootToggle().Bind(m_autoShootButton, m_autoShootBackground);
    // Attached last, when the sticks and the toggle are already wired up.
    m_hud->AttachScreen(GetGameObject().GetComponent<GameHUDScreen>());
}

void GameHUDScreen::Update() {
    if (!m_hud) {
        return;
    }
    HUD::DamageHUD& damage = m_hud->DamageIndicator();
    // Advanced before the colours are read, so the edges show this frame's state.
    damage.Advance(GetTime().DeltaTime());
    for (std::size_t i = 0; i < m_parts.damageEdges.size(); ++i) {
        if (engine::ui::Image* edge = m_parts.damageEdges[i].Get()) {
            // The slot index is cast straight to DamageSide, so reordering the array or the enum
            // alone would light the wrong edge.
            edge->SetColor(damage.EdgeColor(static_cast<DamageSide>(i)));
        }
    }
}

}  // namespace GRVN::Game::UI::HUD
