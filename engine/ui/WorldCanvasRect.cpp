/*
 * Finds an object's rect by climbing its transform parents to the root world-space canvas, then
 * placing each RectTransform inside its parent's rect on the way back down. The result is in
 * canvas units. The corners take it into the world through the canvas object's transform, and the
 * ray test builds a plane from one of those corners and the canvas's rotation. Nothing is kept
 * between calls: each one looks up the root and walks the parents again.
 */
#include "engine/ui/WorldCanvasRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// The cosine below which a ray counts as running along the plane.
constexpr float PARALLEL_EPSILON = 1e-5f;

// The root world-space canvas the object is on or below; null when there is none.
const Canvas* WorldRootOf(const GameObject& object) {
    Ref<Canvas> root = Canvas::RootCanvasOf(object);
    if (!root || root->RenderMode() != CanvasRenderMode::WorldSpace) {
        return nullptr;
    }
    return root.Get();
}

// Recurses up to the root and places on the return: for a button in a panel, the panel is placed
// in the canvas rect first, then the button in the panel's. Empty when the parents run out before
// the root is met.
std::optional<RectPlacement> PlaceBelow(const GameObject& object, const Canvas& root) {
    if (&object == &root.GetGameObject()) {
        const auto rect = object.GetComponent<RectTransform>();
        const glm::vec2 size = rect ? rect->SizeDelta() : glm::vec2(0.0f);
        const glm::vec2 pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
        RectPlacement placement;
        // Puts the pivot at the local origin: a size of 200 by 100 with pivot (0.5, 0.5) spans
        // (-100, -50) to (100, 50), with pivot (0, 0) it spans (0, 0) to (200, 100).
        placement.rect = math::Rect::FromMinMax(-size * pivot, size * (glm::vec2(1.0f) - pivot));
        return placement;
    }
    const Transform* parent = object.GetTransform().Parent();
    if (!parent) {
        return std::nullopt;
    }
    std::optional<RectPlacement> placement = PlaceBelow(parent->GetGameObject(), root);
    if (placement) {
        // An object without a RectTransform takes no part in the layout: its children are placed
        // in the rect it inherits.
        if (auto rect = object.GetComponent<RectTransform>()) {
            return rect->PlaceIn(*placement);
        }
    }
    return placement;
}

}  // namespace

std::optional<RectPlacement> WorldCanvasRect::PlacementInCanvas(const GameObject& object) {
    const Canvas* root = WorldRootOf(object);
    if (!root) {
        return std::nullopt;
    }
    return PlaceBelow(object, *root);
}

std::optional<std::array<glm::vec3, 4>> WorldCanvasRect::WorldCorners(const GameObject& object) {
    const Canvas* root = WorldRootOf(object);
    if (!root) {
        return std::nullopt;
    }
    const std::optional<RectPlacement> placement = PlaceBelow(object, *root);
    if (!placement) {
        return std::nullopt;
    }
    const math::Rect rect = placement->ScreenRect();
    const Transform& canvasTransform = root->GetTransform();
    const auto toWorld = [&canvasTransform](float x, float y) {
        return canvasTransform.TransformPoint(glm::vec3(x, y, 0.0f));
    };
    return std::array<glm::vec3, 4>{toWorld(rect.Min().x, rect.Min().y), toWorld(rect.Min().x, rect.Max().y),
                                    toWorld(rect.Max().x, rect.Max().y), toWorld(rect.Max().x, rect.Min().y)};
}

bool WorldCanvasRect::ScreenPointToWorldPointInRectangle(const GameObject& object, const render::Camera& camera,
                                                         const glm::vec2& screenPoint, glm::vec3& worldPoint) {
    const std::optional<std::array<glm::vec3, 4>> corners = WorldCorners(object);
    // Corners exist only when there is a world-space root, so the root looked up again below can
    // be used without a null check.
    if (!corners) {
        return false;
    }
    // The canvas plane's normal from its object's rotation: a rect of no size still has one.
    const glm::vec3 normal = WorldRootOf(object)->GetTransform().Forward();
    // Any of the four corners would do, as they all lie at z = 0 of the canvas.
    const math::Plane plane(normal, (*corners)[0]);
    const math::Ray ray = camera.ScreenPointToRay(screenPoint);
    // The ray comes out of an unprojection, so "parallel" allows for its rounding.
    if (std::abs(glm::dot(ray.Direction(), plane.Normal())) < PARALLEL_EPSILON) {
        return false;
    }
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) {
        return false;
    }
    // Written only after every refusal has been passed, which keeps the caller's value intact on
    // false.
    worldPoint = ray.GetPoint(enter);
    return true;
}

}  // namespace engine::ui
