#pragma once

#include <memory>

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine::animation {
class Animator;
}

namespace GRVN::Game::Characters::Templates {

// Hands a character's animator, when its object comes through the container, the animator
// system and the characters' controller (CONTROLLER_PATH in the packaged resources, read once
// for all characters by the library), since the animator itself is not injected.
class CharacterAnimatorBinding : public engine::di::Injectable<CharacterAnimatorBinding, engine::Component> {
public:
    static constexpr const char* CONTROLLER_PATH = "Animators/Character";

    explicit CharacterAnimatorBinding(engine::Ref<engine::animation::Animator> animator)
        : m_animator(std::move(animator)) {}

    void Construct(std::shared_ptr<engine::animation::AnimatorSystem> animatorSystem,
                   std::shared_ptr<engine::animation::AnimatorControllerLibrary> controllers);

private:
    engine::Ref<engine::animation::Animator> m_animator;
};

}  // namespace GRVN::Game::Characters::Templates
