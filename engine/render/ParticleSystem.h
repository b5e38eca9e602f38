#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/render/ParticleSimulator.h"
#include "engine/render/ParticleSystemRequest.h"
#include "engine/render/ParticleVelocityMode.h"

namespace engine::render {

// An emitter of particles. No particle is simulated or drawn yet: the component keeps its
// settings and its playback clock and records what it was asked (the last
// MAX_RECORDED_REQUESTS requests), so effects can be checked headless.
// Playback runs on scaled time, advanced by the ParticleSimulator at FramePhase::Animation
// once the system has it (Construct, injected before Awake when it comes through the
// container). A looping system plays until stopped; one that does not loop stops by itself
// once its duration has passed (IsPlaying turns false in that frame's advance).
// PlayOnAwake plays it each time it becomes enabled and active, at the simulator's next
// advance, so that whoever adds the component can still set it up (or turn PlayOnAwake off)
// first. Disabling it stops playback (not recorded: nobody asked).
class ParticleSystem : public di::Injectable<ParticleSystem, Behaviour> {
public:
    static constexpr float DEFAULT_DURATION = 5.0f;
    static constexpr float DEFAULT_START_SPEED = 5.0f;
    static constexpr std::size_t MAX_RECORDED_REQUESTS = 64;

    ~ParticleSystem() override;

    void Construct(std::shared_ptr<ParticleSimulator> simulator);

    // Seconds of one cycle; a negative value counts as 0.
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds < 0.0f ? 0.0f : seconds; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    float StartSpeed() const { return m_startSpeed; }
    void SetStartSpeed(float speed) { m_startSpeed = speed; }
    ParticleVelocityMode VelocityMode() const { return m_velocityMode; }
    void SetVelocityMode(ParticleVelocityMode mode) { m_velocityMode = mode; }

    // Starts a cycle from time 0 unless already playing, where it goes on.
    void Play();
    // Ends playback and rewinds; with `clear` the particles already out go too.
    void Stop(bool clear = false);
    // Removes the particles already out; playback goes on.
    void Clear();
    bool IsPlaying() const { return m_playing; }
    // Scaled seconds into the current cycle.
    float Time() const { return m_time; }

    // Moves playback on by `deltaTime` scaled seconds; the simulator calls it.
    void Advance(float deltaTime);

    const std::vector<ParticleSystemRequest>& Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSimulator;

    void Record(ParticleSystemRequestKind kind);
    void Join();
    void Leave();

    std::weak_ptr<ParticleSimulator> m_simulator;
    float m_duration = DEFAULT_DURATION;
    float m_startSpeed = DEFAULT_START_SPEED;
    float m_time = 0.0f;
    ParticleVelocityMode m_velocityMode = ParticleVelocityMode::Local;
    bool m_loop = true;
    bool m_playOnAwake = true;
    bool m_playing = false;
    // Enabled since the last advance: PlayOnAwake is looked at then.
    bool m_autoPlayPending = false;
    std::vector<ParticleSystemRequest> m_requests;
    // The system's index in its simulator's list, -1 when not in it.
    int32_t m_simulatorSlot = -1;
};

}  // namespace engine::render
