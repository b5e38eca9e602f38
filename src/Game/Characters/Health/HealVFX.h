#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::audio {
class AudioSource;
}
namespace engine::render {
class ParticleSystem;
}

namespace GRVN::Game::Characters::Health {

// The heal effect's root component: shows its object for `Duration` seconds of real time,
// playing its particle systems and its sound. The object stays hidden between plays.
class HealVFX : public engine::Behaviour {
public:
    void SetAudioSource(engine::Ref<engine::audio::AudioSource> audioSource) { m_audioSource = std::move(audioSource); }
    void SetParticles(std::vector<engine::Ref<engine::render::ParticleSystem>> particles) {
        m_particles = std::move(particles);
    }
    // Seconds of real time; 0 or less completes a play at once.
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool IsPlaying() const { return m_playing; }

    // For the template's author: collects every particle system under the effect, inactive ones
    // included, and makes the duration the longest of itself and theirs.
    void UpdateDuration();

    // Completes at once when a play is running; otherwise shows the object, plays the particles
    // and the sound, waits the duration and hides the object again.
    engine::Task<> Play();

private:
    int64_t DurationMilliseconds() const;

    engine::Ref<engine::audio::AudioSource> m_audioSource;
    std::vector<engine::Ref<engine::render::ParticleSystem>> m_particles;
    float m_duration = 0.0f;
    bool m_playing = false;
};

}  // namespace GRVN::Game::Characters::Health
