/*
 * Applies the insets as distances from the parent's corners, which holds only because Prepare puts
 * the anchors on those corners before UpdateAnchors runs.
 */
#include "QModules/SafeArea/SafeAreaContainer.h"

#include "engine/ui/RectTransform.h"

namespace QModules::SafeArea {

void SafeAreaContainer::Prepare() {
    Rect().SetAnchorMin({0.0f, 0.0f});
    Rect().SetAnchorMax({1.0f, 1.0f});
}

void SafeAreaContainer::UpdateLayoutTracker() {
    using engine::ui::DrivenRectProperties;
    Tracker().Clear();
    Tracker().Add(Rect(), DrivenRectProperties::SizeDelta | DrivenRectProperties::AnchorMin |
                              DrivenRectProperties::AnchorMax | DrivenRectProperties::Rotation |
                              DrivenRectProperties::AnchoredPosition | DrivenRectProperties::Pivot);
}

void SafeAreaContainer::UpdateAnchors() {
    const SafeAreaOffsets& offset = Offset();
    Rect().SetOffsetMin({offset.left, offset.bottom});
    // Inwards from the upper-right corner is negative: insets of right 20 and top 30 give (-20,
    // -30).
    Rect().SetOffsetMax({-offset.right, -offset.top});
}

}  // namespace QModules::SafeArea
