#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>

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

// The fly-to-plate label of the money chase: it grows, fades and moves from where it was made to
// a point of its canvas (the local player's plate), in real time, then calls back. Its canvas
// destroys it afterwards.
class MoneyLevelPoints : public engine::Behaviour {
public:
    static constexpr float DEFAULT_FLY_SECONDS = 0.8f;

    void SetParts(engine::Ref<engine::ui::Text> text, engine::Ref<engine::audio::AudioSource> audioSource);
    void SetFlySeconds(float flySeconds) { m_flySeconds = flySeconds; }

    void SetAmount(int32_t amount);
    // Moves to `targetPosition` (local to the parent), then `onComplete`.
    engine::Task<> ShowFlyAnimation(glm::vec3 targetPosition, std::function<void()> onComplete);

private:
    engine::Ref<engine::ui::Text> m_text;
    engine::Ref<engine::audio::AudioSource> m_audioSource;
    float m_flySeconds = DEFAULT_FLY_SECONDS;
};

}  // namespace GRVN::Game::Characters::UI
