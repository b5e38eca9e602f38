#include <gtest/gtest.h>

#include <chrono>

#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"

namespace {

using engine::Task;

// Counts its own resumptions; a member coroutine picks up the component's lifetime token.
class Ticker : public engine::Behaviour {
public:
    explicit Ticker(int& resumes) : m_resumes(resumes) {}

    Task<> TickEveryFrame() {
        while (true) {
            co_await engine::NextFrame();
            ++m_resumes;  // would touch freed memory if it ran after the component went
        }
    }

private:
    int& m_resumes;
};

TEST(ComponentCoroutineTest, ACoroutineOfADestroyedObjectNeverResumes) {
    engine::testing::World world;
    int resumes = 0;
    auto object = world.CreateGameObject("ticker");
    Task<> task = object->AddComponent<Ticker>(resumes)->TickEveryFrame();
    world.StepFrames(3);
    EXPECT_EQ(resumes, 3);

    world.App().Scenes().Destroy(*object);
    world.StepFrames(3);
    EXPECT_EQ(resumes, 3);
    EXPECT_TRUE(task.IsCanceled());
}

TEST(ComponentCoroutineTest, AnUnloadedScenesTokenCancelsItsWaits) {
    engine::testing::World world;
    bool resumed = false;
    auto wait = [](engine::CancellationToken, bool& flag) -> Task<> {
        co_await engine::WaitSeconds(1.0f);
        flag = true;
    };
    Task<> task = wait(world.ActiveScene().GetCancellationToken(), resumed);
    world.App().Scenes().LoadScene("TestScene");
    world.StepSeconds(2.0);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(task.IsCanceled());
}

TEST(ComponentCoroutineTest, AThreeMinuteRealTimeWaitTakesFarLessThanASecond) {
    engine::testing::World world;
    bool done = false;
    auto wait = [](bool& flag) -> Task<> {
        co_await engine::WaitRealMilliseconds(180'000);
        flag = true;
    };
    const auto started = std::chrono::steady_clock::now();
    Task<> task = wait(done);
    world.StepSeconds(180.0);
    world.StepFrames(1);
    EXPECT_TRUE(done);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

}  // namespace
