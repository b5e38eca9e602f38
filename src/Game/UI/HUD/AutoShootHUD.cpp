/*
 * Keeps the auto-shoot mode and mirrors it onto a button and a background that may come late, be
 * replaced or be absent. Init chooses the mode and asks for clicks, Bind supplies the widgets, and
 * Press changes the mode and reports it. Init and Bind work in either order, because visibility
 * and listening are held as flags that Bind applies again.
 */
#include "Game/UI/HUD/AutoShootHUD.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace GRVN::Game::UI::HUD {

AutoShootHUD::~AutoShootHUD() {
    ManageListeners(false);
}

void AutoShootHUD::Bind(engine::Ref<engine::ui::Button> button, engine::Ref<engine::GameObject> background) {
    // Read before the next call clears the flag. The handler must leave the old button before
    // m_button is overwritten, since afterwards that button can't be reached.
    const bool listening = m_listenersAdded;
    ManageListeners(false);
    m_button = std::move(button);
    m_background = std::move(background);
    ManageListeners(listening);
    SetVisible(m_visible);
    ShowState();
}

void AutoShootHUD::SetVisible(bool visible) {
    m_visible = visible;
    if (m_button) {
        m_button->GetGameObject().SetActive(visible && m_buttonEnabled);
    }
}

void AutoShootHUD::Init(bool enableAutoShootButton, bool autoShootEnabledByDefault) {
    m_buttonEnabled = enableAutoShootButton;
    if (!enableAutoShootButton) {
        m_state = HUD::AutoShootState::ManualAndAutoShoot;
    } else {
        m_state = autoShootEnabledByDefault ? HUD::AutoShootState::OnlyAutoShoot : HUD::AutoShootState::OnlyManualShoot;
    }
    SetVisible(m_visible);
    ShowState();
    if (enableAutoShootButton) {
        ManageListeners(true);
    }
}

void AutoShootHUD::Press() {
    if (!m_visible || !m_buttonEnabled) {
        return;
    }
    m_state = m_state == HUD::AutoShootState::OnlyManualShoot ? HUD::AutoShootState::OnlyAutoShoot
                                                              : HUD::AutoShootState::OnlyManualShoot;
    ShowState();
    m_autoShootChanged.Invoke(m_state);
}

void AutoShootHUD::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    // Recorded even without a button: an Init that comes before Bind leaves true here, and Bind
    // then attaches the handler.
    m_listenersAdded = add;
    engine::ui::Button* button = m_button.Get();
    if (!button) {
        return;
    }
    const auto handler = engine::Delegate<>::From(this, &AutoShootHUD::Press);
    if (add) {
        button->onClick.AddListener(handler);
    } else {
        button->onClick.RemoveListener(handler);
    }
}

void AutoShootHUD::ShowState() {
    if (m_background) {
        m_background->SetActive(m_state == HUD::AutoShootState::OnlyAutoShoot);
    }
}

}  // namespace GRVN::Game::UI::HUD
