/*
 * Ties waiting coroutines to the life of a component, game object or scene: when the owner goes,
 * the coroutine is destroyed where it waits and its task reads as canceled. The link comes from
 * the coroutine's parameters, be it the component of a member coroutine, a Ref or a cancellation
 * token. The tests start a coroutine, step the world until it waits, remove the owner, then
 * compare the task with what the coroutine left in a counter, flag or log. The last test instead
 * checks that simulated time passes without real waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"

namespace {

using engine::Task;

// Counts its own resumptions; a member coroutine picks up the component's lifetime token.
class Ticker : public engine::Behaviour {
public:
    // The counter is held by reference so that the test can still read it after the component is
    // destroyed.
    explicit Ticker(int& resumes) : m_resumes(resumes) {}

    // The loop has no exit of its own; cancellation is what ends it.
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

// Runs an action from its next Update, inside the frame: a destroy asked for there takes effect
// at the end of that frame.
class RunInUpdate : public engine::Behaviour {
public:
    void Arm(std::function<void()> action) { m_action = std::move(action); }

protected:
    void Update() override {
        if (m_action) {
            // Emptying the member before the call makes the action run once, and an action that
            // arms another does not have its successor wiped out afterwards.
            std::exchange(m_action, {})();
        }
    }

private:
    std::function<void()> m_action;
};

// A member coroutine holding a pointer to its component in a local: the local's destructor
// reads the component, so it must run while the component still exists.
class Holder : public engine::Behaviour {
public:
    Holder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    // Makes the moment of the frame's destruction visible: its destructor writes to the log
    // through the owner, and so depends on the owner still being alive.
    struct Local {
        const Holder* owner;
        ~Local() { owner->m_log.push_back(owner->m_name + " local destroyed"); }
    };

    // Takes a factory rather than a wait, because each turn of the loop needs a new one. Passing
    // it by value keeps it in the coroutine frame across suspensions.
    Task<> WaitOn(std::function<engine::SchedulerWait()> makeWait) {
        const Local local{this};
        while (true) {
            co_await makeWait();
            m_log.push_back(m_name + " resumed");
        }
    }

    Task<> Await(Task<> other) {
        const Local local{this};
        co_await std::move(other);
        m_log.push_back(m_name + " resumed");
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

TEST(ComponentCoroutineTest, ACancelledWaitIsDestroyedWithItsComponentNotAFrameLater) {
    struct Case {
        const char* name;
        // Null: the coroutine awaits a task nobody finishes.
        std::function<engine::SchedulerWait()> makeWait;
    };
    const std::vector<Case> cases = {
        {"next frame", [] { return engine::NextFrame(); }},
        {"seconds", [] { return engine::WaitSeconds(100.0f); }},
        {"end of frame", [] { return engine::EndOfFrame(); }},
        {"predicate", [] { return engine::WaitUntil([] { return false; }); }},
        {"task", nullptr},
    };
    for (const Case& c : cases) {
        engine::testing::World world;
        // Has to stay alive through the checks: dropping it would cancel its task by itself and
        // hide whether the component's end did so.
        engine::TaskCompletionSource<> never;
        std::vector<std::string> log;
        auto object = world.CreateGameObject("holder");
        auto holder = object->AddComponent<Holder>(c.name, log);
        auto destroyer = world.CreateGameObject("destroyer")->AddComponent<RunInUpdate>();
        Task<> task = c.makeWait ? holder->WaitOn(c.makeWait) : holder->Await(never.GetTask());
        world.StepFrames(1);
        // Asked for inside Update, the destruction takes effect at the end of the very frame
        // stepped next.
        destroyer->Arm([&] { world.App().Scenes().Destroy(*object); });
        world.StepFrames(1);
        // Checked before the next frame's continuations: the frame went with the component.
        ASSERT_FALSE(log.empty()) << c.name;
        // Only the last line is compared, since waits such as next frame may have logged
        // resumptions before the destruction.
        EXPECT_EQ(log.back(), std::string(c.name) + " local destroyed") << c.name;
        EXPECT_TRUE(task.IsCanceled()) << c.name;
        // The scheduler must not keep an entry for a coroutine that no longer exists.
        EXPECT_EQ(world.App().GetScheduler().WaitingCount(), 0u) << c.name;
        const std::size_t logged = log.size();
        world.StepFrames(2);
        // An unchanged count shows that nothing resumed late and no local was destroyed twice.
        EXPECT_EQ(log.size(), logged) << c.name;
    }
}

// Logs "started" before its first wait, which tells whether the body ran at all. A "gone" entry
// would mean it was resumed after its target had been destroyed.
template <typename T>
Task<> Follow(engine::Ref<T> target, std::vector<std::string>& log) {
    log.push_back("started");
    while (true) {
        co_await engine::NextFrame();
        log.push_back(target ? "alive" : "gone");
    }
}

TEST(ComponentCoroutineTest, ACoroutineTakingARefEndsWhenItsObjectIsDestroyed) {
    struct Case {
        const char* name;
        std::function<Task<>(engine::Ref<engine::GameObject>, engine::Ref<Holder>, std::vector<std::string>&)> start;
        std::function<void(engine::SceneManager&, engine::GameObject&, Holder&)> destroy;
    };
    // Both starters share one signature so that the table can pair them freely with the ways of
    // destroying; each passes on just the Ref it is about.
    const auto followComponent = [](engine::Ref<engine::GameObject>, engine::Ref<Holder> holder,
                                    std::vector<std::string>& log) { return Follow(holder, log); };
    const auto followObject = [](engine::Ref<engine::GameObject> object, engine::Ref<Holder>,
                                 std::vector<std::string>& log) { return Follow(object, log); };
    const auto destroyComponent = [](engine::SceneManager& scenes, engine::GameObject&, Holder& holder) {
        scenes.Destroy(holder);
    };
    const auto destroyObject = [](engine::SceneManager& scenes, engine::GameObject& object, Holder&) {
        scenes.Destroy(object);
    };
    const std::vector<Case> cases = {
        {"component, destroyed alone", followComponent, destroyComponent},
        {"component, its object destroyed", followComponent, destroyObject},
        {"game object", followObject, destroyObject},
    };
    for (const Case& c : cases) {
        engine::testing::World world;
        std::vector<std::string> log;
        std::vector<std::string> holderLog;
        auto object = world.CreateGameObject("followed");
        auto holder = object->AddComponent<Holder>("holder", holderLog);
        auto destroyer = world.CreateGameObject("destroyer")->AddComponent<RunInUpdate>();
        Task<> task = c.start(object, holder, log);
        world.StepFrames(1);
        destroyer->Arm([&] { c.destroy(world.App().Scenes(), *object, *holder); });
        world.StepFrames(1);
        EXPECT_TRUE(task.IsCanceled()) << c.name;
        world.StepFrames(2);
        // The first step gives one "alive", and the second gives another because the destruction
        // waits for the end of that frame. The two steps after it add nothing.
        EXPECT_EQ(log, (std::vector<std::string>{"started", "alive", "alive"})) << c.name;
    }
}

TEST(ComponentCoroutineTest, ACoroutineGivenAnEmptyRefNeverRuns) {
    engine::testing::World world;
    std::vector<std::string> log;
    auto object = world.CreateGameObject("gone");
    const engine::Ref<engine::GameObject> gone = object;
    world.App().Scenes().Destroy(*object);
    world.StepFrames(1);
    // The Ref was copied while the object lived and empties itself once the object is destroyed.
    ASSERT_FALSE(gone);

    Task<> task = Follow(gone, log);
    EXPECT_TRUE(task.IsCanceled());
    Task<> never = Follow(engine::Ref<Holder>(), log);
    EXPECT_TRUE(never.IsCanceled());
    world.StepFrames(1);
    // Coroutines normally run at once up to their first wait, so the missing "started" shows that
    // the body was not entered.
    EXPECT_TRUE(log.empty());
}

TEST(ComponentCoroutineTest, AnUnloadedScenesTokenCancelsItsWaits) {
    engine::testing::World world;
    bool resumed = false;
    // The token is unnamed and unused in the body: being a parameter is enough to bind the wait.
    // The lambda captures nothing, since a coroutine does not keep its closure alive.
    auto wait = [](engine::CancellationToken, bool& flag) -> Task<> {
        co_await engine::WaitSeconds(1.0f);
        flag = true;
    };
    Task<> task = wait(world.ActiveScene().GetCancellationToken(), resumed);
    world.App().Scenes().LoadScene("TestScene");
    // Goes well past the one-second wait, so a surviving coroutine would have set the flag.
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
    // Stepping moves the world's clock, which the real-time wait follows, so three minutes pass
    // without sleeping.
    world.StepSeconds(180.0);
    // One more frame lets a wait that falls due right at the end of the stepped time resume.
    world.StepFrames(1);
    EXPECT_TRUE(done);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

}  // namespace
