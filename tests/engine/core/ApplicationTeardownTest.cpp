#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/core/FramePhase.h"
#include "engine/testing/World.h"

namespace {

using engine::Task;

// A service that hooks a frame phase while it lives, as the engine's systems do.
class PhaseHook {
public:
    explicit PhaseHook(engine::Application& application)
        : m_application(application), m_callback(engine::Delegate<>::From(this, &PhaseHook::OnPhase)) {
        m_application.AddPhaseCallback(engine::FramePhase::Render, m_callback);
    }
    ~PhaseHook() { m_application.RemovePhaseCallback(engine::FramePhase::Render, m_callback); }
    PhaseHook(const PhaseHook&) = delete;
    PhaseHook& operator=(const PhaseHook&) = delete;

private:
    void OnPhase() {}

    engine::Application& m_application;
    engine::Delegate<> m_callback;
};

Task<> WaitHolding(std::shared_ptr<PhaseHook> hook) {
    co_await engine::WaitSeconds(60.0f);
    hook.reset();
}

// A long wait holding the last handle of such a service is still pending when the application
// goes: the service must leave while the application's phase lists are still there.
TEST(ApplicationTeardownTest, AWaitingCoroutineHoldingTheLastHandleOfAPhaseHookEndsWhileTheApplicationIsWhole) {
    Task<> task;
    {
        engine::testing::World world;
        task = WaitHolding(std::make_shared<PhaseHook>(world.App()));
        world.StepFrames(2);
        ASSERT_FALSE(task.IsCompleted());
    }
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
