#pragma once

#include "Game/UI/HUD/IAutoShootHUD.h"
#include "engine/core/Event.h"

namespace GRVN::Game::UI::HUD {

// The toggle as a plain object that the real HUD's button and touch scripts press.
class AutoShootHUD : public IAutoShootHUD {
public:
    engine::EventSource<HUD::AutoShootState> AutoShootChanged() override {
        return engine::EventSource<HUD::AutoShootState>(m_autoShootChanged);
    }
    HUD::AutoShootState AutoShootState() const override { return m_state; }
    void SetVisible(bool visible) override { m_visible = visible; }
    bool IsVisible() const { return m_visible; }

    // From the settings: whether the button may be shown at all, and the state before the first
    // press (OnlyAutoShoot when enabled by default, else OnlyManualShoot). Raises nothing.
    void Setup(bool buttonEnabled, bool enabledByDefault);
    bool IsButtonEnabled() const { return m_buttonEnabled; }
    // Ignored while hidden or when the button is not enabled.
    void Press();

private:
    engine::Event<HUD::AutoShootState> m_autoShootChanged;
    HUD::AutoShootState m_state = HUD::AutoShootState::OnlyManualShoot;
    bool m_buttonEnabled = true;
    bool m_visible = true;
};

}  // namespace GRVN::Game::UI::HUD
