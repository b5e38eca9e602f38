#pragma once

#include "Game/Characters/InputHandler/InputControlMode.h"
#include "engine/core/EventSource.h"

namespace GRVN::Game::Characters::InputHandler {

// The control scheme in use for the whole run. Main thread only.
class IInputControlModeService {
public:
    virtual ~IInputControlModeService() = default;

    virtual InputControlMode CurrentMode() const = 0;
    // Raised with the new mode after it became current, only when the mode really changed.
    // Points into the service and must not outlive it.
    virtual engine::EventSource<InputControlMode> OnModeChanged() = 0;
    virtual void SetMode(InputControlMode mode) = 0;
};

}  // namespace GRVN::Game::Characters::InputHandler
