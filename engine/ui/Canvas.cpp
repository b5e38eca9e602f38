/*
 * Places a canvas on a screen and finds its place among the canvases above it. RootPlacement and
 * Size both take their factor from ScaleFactorOn, so rect and size agree on one screen. The root
 * searches walk the parent chain on each call and store nothing.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas's own object does not count against it.
    for (const Transform* node = GetTransform().Parent(); node; node = node->Parent()) {
        if (node->GetGameObject().GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

Ref<Canvas> Canvas::RootCanvas() const {
    return RootCanvasOf(GetGameObject());
}

Ref<Canvas> Canvas::RootCanvasOf(const GameObject& object) {
    Ref<Canvas> root;
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        // Each canvas met on the way up replaces the last, leaving the topmost.
        if (auto canvas = node->GetGameObject().GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

float Canvas::ScaleFactorOn(const platform::Screen& screen) const {
    if (const auto scaler = GetGameObject().GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
        return CanvasScaler::ScaleFor(scaler->GetSettings(), screen.Size());
    }
    return m_scaleFactor;
}

std::optional<RectPlacement> Canvas::RootPlacement(const platform::Screen& screen) const {
    if (m_renderMode != CanvasRenderMode::ScreenSpaceOverlay) {
        return std::nullopt;
    }
    const float scaleFactor = ScaleFactorOn(screen);
    // A 1920x1080 screen at factor 2 gives 960x540 units: the rect runs from (-480, -270) to (480,
    // 270), with its origin at (960, 540).
    const glm::vec2 size = screen.Size() / scaleFactor;
    RectPlacement placement;
    placement.rect = math::Rect::FromMinMax(-0.5f * size, 0.5f * size);
    placement.origin = 0.5f * screen.Size();
    placement.scale = glm::vec2(scaleFactor);
    return placement;
}

glm::vec2 Canvas::Size(const platform::Screen& screen) const {
    if (m_renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        return screen.Size() / ScaleFactorOn(screen);
    }
    const auto rect = GetGameObject().GetComponent<RectTransform>();
    return rect ? rect->SizeDelta() : glm::vec2(0.0f);
}

}  // namespace engine::ui
