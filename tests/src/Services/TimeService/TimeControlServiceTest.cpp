/*
 * Drives the slow-down service through simulated time and checks the engine's time scale, the
 * completion callback and the count of running slow-downs. The service is a component on an object
 * of the test world, so its waits move on as the world steps. The cases are a normal end,
 * destruction midway and two overlapping slow-downs.
 */
#include <gtest/gtest.h>

#include "Services/TimeService/TimeControlService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"

namespace {

using GRVN::Services::TimeService::TimeControlService;

class TimeControlServiceTest : public ::testing::Test {
protected:
    float TimeScale() { return m_world.App().GetTime().TimeScale(); }
    double ScaledTime() { return m_world.App().GetTime().TimeSinceStart(); }

    // Declared first because m_object and m_service are created from it, and members are
    // initialised in declaration order.
    engine::testing::World m_world;
    engine::Ref<engine::GameObject> m_object = m_world.CreateGameObject("TimeControlService");
    engine::Ref<TimeControlService> m_service = m_object->AddComponent<TimeControlService>();
    int m_completions = 0;
};

TEST_F(TimeControlServiceTest, SlowsDownForRealSecondsThenRestoresAndCompletes) {
    m_world.StepFrames(1);
    const double scaledStart = ScaledTime();
    m_service->SlowDownTime(3.0f, [this] { ++m_completions; });
    EXPECT_FLOAT_EQ(TimeScale(), 0.3f);

    // 2.9 real seconds at scale 0.3 are 0.87 s of game time. A wait that counted game time would
    // need 10 real seconds for its 3.
    m_world.StepSeconds(2.9);
    EXPECT_FLOAT_EQ(TimeScale(), 0.3f);
    EXPECT_EQ(m_completions, 0);
    // Real seconds: the slowed game clock has moved only about 0.3 of them.
    EXPECT_NEAR(ScaledTime() - scaledStart, 0.87, 0.02);

    m_world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(m_completions, 1);
    m_world.StepSeconds(5.0);
    EXPECT_EQ(m_completions, 1);
}

TEST_F(TimeControlServiceTest, ADestroyedServiceRestoresTheTimeScaleWithoutCompleting) {
    m_service->SlowDownTime(3.0f, [this] { ++m_completions; });
    m_world.StepSeconds(1.0);
    m_world.App().Scenes().Destroy(*m_object);
    m_world.StepFrames(1);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    m_world.StepSeconds(3.0);
    EXPECT_EQ(m_completions, 0);
}

TEST_F(TimeControlServiceTest, TheFirstOfOverlappingSlowDownsToEndRestoresTheScale) {
    m_service->SlowDownTime(3.0f, {});
    m_service->SlowDownTime(1.0f, [this] { ++m_completions; });
    m_world.StepSeconds(1.1);
    EXPECT_EQ(m_completions, 1);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // The three-second slow-down is still counted although the scale is already back at 1.
    EXPECT_EQ(m_service->RunningSlowDowns(), 1);
    m_world.StepSeconds(2.0);
    EXPECT_EQ(m_service->RunningSlowDowns(), 0);
}

}  // namespace
