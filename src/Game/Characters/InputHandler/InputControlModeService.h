/*
 * Holds the current control scheme in memory and hands out its change event; SetMode is the one
 * place that changes both.
 */
#pragma once

#include <tuple>

#include "Game/Characters/InputHandler/IInputControlModeService.h"

namespace GRVN::Game::Characters::InputHandler {

// Starts every run with the first scheme; the choice is not stored.
class InputControlModeService final : public IInputControlModeService {
public:
    using Interfaces = std::tuple<IInputControlModeService>;
    InputControlMode CurrentMode() const override { return m_currentMode; }
    engine::EventSource<InputControlMode> OnModeChanged() override {
        return engine::EventSource<InputControlMode>(m_onModeChanged);
    }
    void SetMode(InputControlMode mode) override;

private:
    // No event announces this starting value, so a user has to read CurrentMode once, as
    // LocalCharacterControls::Setup does.
    InputControlMode m_currentMode = InputControlMode::Quorvel;
    engine::Event<InputControlMode> m_onModeChanged;
};

}  // namespace GRVN::Game::Characters::InputHandler
