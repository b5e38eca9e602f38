/*
 * Registers the tracker as a driver on rects and remembers them, so that Clear can withdraw it
 * from those still alive.
 */
#include "engine/ui/DrivenRectTransformTracker.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void DrivenRectTransformTracker::Add(RectTransform& rect, DrivenRectProperties properties) {
    rect.AddDriver(this, properties);
    const Ref<RectTransform> ref = rect.GetRefAs<RectTransform>();
    // A repeated Add still declares its properties above, but the rect is listed once.
    if (std::find(m_rects.begin(), m_rects.end(), ref) == m_rects.end()) {
        m_rects.push_back(ref);
    }
}

void DrivenRectTransformTracker::Clear() {
    for (const Ref<RectTransform>& rect : m_rects) {
        if (RectTransform* alive = rect.Get()) {
            alive->RemoveDriver(this);
        }
    }
    m_rects.clear();
}

}  // namespace engine::ui
