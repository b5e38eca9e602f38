#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/IScreenPointLocator.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectPlacement.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine
namespace engine::input {
class TouchInput;
}
namespace engine::platform {
class Screen;
}

namespace engine::ui {

class Canvas;

// Routes pointers to the UI. Each frame at the Input stage it reads the touches and turns
// every finger that began, moved or ended into a pointer down, drag or up.
//
// A press goes to the topmost element under the pointer: over the active, enabled
// screen-space canvases in drawing order (see Canvas), the last-drawn active, enabled graphic
// that is a raycast target, whose rect holds the point and whose canvas groups block raycasts
// and are interactable. From that element, the nearest object (itself or a parent) with a
// down handler (else a click handler) becomes the press target and receives OnPointerDown; the
// nearest one with a drag handler becomes the drag target. Both stay fixed until the finger
// lifts: every move sends OnDrag to the drag target, the lift sends OnPointerUp to the press
// target and, when the topmost element under the lift point has that same object as its
// nearest click handler, OnPointerClick. A cancelled touch sends the up but no click.
// Handlers may destroy objects and add or remove listeners while being called; a target
// destroyed in between receives nothing more.
//
// Nothing is allocated in a frame without pointer events, nor for drags.
class UiEventRouter : public input::IScreenPointLocator {
public:
    // Hooks itself into the Input stage until it is destroyed; make it after `touches` so
    // that it reads the touches of the current frame. The three must outlive it.
    UiEventRouter(Application& application, const input::TouchInput& touches, const platform::Screen& screen);
    ~UiEventRouter() override;
    UiEventRouter(const UiEventRouter&) = delete;
    UiEventRouter& operator=(const UiEventRouter&) = delete;

    const platform::Screen& GetScreen() const { return m_screen; }

    // What the Input stage does for each finger; usable directly by other pointer sources.
    // A second down of a pointer that is down cancels its first press.
    void PointerDown(int32_t pointerId, const glm::vec2& position);
    void PointerMove(int32_t pointerId, const glm::vec2& position);
    void PointerUp(int32_t pointerId, const glm::vec2& position);
    void PointerCancel(int32_t pointerId);

    // The topmost element a press at the point would hit, or empty.
    Ref<GameObject> Raycast(const glm::vec2& screenPoint);
    // The press target of a pointer that is down, or empty.
    Ref<GameObject> PressedObject(int32_t pointerId) const;

    // The active object of that name under an active, enabled screen-space canvas, the topmost
    // first when several have it; empty when there is none.
    Ref<GameObject> FindActiveObject(std::string_view name);
    // The screen point at the centre of the object's rect; nothing when it is not under a
    // screen-space canvas.
    std::optional<glm::vec2> ScreenCenterOf(const GameObject& object) const;
    std::optional<glm::vec2> ScreenPointOf(std::string_view objectName) override;

private:
    struct PointerState {
        int32_t pointerId = 0;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 position{0.0f};
    };
    struct CanvasEntry {
        Canvas* canvas = nullptr;
        int32_t order = 0;
    };

    void OnInput();
    void Release(int32_t pointerId, const glm::vec2& position, bool allowClick);
    PointerState* FindPointer(int32_t pointerId);
    // Fills m_canvases with the root canvases that take pointers, bottom first; valid until
    // the calling function returns.
    void CollectCanvases();
    void CollectCanvases(GameObject& object);
    GameObject* HitTest(GameObject& node, const RectPlacement& parent, const glm::vec2& point, bool isCanvas) const;
    static GameObject* FindByName(GameObject& node, std::string_view name, bool isCanvas);

    Application& m_application;
    const input::TouchInput& m_touches;
    const platform::Screen& m_screen;
    std::vector<PointerState> m_pointers;
    std::vector<CanvasEntry> m_canvases;
};

}  // namespace engine::ui
