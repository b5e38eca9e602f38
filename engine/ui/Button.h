#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// A pressable UI element. Pointer events reach it through the UI's event routing.
class Button : public Behaviour {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Held down by a pointer right now.
    bool IsHeld() const { return m_held; }

    virtual void OnPointerDown(const PointerEventData& data);
    virtual void OnPointerUp(const PointerEventData& data);
    virtual void OnDrag(const PointerEventData& data);

    // Raised when a press is released over the button while it is interactable.
    Event<> onClick;

protected:
    void OnDisable() override { m_held = false; }

private:
    bool m_interactable = true;
    bool m_held = false;
};

}  // namespace engine::ui
