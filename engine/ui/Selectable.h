#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine::ui {

// The base of UI controls: an interactable flag and whether a pointer holds it down.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The control's own flag.
    bool Interactable() const { return m_interactable; }
    // Turning it off also lets go of a held press.
    void SetInteractable(bool interactable);
    // The own flag, and every canvas group on the object and above it allows interaction.
    bool IsInteractable() const;
    // Held down by a pointer right now.
    bool IsHeld() const { return m_held; }

    // Holds the control when it is active, enabled and interactable.
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnDisable() override { m_held = false; }

private:
    bool m_interactable = true;
    bool m_held = false;
};

}  // namespace engine::ui
