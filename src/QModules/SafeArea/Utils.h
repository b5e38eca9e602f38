#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "QModules/SafeArea/SafeAreaOffsets.h"
#include "engine/math/Rect.h"

namespace engine {
class Transform;
}
namespace engine::platform {
class Screen;
}
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace QModules::SafeArea {

// The safe-area module's calculations.
class Utils {
public:
    // The screen's safe-area insets in pixels. Left and bottom are the safe rectangle's origin as
    // the screen reports it; right and top never go below 0, even for a safe rectangle that
    // reaches past the screen.
    static SafeAreaOffsets GetSafeAreaOffsets(const engine::platform::Screen& screen);

    // The pixel insets in the units of an element under `rootCanvas`: horizontal insets times
    // (e.x / c.x) / f, vertical ones times (e.y / c.y) / f, with e the element's scale to the
    // screen, c the canvas's and f the canvas's scale factor. Under a world-space canvas the two
    // scales are the objects' world scales. A zero scale factor or scale gives NaN or infinite
    // insets, which the caller rejects (SafeAreaOffsets::IsValid).
    static SafeAreaOffsets GetScaledSafeAreaOffsets(const engine::ui::Canvas& rootCanvas,
                                                    const engine::Transform& transform,
                                                    const engine::platform::Screen& screen);

    // `prefix` alone when no side is set, else "prefix (left, top)" naming the set sides in the
    // order left, right, bottom, top.
    static std::string GenerateName(std::string_view prefix, bool left, bool right, bool bottom, bool top);

    // The rect on the screen, in screen points, from its lower-left corner to its upper-right
    // one, optionally first moved inwards by `offsets` (in the rect's own units). Nothing when
    // the rect is not under a screen-space canvas.
    static std::optional<engine::math::Rect> GetScreenRect(const engine::ui::RectTransform& rect,
                                                           const engine::platform::Screen& screen);
    static std::optional<engine::math::Rect> GetScreenRect(const engine::ui::RectTransform& rect,
                                                           const engine::platform::Screen& screen,
                                                           const SafeAreaOffsets& offsets);

    // Clips the segment a->b to the rectangle (edges inside). On a hit, a and b become the
    // clipped end points and the answer is true; on a miss both stay as they were.
    static bool LineCollision(const engine::math::Rect& rect, glm::vec2& a, glm::vec2& b);
};

}  // namespace QModules::SafeArea
