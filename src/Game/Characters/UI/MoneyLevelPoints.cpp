/*
 * Flies a "+amount" label in a straight line from its current local position to a target while it
 * grows from half to full size, then calls back.
 */
#include "Game/Characters/UI/MoneyLevelPoints.h"

#include <string>

#include "engine/async/Awaitables.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {

namespace {

constexpr float START_SCALE = 0.5f;

}  // namespace

void MoneyLevelPoints::SetParts(engine::Ref<engine::ui::Text> text,
                                engine::Ref<engine::audio::AudioSource> audioSource) {
    m_text = std::move(text);
    m_audioSource = std::move(audioSource);
}

void MoneyLevelPoints::SetAmount(int32_t amount) {
    if (engine::ui::Text* text = m_text.Get()) {
        text->SetText("+" + std::to_string(amount));
    }
}

engine::Task<> MoneyLevelPoints::ShowFlyAnimation(glm::vec3 targetPosition, std::function<void()> onComplete) {
    if (engine::audio::AudioSource* audio = m_audioSource.Get()) {
        audio->Play();
    }
    engine::Transform& transform = GetTransform();
    const glm::vec3 start = transform.LocalPosition();
    // t stays below 1 inside the loop, so the exact end pose is set after it. With 0.8 seconds, an
    // elapsed 0.2 gives t = 0.25 and a scale of 0.625. A duration of zero skips the loop and its
    // division.
    for (float elapsed = 0.0f; elapsed < m_flySeconds; elapsed += GetTime().UnscaledDeltaTime()) {
        const float t = elapsed / m_flySeconds;
        transform.SetLocalPosition(start + (targetPosition - start) * t);
        transform.SetLocalScale(glm::vec3(START_SCALE + (1.0f - START_SCALE) * t));
        co_await engine::NextFrame();
    }
    transform.SetLocalPosition(targetPosition);
    transform.SetLocalScale(glm::vec3(1.0f));
    // Comes last because the callback may destroy this label, as the one from MoneyPointsCanvas
    // does.
    if (onComplete) {
        onComplete();
    }
}

}  // namespace GRVN::Game::Characters::UI
