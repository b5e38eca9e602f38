/*
 * Places the children that take part one after another along the axis, with a running offset that
 * starts at the padding. A nested group is arranged before its parent reads its size, so sizes
 * flow from the inside out. LateUpdate repeats the whole pass, and nothing is carried over between
 * passes.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool LayoutGroup::TakesPart(const GameObject& child) {
    if (!child.ActiveSelf() || !child.GetComponent<RectTransform>()) {
        return false;
    }
    const auto element = child.GetComponent<LayoutElement>();
    return !element || !element->IgnoreLayout();
}

float LayoutGroup::Arrange() {
    const bool vertical = m_axis == LayoutAxis::Vertical;
    // Nested groups first, so that a child that fits its content has its size before it is placed.
    float offset = m_padding;
    bool first = true;
    for (Transform* childTransform : GetTransform().Children()) {
        GameObject& child = childTransform->GetGameObject();
        if (!TakesPart(child)) {
            continue;
        }
        if (auto nested = child.GetComponent<LayoutGroup>(); nested && nested->IsEnabled()) {
            nested->Arrange();
        }
        auto rect = child.GetComponent<RectTransform>();
        if (!first) {
            offset += m_spacing;
        }
        first = false;
        // Read only after the nested group ran, since fitting its content may just have changed
        // this size delta.
        const glm::vec2 size = rect->SizeDelta();
        if (vertical) {
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            // The anchors span the full width, so the negative delta leaves the padding free on
            // both sides.
            rect->SetSizeDelta({-2.0f * m_padding, size.y});
            rect->SetAnchoredPosition({0.0f, -offset});
            offset += size.y;
        } else {
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({0.0f, 1.0f});
            rect->SetPivot({0.0f, 0.5f});
            rect->SetSizeDelta({size.x, -2.0f * m_padding});
            rect->SetAnchoredPosition({offset, 0.0f});
            offset += size.x;
        }
    }
    // With padding 10, spacing 5 and children 20 and 30 long, the children start at 10 and 35 and
    // the length is 75; with no children it is twice the padding.
    const float length = offset + m_padding;
    if (m_fitContent) {
        if (auto own = GetGameObject().GetComponent<RectTransform>()) {
            glm::vec2 size = own->SizeDelta();
            (vertical ? size.y : size.x) = length;
            own->SetSizeDelta(size);
        }
    }
    return length;
}

void LayoutGroup::LateUpdate() {
    Arrange();
}

}  // namespace engine::ui
