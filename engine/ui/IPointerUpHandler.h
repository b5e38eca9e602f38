#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by a component that wants pointer events of this kind; see UiEventRouter.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // The pointer that went down on this element was lifted, wherever it is now.
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace engine::ui
