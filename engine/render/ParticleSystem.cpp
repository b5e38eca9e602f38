/*
 * Runs a playback clock and logs the requests made of it. Enabling joins the simulator's list and
 * arms auto-play; Advance first settles a pending auto-play, then moves the clock and wraps or
 * ends the cycle. Disabling leaves the list and resets the clock.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/ParticleSimulator.h"

namespace engine::render {

ParticleSystem::~ParticleSystem() {
    Leave();
}

void ParticleSystem::Construct(std::shared_ptr<ParticleSimulator> simulator) {
    // Must come before the pointer is replaced, or the old simulator would keep this system in its
    // list.
    Leave();
    m_simulator = simulator;
    if (IsActiveAndEnabled()) {
        Join();
    }
}

void ParticleSystem::Play() {
    Record(ParticleSystemRequestKind::Play);
    if (!m_playing) {
        m_playing = true;
        m_time = 0.0f;
    }
}

void ParticleSystem::Stop(bool clear) {
    Record(clear ? ParticleSystemRequestKind::StopAndClear : ParticleSystemRequestKind::Stop);
    m_playing = false;
    m_time = 0.0f;
}

void ParticleSystem::Clear() {
    Record(ParticleSystemRequestKind::Clear);
}

void ParticleSystem::Advance(float deltaTime) {
    // Settled before the delta check, so auto-play starts even in a frame whose delta is 0.
    if (m_autoPlayPending) {
        m_autoPlayPending = false;
        if (m_playOnAwake) {
            Play();
        }
    }
    if (!m_playing || deltaTime <= 0.0f) {
        return;
    }
    m_time += deltaTime;
    if (m_time < m_duration) {
        return;
    }
    if (m_loop && m_duration > 0.0f) {
        // Keeps the overshoot: with a duration of 5, 4.9 + 0.3 wraps to 0.2. A duration of 0
        // cannot be wrapped and ends playback even when looping.
        m_time = std::fmod(m_time, m_duration);
    } else {
        m_playing = false;
        m_time = 0.0f;
    }
}

void ParticleSystem::OnEnable() {
    Join();
    m_autoPlayPending = true;
}

void ParticleSystem::OnDisable() {
    Leave();
    m_autoPlayPending = false;
    m_playing = false;
    m_time = 0.0f;
}

void ParticleSystem::Record(ParticleSystemRequestKind kind) {
    if (m_requests.size() >= MAX_RECORDED_REQUESTS) {
        m_requests.erase(m_requests.begin());
    }
    m_requests.push_back({kind, GetTime().FrameCount()});
}

void ParticleSystem::Join() {
    if (auto simulator = m_simulator.lock()) {
        simulator->Add(*this);
    }
}

void ParticleSystem::Leave() {
    if (auto simulator = m_simulator.lock()) {
        simulator->Remove(*this);
    }
}

}  // namespace engine::render
