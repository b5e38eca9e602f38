#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class LayoutAxis : int32_t {
    // Children one under the other, the first at the top.
    Vertical = 0,
    // Children side by side, the first at the left.
    Horizontal = 1,
};

constexpr auto EnumEntries(LayoutAxis) {
    return std::array{EnumEntry{LayoutAxis::Vertical, "Vertical"}, EnumEntry{LayoutAxis::Horizontal, "Horizontal"}};
}

// Arranges the children of its object along one axis, in sibling order, every frame (LateUpdate,
// so what Update changed is laid out before the frame is drawn) and when Arrange is called.
//
// Only children that are active, have a RectTransform and do not ignore layout (LayoutElement)
// take part; each keeps its own size along the axis (its size delta) and is stretched across the
// other axis to the group's rect less the padding. Children are placed from the top (vertical) or
// the left (horizontal) corner inside the padding, `spacing` apart. When the group fits its size
// to its content, its own size delta along the axis becomes the children's total plus padding, so
// a group nested in another takes the place its content needs. The group drives the anchors,
// pivot and position of the children it places and leaves the others alone.
class LayoutGroup : public Behaviour {
public:
    LayoutAxis Axis() const { return m_axis; }
    void SetAxis(LayoutAxis axis) { m_axis = axis; }
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    float Padding() const { return m_padding; }
    void SetPadding(float padding) { m_padding = padding; }
    bool FitsContent() const { return m_fitContent; }
    void SetFitContent(bool fit) { m_fitContent = fit; }

    // Lays the children out now; returns the content's length along the axis, padding included.
    float Arrange();

    // Whether the child takes part in its parent's layout (active, a rect, not ignoring layout).
    static bool TakesPart(const GameObject& child);

protected:
    void LateUpdate() override;

private:
    LayoutAxis m_axis = LayoutAxis::Vertical;
    float m_spacing = 0.0f;
    float m_padding = 0.0f;
    bool m_fitContent = false;
};

}  // namespace engine::ui
