#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by a component that wants pointer events of this kind; see UiEventRouter.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // The pointer that went down on this element moved.
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace engine::ui
