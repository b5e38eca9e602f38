/*
 * Plays a short-lived effect on a character at a level-up, leaving its removal to a coroutine that
 * outlasts the call.
 */
#include "Game/Characters/Money/CharacterLevelProgression.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"

namespace GRVN::Game::Characters::Money {

void CharacterLevelProgression::OnLevelIncreased(bool isMaxLevel) {
    const std::string& effect = isMaxLevel ? m_maxLevelTemplate : m_levelUpTemplate;
    engine::TemplateRegistry& templates = App().Templates();
    if (effect.empty() || !templates.Contains(effect)) {
        return;
    }
    // The task is not awaited, so each effect runs its own 2000 ms wait and overlapping level-ups
    // do not cut each other short.
    DestroyLater(templates.Instantiate(effect, GetGameObject().GetScene(), &GetTransform()));
}

engine::Task<> CharacterLevelProgression::DestroyLater(engine::Ref<engine::GameObject> effect) {
    co_await engine::WaitRealMilliseconds(static_cast<int64_t>(EFFECT_SECONDS * 1000.0f));
    // As a child of the character, the effect may have been destroyed with it during the wait, so
    // the reference is resolved again.
    if (engine::GameObject* object = effect.Get()) {
        App().Scenes().Destroy(*object);
    }
}

}  // namespace GRVN::Game::Characters::Money
