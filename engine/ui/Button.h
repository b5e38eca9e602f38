#pragma once

#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A pressable UI element. A click (a pointer going down and up over the button) raises
// onClick while the button is active, enabled and interactable. Pointer events reach it
// through UiEventRouter or ExecutePointerEvent.
class Button : public Selectable, public IPointerClickHandler, public IDragHandler {
public:
    void OnPointerClick(const PointerEventData& data) override;
    // Does nothing; subclasses may use the drags of their press.
    void OnDrag(const PointerEventData& data) override;

    // The template's listeners are its persistent ones; code adds and removes the others.
    UiEvent<> onClick;
};

}  // namespace engine::ui
