/*
 * Passes the injected animation services on to an animator that was given at construction.
 */
#include "Game/Characters/Templates/CharacterAnimatorBinding.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"

namespace GRVN::Game::Characters::Templates {

void CharacterAnimatorBinding::Construct(std::shared_ptr<engine::animation::AnimatorSystem> animatorSystem,
                                         std::shared_ptr<engine::animation::AnimatorControllerLibrary> controllers) {
    engine::animation::Animator* animator = m_animator.Get();
    // All three are checked before the animator is touched, so it is not given the system when the
    // controller library is absent.
    if (!animator || !animatorSystem || !controllers) {
        return;
    }
    animator->Construct(*animatorSystem);
    animator->SetController(controllers->Get(CONTROLLER_PATH));
}

}  // namespace GRVN::Game::Characters::Templates
