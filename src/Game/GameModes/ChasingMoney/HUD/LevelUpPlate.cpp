/*
 * Shows a level-up plate and hides it again when its clip reports the end. Both public Show
 * methods pass their own set of parts to the shared Show, which activates the plate, writes the
 * level and starts the clip. The hiding depends on the handlers registered in Awake, keyed by the
 * event names that the clips must carry. The two plates are independent: showing one does not hide
 * the other.
 */
#include "Game/GameModes/ChasingMoney/HUD/LevelUpPlate.h"

#include <string>

#include "Utils/Extensions/AnimationExtensions.h"
#include "engine/animation/Animation.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

void LevelUpPlate::Awake() {
    // The list holds copies of the references, but they point to the same objects, so the plates
    // themselves are deactivated.
    for (const auto& plate : {m_parts.levelUp, m_parts.maxLevelUp}) {
        if (engine::GameObject* object = plate.Get()) {
            object->SetActive(false);
        }
    }
    // Each animation component is optional, and its handler is registered only when it is present.
    if (m_parts.levelUpAnimation) {
        m_parts.levelUpAnimation->AddEventHandler(
            LEVEL_UP_COMPLETE, engine::Delegate<>::From(this, &LevelUpPlate::OnLevelUpAnimationComplete));
    }
    if (m_parts.maxLevelUpAnimation) {
        m_parts.maxLevelUpAnimation->AddEventHandler(
            MAX_LEVEL_UP_COMPLETE, engine::Delegate<>::From(this, &LevelUpPlate::OnMaxLevelUpAnimationComplete));
    }
}

// The clips' components may outlive this one.
void LevelUpPlate::OnDestroy() {
    // Names the same event, object and method as the registration in Awake; a change to one of
    // them there has to be made here too.
    if (m_parts.levelUpAnimation) {
        m_parts.levelUpAnimation->RemoveEventHandler(
            LEVEL_UP_COMPLETE, engine::Delegate<>::From(this, &LevelUpPlate::OnLevelUpAnimationComplete));
    }
    if (m_parts.maxLevelUpAnimation) {
        m_parts.maxLevelUpAnimation->RemoveEventHandler(
            MAX_LEVEL_UP_COMPLETE, engine::Delegate<>::From(this, &LevelUpPlate::OnMaxLevelUpAnimationComplete));
    }
}

void LevelUpPlate::ShowLevelUp(int32_t level) {
    Show(m_parts.levelUp, m_parts.levelText, m_parts.levelUpAnimation, m_parts.levelUpAnimationClip, level);
}

void LevelUpPlate::ShowMaxLevelUp(int32_t level) {
    Show(m_parts.maxLevelUp, m_parts.maxLevelText, m_parts.maxLevelUpAnimation, m_parts.maxLevelUpAnimationClip, level);
}

void LevelUpPlate::Show(const engine::Ref<engine::GameObject>& plate, const engine::Ref<engine::ui::Text>& text,
                        const engine::Ref<engine::animation::Animation>& animation,
                        const std::shared_ptr<engine::animation::AnimationClip>& clip, int32_t level) {
    // Plate, text and animation are checked separately, so a missing one does not stop the others.
    // With no animation component nothing is played to bring the closing event, and the plate
    // stays visible.
    if (engine::GameObject* object = plate.Get()) {
        object->SetActive(true);
    }
    if (text) {
        text->SetText(std::to_string(level));
    }
    if (animation) {
        Utils::AnimationExtensions::SetAndAutoPlay(*animation, clip, 1.0f);
    }
}

// Called by the clip's event, and also public; calling it while the plate is already hidden
// changes nothing.
void LevelUpPlate::OnLevelUpAnimationComplete() {
    if (engine::GameObject* object = m_parts.levelUp.Get()) {
        object->SetActive(false);
    }
}

void LevelUpPlate::OnMaxLevelUpAnimationComplete() {
    if (engine::GameObject* object = m_parts.maxLevelUp.Get()) {
        object->SetActive(false);
    }
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
