#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Canvas;
class Image;
}  // namespace engine::ui
namespace GRVN::Utils {
class ButtonExposed;
}
namespace GRVN::Game::Characters::UI {
class DodgeButtonIndicator;
class GrenadeButtonIndicator;
class ReloadWeaponIndicator;
class SwitchWeaponIndicator;
}  // namespace GRVN::Game::Characters::UI
namespace GRVN::Game::UI::HUD::Markers {
class MarkersHUD;
}

namespace GRVN::Game::UI::HUD {

class GameHUD;
class MovementJoystickView;
class QuorvelAimingJoystickView;
class StormglintAimingJoystickView;

// The game HUD's scene object: the canvas and what is on it, set by GameHUDBuilder before the
// object wakes. When injected it attaches itself to the scene's GameHUD, whose Setup then
// starts the indicators and the markers here and whose Show switches the canvas. Each frame
// it moves the damage flashes on (scaled time) and paints the four edges (in DamageSide order:
// top, right, bottom, left) with them.
class GameHUDScreen : public engine::di::Injectable<GameHUDScreen, engine::Behaviour> {
public:
    struct Parts {
        engine::Ref<engine::ui::Canvas> canvas;
        engine::Ref<Utils::ButtonExposed> switchWeaponButton;
        engine::Ref<Utils::ButtonExposed> enterVehicleButton;
        engine::Ref<Characters::UI::ReloadWeaponIndicator> reloadWeaponIndicator;
        engine::Ref<Characters::UI::SwitchWeaponIndicator> switchWeaponIndicator;
        engine::Ref<Characters::UI::DodgeButtonIndicator> dodgeButtonIndicator;
        engine::Ref<Characters::UI::GrenadeButtonIndicator> grenadeButtonIndicator;
        std::array<engine::Ref<engine::ui::Image>, 4> damageEdges;
        engine::Ref<Markers::MarkersHUD> markersHUD;
    };

    void Construct(std::shared_ptr<GameHUD> hud);
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const { return m_parts; }
    // The sticks' views get the HUD's sticks, and the toggle its button, at injection.
    void SetViews(engine::Ref<MovementJoystickView> movement, engine::Ref<QuorvelAimingJoystickView> quorvel,
                  engine::Ref<StormglintAimingJoystickView> stormglint);
    void SetAutoShoot(engine::Ref<engine::ui::Button> button, engine::Ref<engine::GameObject> background);

protected:
    void Update() override;

private:
    Parts m_parts;
    engine::Ref<MovementJoystickView> m_movementView;
    engine::Ref<QuorvelAimingJoystickView> m_quorvelView;
    engine::Ref<StormglintAimingJoystickView> m_stormglintView;
    engine::Ref<engine::ui::Button> m_autoShootButton;
    engine::Ref<engine::GameObject> m_autoShootBackground;
    std::shared_ptr<GameHUD> m_hud;
};

}  // namespace GRVN::Game::UI::HUD
