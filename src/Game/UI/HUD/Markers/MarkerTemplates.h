#pragma once

#include <cstdint>

namespace engine {
class TemplateRegistry;
}

namespace GRVN::Game::UI::HUD::Markers {

// The three marker templates: "HUD/Markers/Goal" (police and carriers: a yellow badge with three
// level pips), "HUD/Markers/Shooting" (a red badge) and "HUD/Markers/RichestPlayer" (a violet
// badge). Each is a point-anchored square with a canvas group, a visual holding the badge and
// an arrow that turns toward the target.
class MarkerTemplates {
public:
    static constexpr const char* GOAL_MARKER = "HUD/Markers/Goal";
    static constexpr const char* SHOOTING_MARKER = "HUD/Markers/Shooting";
    static constexpr const char* RICHEST_PLAYER_MARKER = "HUD/Markers/RichestPlayer";
    static constexpr float MARKER_SIZE = 96.0f;
    static constexpr int32_t LEVEL_ICON_COUNT = 3;

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::UI::HUD::Markers
