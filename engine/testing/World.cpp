/*
 * Starts an Application on a simulated clock and advances it only when a step method runs frames.
 */
#include "engine/testing/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"

namespace engine::testing {

World::World(double frameSeconds, uint32_t seed)
    : m_application(std::make_unique<Application>(std::make_unique<SimulatedClock>(frameSeconds), seed)) {
    m_application->Scenes().RegisterScene("TestScene", [](Scene&) {});
    m_application->Start();
}

World::~World() {
    // Destroyed explicitly while m_logs is still alive, so shutdown messages are captured too.
    m_application.reset();
}

Scene& World::ActiveScene() {
    return *m_application->Scenes().ActiveScene();
}

Ref<GameObject> World::CreateGameObject(const std::string& name) {
    return ActiveScene().CreateGameObject(name);
}

void World::StepFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) {
        m_application->RunFrame();
    }
}

void World::StepSeconds(double seconds) {
    const double end = m_application->GetTime().RealtimeSinceStartup() + seconds;
    // The tolerance absorbs rounding. Ten additions of 0.1 give 0.9999999999999999, which would
    // otherwise cost an extra frame before reaching 1.0.
    while (m_application->GetTime().RealtimeSinceStartup() + 1e-9 < end) {
        m_application->RunFrame();
    }
}

}  // namespace engine::testing
