/*
 * Runs one frame and compares everything it recorded with a fixed list of stages. Phase callbacks,
 * the hooks of a component and a coroutine on that component write to the same list of calls, so
 * their positions relative to each other can be checked. A first frame gets the starting
 * conditions out of the way, and the second is the one that is compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"

namespace {

using Calls = std::vector<std::string>;

class FrameRecorder : public engine::Behaviour {
public:
    explicit FrameRecorder(Calls& calls) : m_calls(calls) {}

    // Marks where coroutine continuations and end-of-frame waits resume within the frame.
    engine::Task<> ResumeEachFrame() {
        // Each round spans one frame and marks two points in it: one between Tick and Animation,
        // the other after Render.
        while (true) {
            co_await engine::NextFrame();
            m_calls.push_back("Coroutine");
            co_await engine::EndOfFrame();
            m_calls.push_back("EndOfFrame");
        }
    }

protected:
    void FixedUpdate() override { m_calls.push_back("FixedUpdate"); }
    void Update() override { m_calls.push_back("Update"); }
    void LateUpdate() override { m_calls.push_back("LateUpdate"); }
    void OnDestroy() override { m_calls.push_back("OnDestroy"); }

private:
    Calls& m_calls;
};

// One frame runs its stages in the order written on FramePhase.
TEST(FrameOrderTest, OneFrameRunsItsStagesInTheDocumentedOrder) {
    Calls calls;
    engine::Application app(std::make_unique<engine::SimulatedClock>(0.02));
    app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
    // Listed in the reverse of the order expected below, so callbacks run in order of registration
    // would fail the test.
    const std::vector<std::pair<engine::FramePhase, std::string>> phases = {
        {engine::FramePhase::Render, "Render"},
        {engine::FramePhase::Cameras, "Cameras"},
        {engine::FramePhase::LateTick, "LateTick"},
        {engine::FramePhase::Animation, "Animation"},
        {engine::FramePhase::Tick, "Tick"},
        {engine::FramePhase::Navigation, "Navigation"},
        {engine::FramePhase::FixedStep, "FixedStep"},
        {engine::FramePhase::Input, "Input"},
        {engine::FramePhase::PlatformEvents, "PlatformEvents"},
    };
    for (const auto& [phase, name] : phases) {
        app.AddPhaseCallback(phase, engine::Delegate<>([&calls, name = name] { calls.push_back(name); }));
    }
    app.Start();
    auto object = app.Scenes().ActiveScene()->CreateGameObject("recorder");
    auto recorder = object->AddComponent<FrameRecorder>(calls);
    engine::Task<> frames = recorder->ResumeEachFrame();
    app.RunFrame();  // the first frame lasts nothing: no fixed step yet

    // Drops what the first frame recorded; it had no fixed step, so it could not show the full
    // order.
    calls.clear();
    engine::Delegate<> destroyAtTick([&] { app.Scenes().Destroy(*object); });
    // Requested in the middle of the frame, the destroy must still let LateUpdate and the
    // end-of-frame wait run, which puts OnDestroy last.
    app.AddPhaseCallback(engine::FramePhase::Tick, destroyAtTick);
    app.RunFrame();
    const Calls expected = {"PlatformEvents", "Input",   "FixedUpdate", "FixedStep",  "Navigation",
                            "Update",         "Tick",    "Coroutine",   "Animation",  "LateUpdate",
                            "LateTick",       "Cameras", "Render",      "EndOfFrame", "OnDestroy"};
    EXPECT_EQ(calls, expected);
}

}  // namespace
