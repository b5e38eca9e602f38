#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by a component that wants pointer events of this kind; see UiEventRouter.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // The pointer went down and up over this same element.
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine::ui
