#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace GRVN::Game::UI::HUD {

class GameHUDScreen;

// Places the game HUD's scene object, "GameHUD", in a game scene: a screen-space canvas with the
// movement stick (lower left), the two aiming sticks over the right of the screen (the current
// control scheme shows one), the reload, switch-weapon, dodge and grenade buttons with their
// indicators, the enter-vehicle button (hidden), the auto-shoot toggle, the four damage edges,
// the markers' area and the desktop keys' finger on the movement stick. Element names are
// stable, so touch scripts can tap "ReloadButton", "DodgeButton", "GrenadeButton",
// "SwitchWeaponButton" and "AutoShootButton". The scene's installer binds GameHUD (under its
// interfaces and itself); the screen attaches to it when the scene container injects it.
class GameHUDBuilder {
public:
    static engine::Ref<GameHUDScreen> Build(engine::Scene& scene);
};

}  // namespace GRVN::Game::UI::HUD
