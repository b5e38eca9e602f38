/*
 * Animates one reusable "+amount" label by moving, scaling and fading its text relative to a
 * recorded pose. ShowEntry records or restores that pose and so has to run before
 * ShowExitAnimation, which carries on from where the entry ended. Both are coroutines that step
 * once per frame in unscaled time and hand the label to their callback at the end.
 */
#include "Game/Characters/UI/MoneyPointsComponent.h"

#include <algorithm>
#include <string>

#include "engine/async/Awaitables.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {

void MoneyPointsComponent::SetParts(engine::Ref<engine::ui::Text> text,
                                    engine::Ref<engine::audio::AudioSource> audioSource) {
    m_text = std::move(text);
    m_audioSource = std::move(audioSource);
}

void MoneyPointsComponent::SetAmount(int32_t amount) {
    if (engine::ui::Text* text = m_text.Get()) {
        text->SetText("+" + std::to_string(amount));
    }
}

engine::Task<> MoneyPointsComponent::ShowEntry(Callback callback) {
    if (engine::audio::AudioSource* audio = m_audioSource.Get()) {
        audio->Play();
    }
    RecordOrRestorePose();
    // With the default animation, an elapsed 0.175 of 0.35 seconds gives t = 0.5, a scale of 1.3
    // and a rise of 10.
    for (float elapsed = 0.0f; elapsed < m_animation.entrySeconds; elapsed += GetTime().UnscaledDeltaTime()) {
        const float t = elapsed / m_animation.entrySeconds;
        Pose(m_animation.popScale + (1.0f - m_animation.popScale) * t, m_animation.entryRise * t, 1.0f);
        co_await engine::NextFrame();
    }
    Pose(1.0f, m_animation.entryRise, 1.0f);
    if (callback) {
        callback(*this);
    }
}

engine::Task<> MoneyPointsComponent::ShowExitAnimation(bool showLastItem, Callback callback) {
    const float seconds = showLastItem ? m_animation.lastItemSeconds : m_animation.fadeSeconds;
    const glm::vec3 rise = showLastItem ? m_animation.lastItemRise : glm::vec3(0.0f);
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += GetTime().UnscaledDeltaTime()) {
        const float t = elapsed / seconds;
        // Starting from entryRise avoids a jump after the entry. By default the last-item exit
        // climbs from 20 to 60 while fading; the plain one fades in place.
        Pose(1.0f, m_animation.entryRise + rise * t, 1.0f - t);
        co_await engine::NextFrame();
    }
    Pose(1.0f, m_animation.entryRise + rise, 0.0f);
    // The label may go back to its pool inside this callback, so nothing touches it afterwards.
    if (callback) {
        callback(*this);
    }
}

void MoneyPointsComponent::RecordOrRestorePose() {
    engine::ui::Text* text = m_text.Get();
    if (!text) {
        return;
    }
    // Recorded once per label. A reused label still has the raised, transparent pose of its last
    // exit, and recording that would make it drift upwards and stay invisible.
    if (!m_poseRecorded) {
        m_poseRecorded = true;
        m_textLocalPosition = text->GetTransform().LocalPosition();
        m_textLocalScale = text->GetTransform().LocalScale();
        m_textColor = text->Color();
    }
    Pose(1.0f, glm::vec3(0.0f), 1.0f);
}

// Offsets and factors apply to the recorded pose, not the current one, so errors don't add up over
// frames. Alpha scales the text's own alpha: 0.5 on a text at 0.8 shows 0.4.
void MoneyPointsComponent::Pose(float scale, const glm::vec3& rise, float alpha) {
    engine::ui::Text* text = m_text.Get();
    if (!text || !m_poseRecorded) {
        return;
    }
    text->GetTransform().SetLocalPosition(m_textLocalPosition + rise);
    text->GetTransform().SetLocalScale(m_textLocalScale * scale);
    text->SetColor(glm::vec4(glm::vec3(m_textColor), m_textColor.a * std::clamp(alpha, 0.0f, 1.0f)));
}

}  // namespace GRVN::Game::Characters::UI
