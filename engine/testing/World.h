#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/SimulatedClock.h"
#include "engine/testing/LogCapture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::testing {

// The engine run headless on the simulated clock with a fixed seed, for tests: one empty
// scene "TestScene" is open, the engine log is captured, and frames are stepped by hand.
class World {
public:
    static constexpr uint32_t DEFAULT_SEED = 12345;

    explicit World(double frameSeconds = SimulatedClock::DEFAULT_FRAME_SECONDS, uint32_t seed = DEFAULT_SEED);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Application& App() { return *m_application; }
    Scene& ActiveScene();
    LogCapture& Logs() { return m_logs; }

    Ref<GameObject> CreateGameObject(const std::string& name);
    void StepFrames(int64_t frames = 1);
    // Steps frames until `seconds` of simulated real time have passed.
    void StepSeconds(double seconds);

private:
    // Captures from before the application exists until after it is gone.
    LogCapture m_logs;
    std::unique_ptr<Application> m_application;
};

}  // namespace engine::testing
