/*
 * Works out the combined effect of the groups on an object and its parents, walking up afresh on
 * each query, so a changed setting counts from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        // Goes through the whole component list, so several groups on one object all count: two at
        // alpha 0.5 give 0.25.
        for (const auto& component : node->GetGameObject().Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->IsActiveAndEnabled()) {
                effect.alpha *= group->m_alpha;
                effect.interactable = effect.interactable && group->m_interactable;
                effect.blocksRaycasts = effect.blocksRaycasts && group->m_blocksRaycasts;
            }
        }
    }
    return effect;
}

}  // namespace engine::ui
