/*
 * Turns anchors, pivot, size delta and position into a placed rect. Queries go through
 * PlacementOf, which climbs to the root canvas and applies PlaceIn on the way back down; no result
 * is cached, so a change to a parent shows in the next query. The list of drivers is kept apart
 * from this and does not restrict the setters.
 */
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// "AnchorMin, Pivot": the names of the set flags.
std::string NamesOf(DrivenRectProperties properties) {
    std::string names;
    for (const auto& entry : EnumEntries(DrivenRectProperties{})) {
        if (entry.value != DrivenRectProperties::None && (properties & entry.value) == entry.value) {
            names += names.empty() ? "" : ", ";
            names += entry.name;
        }
    }
    return names;
}

}  // namespace

// The size shrinks by the change, and the pivot moves by the share that keeps the upper corner
// still. With pivot 0.5, size delta 100 and position 0, setting -30 is a change of 20: size delta
// 80, position 10, corners at -30 and 50.
void RectTransform::SetOffsetMin(const glm::vec2& offset) {
    const glm::vec2 change = offset - OffsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += change * (glm::vec2(1.0f) - m_pivot);
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    const glm::vec2 change = offset - OffsetMax();
    m_sizeDelta += change;
    // Only the pivot's share, so that the lower corner stays put; with pivot 0 the position does
    // not change.
    m_anchoredPosition += change * m_pivot;
}

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
    const glm::vec2 anchorMin = parent.rect.Min() + parent.rect.Size() * m_anchorMin;
    const glm::vec2 anchorMax = parent.rect.Min() + parent.rect.Size() * m_anchorMax;
    // In a parent spanning 0 to 200, anchors 0 and 1, size delta -20, pivot 0.5 and position 0
    // give size 180 and the pivot at 100, so the unscaled rect runs from 10 to 190.
    const glm::vec2 size = anchorMax - anchorMin + m_sizeDelta;
    // The pivot's place in the parent's units.
    const glm::vec2 pivot = anchorMin + (anchorMax - anchorMin) * m_pivot + m_anchoredPosition;
    const glm::vec3& localScale = GetTransform().LocalScale();
    RectPlacement placement;
    // The rect itself stays unscaled; the local scale goes into the placement's scale alone and so
    // acts about the pivot.
    placement.rect = math::Rect::FromMinMax(-size * m_pivot, size * (glm::vec2(1.0f) - m_pivot));
    placement.origin = parent.ToScreen(pivot);
    placement.scale = parent.scale * glm::vec2(localScale.x, localScale.y);
    return placement;
}

std::optional<math::Rect> RectTransform::LocalRect(const platform::Screen& screen) const {
    if (auto placement = PlacementOf(GetGameObject(), screen)) {
        return placement->rect;
    }
    return std::nullopt;
}

std::optional<math::Rect> RectTransform::ScreenRect(const platform::Screen& screen) const {
    if (auto placement = PlacementOf(GetGameObject(), screen)) {
        return placement->ScreenRect();
    }
    return std::nullopt;
}

std::optional<RectPlacement> RectTransform::PlacementOf(const GameObject& object, const platform::Screen& screen) {
    if (auto canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        return canvas->RootPlacement(screen);
    }
    const Transform* parent = object.GetTransform().Parent();
    if (!parent) {
        return std::nullopt;
    }
    std::optional<RectPlacement> placement = PlacementOf(parent->GetGameObject(), screen);
    if (placement) {
        if (auto rect = object.GetComponent<RectTransform>()) {
            return rect->PlaceIn(*placement);
        }
    }
    // Without a RectTransform the parent's placement passes through unchanged, and this object's
    // own scale is left out.
    return placement;
}

DrivenRectProperties RectTransform::DrivenProperties() const {
    DrivenRectProperties driven = DrivenRectProperties::None;
    for (const auto& [tracker, properties] : m_drivers) {
        driven |= properties;
    }
    return driven;
}

void RectTransform::AddDriver(const DrivenRectTransformTracker* tracker, DrivenRectProperties properties) {
    // The tracker's own earlier entry is skipped, so declaring a property twice gives no warning.
    // An overlap with others is only logged; the new driver is recorded all the same.
    DrivenRectProperties byOthers = DrivenRectProperties::None;
    for (const auto& [other, driven] : m_drivers) {
        if (other != tracker) {
            byOthers |= driven;
        }
    }
    if ((byOthers & properties) != DrivenRectProperties::None) {
        Log::Warning(fmt::format("[RectTransform] '{}': {} already driven by another layout", GetGameObject().Name(),
                                 NamesOf(byOthers & properties)));
    }
    auto entry = std::find_if(m_drivers.begin(), m_drivers.end(),
                              [tracker](const auto& driver) { return driver.first == tracker; });
    if (entry == m_drivers.end()) {
        m_drivers.emplace_back(tracker, properties);
    } else {
        entry->second |= properties;
    }
}

void RectTransform::RemoveDriver(const DrivenRectTransformTracker* tracker) {
    std::erase_if(m_drivers, [tracker](const auto& driver) { return driver.first == tracker; });
}

}  // namespace engine::ui
