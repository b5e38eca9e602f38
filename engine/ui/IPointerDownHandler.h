#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by a component that wants pointer events of this kind; see UiEventRouter.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    // A pointer went down over the element (or one of its children without a handler of its own).
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace engine::ui
