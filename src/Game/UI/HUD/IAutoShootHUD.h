#pragma once

#include "Game/UI/HUD/AutoShootState.h"
#include "engine/core/Delegate.h"
#include "engine/core/EventSource.h"

namespace GRVN::Game::UI::HUD {

// The auto-shoot toggle. A press switches the state between OnlyAutoShoot and OnlyManualShoot
// and raises AutoShootChanged with the new state; before the first press the state is the one
// the settings give at IGameHUD::Setup. The notification points into the toggle and must not
// outlive it. Main thread only.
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
