/*
 * Decides from plain numbers whether a marker shows and where it sits. Each axis yields a ratio of
 * the target's offset to the room left for the marker, and the larger ratio decides both answers.
 */
#include "Game/UI/HUD/Markers/MarkerPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GRVN::Game::UI::HUD::Markers {

namespace {

// How far out the point lies on one axis, in halves of the inset extent: above 1 is outside.
float Ratio(float offset, float hudExtent, float markerExtent) {
    const float room = 0.5f * hudExtent - 0.5f * markerExtent;
    const float distance = std::abs(offset);
    if (room <= 0.0f) {
        return distance > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return distance / room;
}

}  // namespace

glm::vec2 MarkerPlacement::ScreenPointOf(const glm::vec3& screenPointWithDepth, const glm::vec2& screenSize) {
    if (screenPointWithDepth.z < 0.0f) {
        return {screenSize.x - screenPointWithDepth.x, screenSize.y - screenPointWithDepth.y};
    }
    return {screenPointWithDepth.x, screenPointWithDepth.y};
}

MarkerPlacement MarkerPlacement::Place(const glm::vec2& localPoint, const glm::vec2& hudSize,
                                       const glm::vec2& markerSize) {
    const float rx = Ratio(localPoint.x, hudSize.x, markerSize.x);
    const float ry = Ratio(localPoint.y, hudSize.y, markerSize.y);
    MarkerPlacement placement;
    placement.visible = rx > 1.0f || ry > 1.0f;
    placement.position = localPoint;
    if (placement.visible) {
        const float ratio = std::max(rx, ry);
        // Dividing both axes by one ratio keeps the direction. With a 1000 by 600 HUD and a 100
        // square marker, (900, 100) has ratios 2 and 0.4, so it lands at (450, 50), on the side
        // border.
        placement.position = std::isinf(ratio) ? glm::vec2(0.0f) : localPoint / ratio;
    }
    return placement;
}

}  // namespace GRVN::Game::UI::HUD::Markers
