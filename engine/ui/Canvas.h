#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectPlacement.h"

namespace engine {
class GameObject;
}
namespace engine::platform {
class Screen;
}
namespace engine::render {
class Camera;
}

namespace engine::ui {

enum class CanvasRenderMode : int32_t {
    // Drawn over everything, covering the screen.
    ScreenSpaceOverlay = 0,
    // A rect in the world, placed by its object's Transform and drawn by the cameras.
    WorldSpace = 1,
};

constexpr auto EnumEntries(CanvasRenderMode) {
    return std::array{EnumEntry{CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                      EnumEntry{CanvasRenderMode::WorldSpace, "WorldSpace"}};
}

// The root of a tree of UI elements. A root canvas (one with no canvas above it) in screen
// space covers the screen: its rect is the screen divided by the scale factor, and one canvas
// unit is ScaleFactorOn(screen) screen points. Root canvases draw in ascending sort order, ties in
// hierarchy order (scenes in load order, the persistent scene last); inside a canvas later
// siblings draw over earlier ones and children over their parent. A canvas below another one
// is part of that one's tree: its render mode, scale factor and sort order are not used, but
// disabling it hides its elements. A disabled canvas draws nothing and receives no pointers.
// World-space canvases are for the renderer only: pointers are not routed to them. A world-space
// canvas names the camera it is seen through (WorldCamera), for whatever turns it to the camera
// or maps screen points onto it (WorldCanvasRect); the canvas itself only holds it.
class Canvas : public Behaviour {
public:
    CanvasRenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { m_renderMode = mode; }
    // The stored factor; a CanvasScaler on the object keeps it in step with the screen.
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float scaleFactor) { m_scaleFactor = scaleFactor; }
    // The factor on that screen: an active CanvasScaler's answer for it when the object has
    // one (so a canvas made outside the container, whose scaler never got its screen, still
    // lays out scaled wherever it is placed on a screen), else the stored factor.
    float ScaleFactorOn(const platform::Screen& screen) const;
    int32_t SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int32_t sortOrder) { m_sortOrder = sortOrder; }

    // Empty until set, and once the camera is destroyed.
    const Ref<render::Camera>& WorldCamera() const { return m_worldCamera; }
    void SetWorldCamera(Ref<render::Camera> camera) { m_worldCamera = std::move(camera); }

    bool IsRootCanvas() const;
    // The topmost canvas on or above this canvas's object.
    Ref<Canvas> RootCanvas() const;
    // The topmost canvas on or above the object; empty when there is none.
    static Ref<Canvas> RootCanvasOf(const GameObject& object);

    // The rect of a root screen-space canvas: the whole screen; nothing in world space.
    std::optional<RectPlacement> RootPlacement(const platform::Screen& screen) const;
    // The size of this canvas's rect in canvas units: in screen space the screen divided by the
    // scale factor; in world space its RectTransform's size delta (zero without one). Meant for
    // root canvases; a canvas below another one answers as if it were a root.
    glm::vec2 Size(const platform::Screen& screen) const;

private:
    CanvasRenderMode m_renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    float m_scaleFactor = 1.0f;
    int32_t m_sortOrder = 0;
    Ref<render::Camera> m_worldCamera;
};

}  // namespace engine::ui
