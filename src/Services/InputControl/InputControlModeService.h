#pragma once

#include "Services/InputControl/IInputControlModeService.h"
#include "engine/di/IInitializable.h"

namespace GRVN::Services::InputControl {

// Starts with the second scheme, at construction and again at initialisation (without a
// notification).
class InputControlModeService final : public IInputControlModeService, public engine::di::IInitializable {
public:
    void Initialize() override { m_currentMode = InputControlMode::Stormglint; }

    InputControlMode CurrentMode() const override { return m_currentMode; }
    engine::EventSource<InputControlMode> OnModeChanged() override {
        return engine::EventSource<InputControlMode>(m_onModeChanged);
    }
    void SetMode(InputControlMode mode) override;

private:
    InputControlMode m_currentMode = InputControlMode::Stormglint;
    engine::Event<InputControlMode> m_onModeChanged;
};

}  // namespace GRVN::Services::InputControl
