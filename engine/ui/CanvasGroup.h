#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Fades and locks a subtree of UI elements: its settings combine with those of every enabled
// group on the object and above it (alphas multiply; interactable and blocking raycasts need
// every group to allow them). Pointers pass through elements whose groups do not block
// raycasts or are not interactable, to whatever lies below.
class CanvasGroup : public Behaviour {
public:
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float Alpha() const { return m_alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    // What the active, enabled groups on the object and its parents make of it.
    static Effect EffectOn(const GameObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

}  // namespace engine::ui
