#pragma once

#include <optional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::audio {
class AudioSource;
}

namespace GRVN::Game::Characters::Attacks::Projectiles {

// On an impact effect: its particles and its sound, whose pitch varies a little from hit to hit.
class HitEffect : public engine::Behaviour {
public:
    static constexpr float DEFAULT_PITCH_RANDOM_PERCENT = 20.0f;

    void SetParticlesParent(engine::Ref<engine::GameObject> particlesParent) {
        m_particlesParent = std::move(particlesParent);
    }
    void SetAudioSource(engine::Ref<engine::audio::AudioSource> audioSource) { m_audioSource = std::move(audioSource); }
    void SetPitchRandomPercent(float percent) { m_pitchRandomPercent = percent; }

    // Shows or hides the particles; with `playAudioSource` plays the sound at its base pitch
    // (the source's pitch when the effect was first set up) times a factor drawn uniformly
    // within the random percent either way, so pooled reuses never drift.
    void Setup(bool showParticles, bool playAudioSource);

private:
    engine::Ref<engine::GameObject> m_particlesParent;
    engine::Ref<engine::audio::AudioSource> m_audioSource;
    float m_pitchRandomPercent = DEFAULT_PITCH_RANDOM_PERCENT;
    std::optional<float> m_basePitch;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
