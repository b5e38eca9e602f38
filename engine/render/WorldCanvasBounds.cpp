/*
 * Turns a root world-space canvas's size and pivot into a flat local box.
 */
#include "engine/render/WorldCanvasBounds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::render {

std::optional<math::Bounds> WorldCanvasBounds::LocalBoundsOf(const ui::Canvas& canvas) {
    if (canvas.RenderMode() != ui::CanvasRenderMode::WorldSpace || !canvas.IsRootCanvas()) {
        return std::nullopt;
    }
    const auto rect = canvas.GetGameObject().GetComponent<ui::RectTransform>();
    if (!rect) {
        return math::Bounds();
    }
    const glm::vec2 size = rect->SizeDelta();
    // The centre is offset from the pivot, which is the object's origin: size (4, 2) with pivot
    // (0, 0) has its centre at (2, 1).
    const glm::vec2 center = size * (glm::vec2(0.5f) - rect->Pivot());
    return math::Bounds(glm::vec3(center, 0.0f), glm::vec3(size, 0.0f));
}

}  // namespace engine::render
