#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventSource.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"

namespace engine::ui {
class Canvas;
}

namespace QModules::SafeArea {

// Watches a root canvas for what moves the safe area inside it: the canvas's size, its
// object's local scale and position, and the screen's orientation. Once per frame (Update) it
// compares them with the values of its last report and raises OnChanged when the size, scale
// or position moved by 1 unit or more on any axis, or the orientation differs; its first frame
// always reports. Smaller moves add up until they reach 1 unit. The values are stored before
// OnChanged runs. Without a canvas on its object it reports nothing.
class CanvasChangeDetector : public engine::Behaviour {
public:
    explicit CanvasChangeDetector(std::shared_ptr<const engine::platform::Screen> screen);

    // The detector on the canvas's object, made there when it has none. Only this makes them:
    // one per root canvas, shared by the safe-area components under it.
    static engine::Ref<CanvasChangeDetector> GetDetector(engine::ui::Canvas& canvas,
                                                         std::shared_ptr<const engine::platform::Screen> screen);

    engine::EventSource<> OnChanged() { return engine::EventSource<>(m_onChanged); }

    // The values at the last report; all empty before the first.
    const std::optional<glm::vec2>& LastSize() const { return m_lastSize; }
    const std::optional<glm::vec3>& LastScale() const { return m_lastScale; }
    const std::optional<glm::vec3>& LastPosition() const { return m_lastPosition; }
    const std::optional<engine::platform::ScreenOrientation>& LastOrientation() const { return m_lastOrientation; }

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float CHANGE_THRESHOLD = 1.0f;

    std::shared_ptr<const engine::platform::Screen> m_screen;
    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Event<> m_onChanged;
    std::optional<glm::vec2> m_lastSize;
    std::optional<glm::vec3> m_lastScale;
    std::optional<glm::vec3> m_lastPosition;
    std::optional<engine::platform::ScreenOrientation> m_lastOrientation;
};

}  // namespace QModules::SafeArea
