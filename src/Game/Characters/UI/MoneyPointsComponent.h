#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class Text;
}

namespace GRVN::Game::Characters::UI {

// How a money-gain label moves, in real seconds, set by its template.
struct MoneyPointsAnimation {
    // The entry: the text pops from popScale to its own scale and rises by entryRise.
    float entrySeconds = 0.35f;
    float popScale = 1.6f;
    glm::vec3 entryRise{0.0f, 20.0f, 0.0f};
    // The exit of a label that others followed: it fades out.
    float fadeSeconds = 0.3f;
    // The exit of the last label of a burst: it holds a little longer, rising, then fades.
    float lastItemSeconds = 0.6f;
    glm::vec3 lastItemRise{0.0f, 40.0f, 0.0f};
};

// One floating money-gain label ("+{0}"), pooled by MoneyPointsCanvas. Each animation restarts
// from the text's first pose, recorded at its first entry, and calls back with the label at its
// end; the waits count real time, so a slowed match does not hold the labels.
class MoneyPointsComponent : public engine::Behaviour {
public:
    using Callback = std::function<void(MoneyPointsComponent&)>;

    void SetParts(engine::Ref<engine::ui::Text> text, engine::Ref<engine::audio::AudioSource> audioSource);
    void SetAnimation(const MoneyPointsAnimation& animation) { m_animation = animation; }

    void SetAmount(int32_t amount);
    // Plays the sound and the entry, then `callback`.
    engine::Task<> ShowEntry(Callback callback);
    // The last-item exit when `showLastItem`, else the fade; then `callback`.
    engine::Task<> ShowExitAnimation(bool showLastItem, Callback callback);

private:
    void RecordOrRestorePose();
    void Pose(float scale, const glm::vec3& rise, float alpha);

    engine::Ref<engine::ui::Text> m_text;
    engine::Ref<engine::audio::AudioSource> m_audioSource;
    MoneyPointsAnimation m_animation;
    bool m_poseRecorded = false;
    glm::vec3 m_textLocalPosition{0.0f};
    glm::vec3 m_textLocalScale{1.0f};
    glm::vec4 m_textColor{1.0f};
};

}  // namespace GRVN::Game::Characters::UI
