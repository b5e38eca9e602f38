#include "Game/Characters/Templates/CharacterAnimatorBinding.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/Resources.h"

namespace GRVN::Game::Characters::Templates {

void CharacterAnimatorBinding::Construct(std::shared_ptr<engine::animation::AnimatorSystem> animatorSystem,
                                         std::shared_ptr<engine::assets::Resources> resources) {
    engine::animation::Animator* animator = m_animator.Get();
    if (!animator || !animatorSystem || !resources) {
        return;
    }
    animator->Construct(*animatorSystem);
    animator->SetController(engine::animation::AnimatorController::Load(*resources, CONTROLLER_PATH));
}

}  // namespace GRVN::Game::Characters::Templates
