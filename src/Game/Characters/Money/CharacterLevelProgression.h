#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace GRVN::Game::Characters::Money {

// The level-up effect on a character: an instance of one of two effect templates, made as a
// child of the character's object. The templates are names in the application's template
// registry, set on the character's template; an empty or unknown name makes nothing. Each effect
// is destroyed EFFECT_SECONDS of real time after it was made, so level-ups do not pile up.
class CharacterLevelProgression : public engine::Behaviour {
public:
    static constexpr float EFFECT_SECONDS = 2.0f;

    void SetLevelUpTemplate(std::string levelUpTemplate) { m_levelUpTemplate = std::move(levelUpTemplate); }
    void SetMaxLevelTemplate(std::string maxLevelTemplate) { m_maxLevelTemplate = std::move(maxLevelTemplate); }

    // The highest-level effect when `isMaxLevel`, else the level-up effect.
    void OnLevelIncreased(bool isMaxLevel);

private:
    engine::Task<> DestroyLater(engine::Ref<engine::GameObject> effect);

    std::string m_levelUpTemplate;
    std::string m_maxLevelTemplate;
};

}  // namespace GRVN::Game::Characters::Money
