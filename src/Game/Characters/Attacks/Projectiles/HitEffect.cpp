/*
 * Switches an impact's particles and plays its sound at a randomly varied pitch.
 */
#include "Game/Characters/Attacks/Projectiles/HitEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

void HitEffect::Setup(bool showParticles, bool playAudioSource) {
    if (engine::GameObject* particles = m_particlesParent.Get()) {
        particles->SetActive(showParticles);
    }
    engine::audio::AudioSource* audio = m_audioSource.Get();
    if (!playAudioSource || !audio) {
        return;
    }
    // Read once, before SetPitch below first overwrites it; a later reading would already contain
    // a random factor.
    if (!m_basePitch) {
        m_basePitch = audio->Pitch();
    }
    // The default 20 percent gives factors between 0.8 and 1.2.
    const float spread = m_pitchRandomPercent / 100.0f;
    audio->SetPitch(*m_basePitch * App().GetRandom().Range(1.0f - spread, 1.0f + spread));
    audio->Play();
}

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
