#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Application;
}

namespace engine::render {

class ParticleSystem;

// Moves the playback of every enabled, active particle system on by the frame's scaled delta,
// once a frame at FramePhase::Animation. Systems join its list as they are enabled and leave
// it as they are disabled. The advance calls no game code. Main thread only; when the
// simulator goes before its systems, they stop advancing.
class ParticleSimulator {
public:
    explicit ParticleSimulator(Application& application);
    ~ParticleSimulator();
    ParticleSimulator(const ParticleSimulator&) = delete;
    ParticleSimulator& operator=(const ParticleSimulator&) = delete;

    std::size_t SystemCount() const { return m_systems.size(); }

private:
    friend class ParticleSystem;

    void OnAnimationPhase();
    // Adding twice or removing what is not in the list does nothing.
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    Application& m_application;
    std::vector<ParticleSystem*> m_systems;
};

}  // namespace engine::render
