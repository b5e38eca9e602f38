#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace {

class FixedStepCounter : public engine::Behaviour {
public:
    int32_t steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

// The General page's time-scale slider reaches 10: the frame's catch-up still stops at the cap,
// so a slow frame never asks physics for an unbounded number of steps.
TEST(TimeScaleTest, TheTopOfTheTimeScaleSliderKeepsTheFixedStepCap) {
    engine::testing::World world(0.25);
    auto counter = world.CreateGameObject("Counter")->AddComponent<FixedStepCounter>();
    world.App().GetTime().SetTimeScale(10.0f);
    world.StepFrames(1);
    counter->steps = 0;
    world.StepFrames(1);
    EXPECT_EQ(counter->steps, engine::Application::MAX_FIXED_STEPS_PER_FRAME);
}

}  // namespace
