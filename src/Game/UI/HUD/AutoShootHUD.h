#pragma once

#include "Game/UI/HUD/IAutoShootHUD.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace GRVN::Game::UI::HUD {

// The auto-shoot toggle: its state, and the button and "auto-shoot on" background on the
// screen when the HUD's screen binds them. Before Init the state is ManualAndAutoShoot.
// A click (Press) turns OnlyManualShoot into OnlyAutoShoot and any other state into
// OnlyManualShoot, shows the background exactly in OnlyAutoShoot and raises AutoShootChanged.
// It takes its click handler off the button when it is destroyed or rebound, and removes only
// that handler: other listeners of the button stay. Main thread only.
class AutoShootHUD : public IAutoShootHUD {
public:
    AutoShootHUD() = default;
    ~AutoShootHUD() override;
    AutoShootHUD(const AutoShootHUD&) = delete;
    AutoShootHUD& operator=(const AutoShootHUD&) = delete;

    engine::EventSource<HUD::AutoShootState> AutoShootChanged() override {
        return engine::EventSource<HUD::AutoShootState>(m_autoShootChanged);
    }
    HUD::AutoShootState AutoShootState() const override { return m_state; }
    void SetVisible(bool visible) override;
    bool IsVisible() const { return m_visible; }

    // The screen's button and background; either may be empty.
    void Bind(engine::Ref<engine::ui::Button> button, engine::Ref<engine::GameObject> background);

    // From the settings: with the button enabled it is shown, listened to, and the state is
    // OnlyAutoShoot or OnlyManualShoot as `autoShootEnabledByDefault` says; without it the
    // button is hidden and the state is ManualAndAutoShoot. Raises nothing.
    void Init(bool enableAutoShootButton, bool autoShootEnabledByDefault);
    bool IsButtonEnabled() const { return m_buttonEnabled; }
    // The click; ignored while hidden or when the button is not enabled.
    void Press();

private:
    void ManageListeners(bool add);
    void ShowState();

    engine::Event<HUD::AutoShootState> m_autoShootChanged;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::GameObject> m_background;
    HUD::AutoShootState m_state = HUD::AutoShootState::ManualAndAutoShoot;
    bool m_buttonEnabled = false;
    bool m_visible = true;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::UI::HUD
