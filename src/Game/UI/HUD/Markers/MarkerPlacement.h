#pragma once

#include <glm/glm.hpp>

namespace GRVN::Game::UI::HUD::Markers {

// Where a marker goes for a target's screen point: kept inside the HUD's rect inset by half the
// marker's size, on the line from the rect's pivot toward the target. Plain numbers, so the rules
// are tested without a scene.
struct MarkerPlacement {
    // Shown only when the target lies outside the inset rect; pinned to its border then.
    bool visible = false;
    // Relative to the HUD rect's pivot; the unpinned point while hidden.
    glm::vec2 position{0.0f};

    // A point behind the camera (negative depth) comes out of the projection mirrored through the
    // screen's centre, so it is turned back before use.
    static glm::vec2 ScreenPointOf(const glm::vec3& screenPointWithDepth, const glm::vec2& screenSize);

    // `localPoint` is the target's point in the HUD rect, relative to its pivot. An axis on which
    // the marker is as large as the HUD (or larger) has no room: any offset on it counts as
    // outside and the marker sits at the pivot, so nothing is divided by zero.
    static MarkerPlacement Place(const glm::vec2& localPoint, const glm::vec2& hudSize, const glm::vec2& markerSize);
};

}  // namespace GRVN::Game::UI::HUD::Markers
