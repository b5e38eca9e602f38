/*
 * Polls a canvas and its screen once per frame and invokes the change event when the difference
 * from a stored baseline is large enough. The baseline moves only when a report is made, and the
 * safe-area components subscribed to the event lay out again in their LateUpdate.
 */
#include "QModules/SafeArea/CanvasChangeDetector.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace QModules::SafeArea {
namespace {

// The test is negated so that a NaN counts as moved; a component that stays NaN therefore reports
// every frame. With a threshold of 1, a move of 0.9 is ignored and one of 1.0 is reported.
template <glm::length_t N>
bool MovedBy(const glm::vec<N, float>& current, const std::optional<glm::vec<N, float>>& last, float threshold) {
    if (!last) {
        return true;
    }
    for (glm::length_t i = 0; i < N; ++i) {
        if (!(glm::abs(current[i] - (*last)[i]) < threshold)) {
            return true;
        }
    }
    return false;
}

}  // namespace

CanvasChangeDetector::CanvasChangeDetector(std::shared_ptr<const engine::platform::Screen> screen)
    : m_screen(std::move(screen)) {}

engine::Ref<CanvasChangeDetector> CanvasChangeDetector::GetDetector(
    engine::ui::Canvas& canvas, std::shared_ptr<const engine::platform::Screen> screen) {
    engine::GameObject& object = canvas.GetGameObject();
    // A detector that already exists keeps the screen it was built with; the argument only serves
    // a new one.
    if (auto detector = object.GetComponent<CanvasChangeDetector>()) {
        return detector;
    }
    return object.AddComponent<CanvasChangeDetector>(std::move(screen));
}

void CanvasChangeDetector::Awake() {
    m_canvas = GetGameObject().GetComponent<engine::ui::Canvas>();
}

void CanvasChangeDetector::Update() {
    engine::ui::Canvas* canvas = m_canvas.Get();
    if (!canvas || !m_screen) {
        return;
    }
    const engine::platform::ScreenOrientation orientation = m_screen->Orientation();
    const glm::vec2 size = canvas->Size(*m_screen);
    const glm::vec3 scale = GetTransform().LocalScale();
    const glm::vec3 position = GetTransform().LocalPosition();
    const bool changed = MovedBy(size, m_lastSize, CHANGE_THRESHOLD) || MovedBy(scale, m_lastScale, CHANGE_THRESHOLD) ||
                         MovedBy(position, m_lastPosition, CHANGE_THRESHOLD) || m_lastOrientation != orientation;
    if (!changed) {
        return;
    }
    // All four values are renewed together, so a pending size drift of 0.6 is forgotten when
    // another value causes the report.
    m_lastSize = size;
    m_lastScale = scale;
    m_lastPosition = position;
    m_lastOrientation = orientation;
    m_onChanged.Invoke();
}

}  // namespace QModules::SafeArea
