#pragma once

#include "Game/Characters/InputHandler/InputControlMode.h"
#include "engine/core/EventSource.h"

namespace GRVN::Services::InputControl {

// A holder of a control scheme. The game runs on InputHandler::IInputControlModeService; this
// one is not bound.
class IInputControlModeService {
public:
    using InputControlMode = Game::Characters::InputHandler::InputControlMode;

    virtual ~IInputControlModeService() = default;

    virtual InputControlMode CurrentMode() const = 0;
    // Raised with the new mode after it became current, only when the mode really changed.
    // Points into the service and must not outlive it.
    virtual engine::EventSource<InputControlMode> OnModeChanged() = 0;
    virtual void SetMode(InputControlMode mode) = 0;
};

}  // namespace GRVN::Services::InputControl
