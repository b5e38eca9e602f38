/*
 * Plays the heal effect once per call by activating its object, starting particles and sound,
 * waiting in real time and deactivating the object again. UpdateDuration has to run earlier, or
 * SetDuration, for the wait to be longer than zero.
 */
#include "Game/Characters/Health/HealVFX.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Awaitables.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace GRVN::Game::Characters::Health {

void HealVFX::UpdateDuration() {
    m_particles.clear();
    GetGameObject().GetComponentsInChildren(m_particles, true);
    for (const auto& particles : m_particles) {
        // Only ever grows: a duration of 0 with systems of 0.6 and 1.5 becomes 1.5.
        m_duration = std::max(m_duration, particles->Duration());
    }
}

engine::Task<> HealVFX::Play() {
    if (m_playing) {
        co_return;
    }
    // Set before the wait, so an overlapping Play returns at its first test.
    m_playing = true;
    GetGameObject().SetActive(true);
    for (const auto& particles : m_particles) {
        if (engine::render::ParticleSystem* system = particles.Get()) {
            system->Play();
        }
    }
    if (engine::audio::AudioSource* audio = m_audioSource.Get()) {
        audio->Play();
    }
    if (const int64_t milliseconds = DurationMilliseconds(); milliseconds > 0) {
        co_await engine::WaitRealMilliseconds(milliseconds);
    }
    GetGameObject().SetActive(false);
    m_playing = false;
}

int64_t HealVFX::DurationMilliseconds() const {
    // Written as a negation so that a not-a-number duration also gives 0.
    if (!(m_duration > 0.0f)) {
        return 0;
    }
    // Fractions of a millisecond are dropped: 1.5 seconds gives 1500.
    return static_cast<int64_t>(std::trunc(static_cast<double>(m_duration) * 1000.0));
}

}  // namespace GRVN::Game::Characters::Health
