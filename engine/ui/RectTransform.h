#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/DrivenRectProperties.h"
#include "engine/ui/RectPlacement.h"

namespace engine {
class GameObject;
}
namespace engine::platform {
class Screen;
}

namespace engine::ui {

class DrivenRectTransformTracker;

// The rectangle of a UI element, laid out in its parent's rect. Anchors are fractions of the
// parent's rect (0,0 its lower-left corner, 1,1 its upper-right); the pivot is a fraction of
// this rect; the anchored position places the pivot relative to the anchors' reference point;
// the size delta is what the size adds to the span between the anchors. The object's local
// scale (x, y) scales the rect about its pivot, and its children with it; position and rotation
// of the Transform play no part. An object under a canvas without a RectTransform takes its
// parent's rect. Values are in canvas units; a screen-space canvas maps them to screen points
// by its scale factor.
class RectTransform : public Component {
public:
    const glm::vec2& AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const glm::vec2& anchor) { m_anchorMin = anchor; }
    const glm::vec2& AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const glm::vec2& anchor) { m_anchorMax = anchor; }
    const glm::vec2& Pivot() const { return m_pivot; }
    void SetPivot(const glm::vec2& pivot) { m_pivot = pivot; }
    const glm::vec2& SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const glm::vec2& sizeDelta) { m_sizeDelta = sizeDelta; }
    const glm::vec2& AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(const glm::vec2& position) { m_anchoredPosition = position; }

    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's
    // from the upper-right anchor. Setting one keeps the other corner where it is.
    glm::vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    void SetOffsetMin(const glm::vec2& offset);
    glm::vec2 OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (glm::vec2(1.0f) - m_pivot); }
    void SetOffsetMax(const glm::vec2& offset);

    // This rect placed in its parent's placement.
    RectPlacement PlaceIn(const RectPlacement& parent) const;

    // The rect in its own units relative to its pivot, and on the screen; nothing when the
    // object is not under a screen-space canvas.
    std::optional<math::Rect> LocalRect(const platform::Screen& screen) const;
    std::optional<math::Rect> ScreenRect(const platform::Screen& screen) const;

    // The placement of any object under a screen-space canvas (the canvas's own object
    // included), found by walking up to the root canvas; nothing for other objects.
    static std::optional<RectPlacement> PlacementOf(const GameObject& object, const platform::Screen& screen);

    // The properties that layout components drive (see DrivenRectTransformTracker), over all of
    // them. Declaring a property driven changes no value and locks nothing: the driver simply
    // writes it again on its next layout.
    DrivenRectProperties DrivenProperties() const;
    // Whether any of `properties` is driven.
    bool IsDriven(DrivenRectProperties properties) const {
        return (DrivenProperties() & properties) != DrivenRectProperties::None;
    }

private:
    friend class DrivenRectTransformTracker;
    void AddDriver(const DrivenRectTransformTracker* tracker, DrivenRectProperties properties);
    void RemoveDriver(const DrivenRectTransformTracker* tracker);

    // One entry per tracker that drives something here.
    std::vector<std::pair<const DrivenRectTransformTracker*, DrivenRectProperties>> m_drivers;
    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_sizeDelta{100.0f};
    glm::vec2 m_anchoredPosition{0.0f};
};

}  // namespace engine::ui
