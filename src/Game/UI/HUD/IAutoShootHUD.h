#pragma once

#include "Game/UI/HUD/AutoShootState.h"
#include "engine/core/Delegate.h"
#include "engine/core/EventSource.h"

namespace GRVN::Game::UI::HUD {

// The auto-shoot toggle. A click switches the state (see AutoShootHUD) and raises
// AutoShootChanged with the new state; until IGameHUD::Setup sets it up from the settings the
// state is ManualAndAutoShoot. The notification points into the toggle and must not outlive it.
// Main thread only.
class IAutoShootHUD {
public:
    using Callback = engine::Delegate<HUD::AutoShootState>;

    virtual ~IAutoShootHUD() = default;

    virtual engine::EventSource<HUD::AutoShootState> AutoShootChanged() = 0;
    virtual HUD::AutoShootState AutoShootState() const = 0;
    // Shows or hides the toggle's object.
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace GRVN::Game::UI::HUD
