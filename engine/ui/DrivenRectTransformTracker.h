#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/DrivenRectProperties.h"

namespace engine::ui {

class RectTransform;

// What one layout component drives: the rects and the properties of each that it sets itself
// on every layout, declared on the rects (RectTransform::DrivenProperties) so that other code
// can tell that values written there will be overwritten. The owner keeps it as a member,
// adds what it drives when it takes over and clears it when it lets go; destroying it clears
// it too. Rects destroyed meanwhile are skipped. Main thread only.
class DrivenRectTransformTracker {
public:
    DrivenRectTransformTracker() = default;
    ~DrivenRectTransformTracker() { Clear(); }
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) = delete;
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) = delete;

    // Declares `properties` of `rect` driven by this tracker, in addition to what it already
    // drives there. Properties that another tracker drives already are logged as a warning
    // (two layouts fighting over one value) and still declared.
    void Add(RectTransform& rect, DrivenRectProperties properties);
    // Releases every property this tracker declared, on every rect.
    void Clear();

private:
    std::vector<Ref<RectTransform>> m_rects;
};

}  // namespace engine::ui
