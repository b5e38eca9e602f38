#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/ui/RectPlacement.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class Camera;
}

namespace engine::ui {

// The geometry of UI rects under a root world-space canvas. Such a canvas lies in its object's
// local x-y plane (see Canvas): its RectTransform's rect about its pivot, and the rects below it
// laid out in it as on a screen, in canvas units that the canvas object's transform (position,
// rotation, scale) takes into the world. Every function answers nothing (or false) for an
// object that is not on or below a root world-space canvas.
class WorldCanvasRect {
public:
    // The object's rect in the root canvas's plane, in its local units (origin at the canvas
    // object's origin).
    static std::optional<RectPlacement> PlacementInCanvas(const GameObject& object);

    // The rect's four corners in the world: bottom left, top left, top right, bottom right.
    static std::optional<std::array<glm::vec3, 4>> WorldCorners(const GameObject& object);

    // Where the ray from the camera through the screen point meets the plane of the object's
    // rect, inside the rect or not. False for a ray parallel to the plane, or when the plane is
    // met only behind the camera (the rect is behind it); `worldPoint` is then left unchanged.
    static bool ScreenPointToWorldPointInRectangle(const GameObject& object, const render::Camera& camera,
                                                   const glm::vec2& screenPoint, glm::vec3& worldPoint);
};

}  // namespace engine::ui
