/*
 * Holds the stateless arithmetic behind the safe-area layout, along with helpers for names, screen
 * rects and segment clipping. On the layout path, GetScaledSafeAreaOffsets takes the pixel insets
 * from GetSafeAreaOffsets and multiplies them by a factor built from two ScaleToScreen results.
 * Divisions by a zero scale are not caught here but show up as non-finite insets in the result.
 */
#include "QModules/SafeArea/Utils.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QModules::SafeArea {
namespace {

// What one unit of the object's rect measures on the screen, per axis; the world scale for
// objects that are not under a screen-space canvas.
glm::vec2 ScaleToScreen(const engine::Transform& transform, const engine::platform::Screen& screen) {
    if (auto placement = engine::ui::RectTransform::PlacementOf(transform.GetGameObject(), screen)) {
        return placement->scale;
    }
    const glm::vec3 scale = transform.LossyScale();
    return {scale.x, scale.y};
}

}  // namespace

SafeAreaOffsets Utils::GetSafeAreaOffsets(const engine::platform::Screen& screen) {
    const engine::math::Rect& safeArea = screen.SafeArea();
    const glm::vec2 size = screen.Size();
    // On a screen 1000 wide, a safe area at x 50 with width 900 leaves 50 on the right; with width
    // 980 it would end at 1030, and the inset is 0 instead of -30.
    return {safeArea.x, std::max(size.x - (safeArea.x + safeArea.width), 0.0f), safeArea.y,
            std::max(size.y - (safeArea.y + safeArea.height), 0.0f)};
}

SafeAreaOffsets Utils::GetScaledSafeAreaOffsets(const engine::ui::Canvas& rootCanvas,
                                                const engine::Transform& transform,
                                                const engine::platform::Screen& screen) {
    const glm::vec2 canvasScale = ScaleToScreen(rootCanvas.GetTransform(), screen);
    const glm::vec2 elementScale = ScaleToScreen(transform, screen);
    // An element scaled like its canvas has a ratio of 1, so only the scale factor counts: at 2,
    // an inset of 60 pixels becomes 30 units.
    const glm::vec2 factor = (elementScale / canvasScale) / rootCanvas.ScaleFactor();
    return GetSafeAreaOffsets(screen) * factor;
}

std::string Utils::GenerateName(std::string_view prefix, bool left, bool right, bool bottom, bool top) {
    std::string sides;
    const std::array<std::pair<bool, std::string_view>, 4> words{
        {{left, "left"}, {right, "right"}, {bottom, "bottom"}, {top, "top"}}};
    for (const auto& [set, word] : words) {
        if (set) {
            if (!sides.empty()) {
                sides += ", ";
            }
            sides += word;
        }
    }
    std::string name(prefix);
    if (!sides.empty()) {
        name += " (" + sides + ")";
    }
    return name;
}

std::optional<engine::math::Rect> Utils::GetScreenRect(const engine::ui::RectTransform& rect,
                                                       const engine::platform::Screen& screen) {
    return GetScreenRect(rect, screen, SafeAreaOffsets{});
}

std::optional<engine::math::Rect> Utils::GetScreenRect(const engine::ui::RectTransform& rect,
                                                       const engine::platform::Screen& screen,
                                                       const SafeAreaOffsets& offsets) {
    const auto placement = engine::ui::RectTransform::PlacementOf(rect.GetGameObject(), screen);
    if (!placement) {
        return std::nullopt;
    }
    // The offsets are applied before ToScreen because they are in the rect's own units, not in
    // screen points.
    const glm::vec2 lowerLeft = placement->rect.Min() + glm::vec2(offsets.left, offsets.bottom);
    const glm::vec2 upperRight = placement->rect.Max() - glm::vec2(offsets.right, offsets.top);
    return engine::math::Rect::FromMinMax(placement->ToScreen(lowerLeft), placement->ToScreen(upperRight));
}

// Liang-Barsky clipping: entry is the latest crossing into the rectangle and exit the earliest
// crossing out, both as fractions of a->b. For a rectangle from (0, 0) to (10, 10) and a segment
// from (-5, 5) to (15, 5), entry is 5/20 = 0.25 and exit is 15/20 = 0.75, so the ends become (0,
// 5) and (10, 5).
bool Utils::LineCollision(const engine::math::Rect& rect, glm::vec2& a, glm::vec2& b) {
    const glm::vec2 delta = b - a;
    // Per edge (left, right, bottom, top): p < 0 where the segment enters across it, p > 0
    // where it leaves, and q the start's distance inside it.
    const std::array<float, 4> p{-delta.x, delta.x, -delta.y, delta.y};
    const std::array<float, 4> q{a.x - rect.x, rect.x + rect.width - a.x, a.y - rect.y, rect.y + rect.height - a.y};
    float entry = 0.0f;
    float exit = 1.0f;
    for (std::size_t edge = 0; edge < p.size(); ++edge) {
        // The segment runs parallel to this edge, so there is no crossing to divide for: a start
        // outside is a miss, and one on the edge counts as inside. A zero-length segment comes
        // through here for all four edges and hits when its point is inside.
        if (p[edge] == 0.0f) {
            if (q[edge] < 0.0f) {
                return false;
            }
            continue;
        }
        const float t = q[edge] / p[edge];
        if (p[edge] < 0.0f) {
            entry = std::max(entry, t);
        } else {
            exit = std::min(exit, t);
        }
    }
    // Equal values are still a hit: the segment touches at a single point, and both ends become
    // that point.
    if (entry > exit) {
        return false;
    }
    // Both new ends are measured from the old start, which the next line overwrites.
    const glm::vec2 start = a;
    a = start + entry * delta;
    b = start + exit * delta;
    return true;
}

}  // namespace QModules::SafeArea
