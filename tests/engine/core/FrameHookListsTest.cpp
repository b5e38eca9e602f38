#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameHookLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"

namespace {

using engine::Application;
using engine::Behaviour;
using engine::Component;
using engine::FrameHookLists;
using engine::Ref;
using engine::Scene;
using List = FrameHookLists::List;
using Calls = std::vector<std::string>;

// Overrides no per-frame hook at all.
class Plain : public Component {};

// Records its hooks as "<name>.<Hook>"; `onUpdate` runs inside its Update once.
class Recorder : public Behaviour {
public:
    Recorder(Calls& calls, std::string name) : m_calls(calls), m_name(std::move(name)) {}

    std::function<void()> onUpdate;

protected:
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        Record("Update");
        if (auto once = std::move(onUpdate)) {
            onUpdate = nullptr;
            once();
        }
    }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }

private:
    void Record(const char* hook) { m_calls.push_back(m_name + "." + hook); }
    Calls& m_calls;
    std::string m_name;
};

// Overrides only Update.
class UpdateOnly : public Behaviour {
public:
    int32_t updates = 0;

protected:
    void Update() override { ++updates; }
};

class FrameHookListsTest : public ::testing::Test {
protected:
    FrameHookListsTest() : calls(), app(std::make_unique<engine::SimulatedClock>(0.02)) {
        app.Scenes().RegisterScene("Main", [](Scene&) {});
        app.Start();
    }

    Scene& ActiveScene() { return *app.Scenes().ActiveScene(); }
    FrameHookLists& Hooks() { return app.FrameHooks(); }

    Calls calls;  // declared first: the hooks write to it until the application is gone
    Application app;
};

TEST_F(FrameHookListsTest, OnlyComponentsThatOverrideAHookStayInItsList) {
    auto object = ActiveScene().CreateGameObject("a");
    std::vector<Ref<Plain>> plains;
    for (int i = 0; i < 10; ++i) {
        plains.push_back(object->AddComponent<Plain>());
    }
    auto updater = object->AddComponent<UpdateOnly>();
    EXPECT_EQ(Hooks().Count(List::PendingStart), 11u);
    EXPECT_EQ(Hooks().Count(List::Awake), 11u);

    app.RunFrame();  // lasts nothing: no fixed step yet
    app.RunFrame();
    EXPECT_EQ(Hooks().Count(List::PendingStart), 0u);
    EXPECT_EQ(Hooks().Count(List::Update), 1u);
    EXPECT_TRUE(Hooks().Contains(List::Update, *updater));
    EXPECT_EQ(Hooks().Count(List::LateUpdate), 0u);
    EXPECT_EQ(Hooks().Count(List::FixedUpdate), 0u);
    EXPECT_EQ(updater->updates, 2);

    // Once out of a list for lack of an override, re-activation does not put them back.
    object->SetActive(false);
    EXPECT_EQ(Hooks().Count(List::Update), 0u);
    object->SetActive(true);
    EXPECT_EQ(Hooks().Count(List::Update), 1u);
    EXPECT_EQ(Hooks().Count(List::LateUpdate), 0u);

    updater->SetEnabled(false);
    app.RunFrame();
    EXPECT_EQ(updater->updates, 2);
    updater->SetEnabled(true);
    app.RunFrame();
    EXPECT_EQ(updater->updates, 3);

    // Destroyed outside a frame: gone at once, and the next frame must not touch it.
    app.Scenes().Destroy(*updater);
    EXPECT_EQ(Hooks().Count(List::Update), 0u);
    EXPECT_EQ(Hooks().Count(List::Awake), 10u);
    app.RunFrame();
}

TEST_F(FrameHookListsTest, ChangesDuringTheUpdateLoopKeepOrderAndApplyToTheNextLoop) {
    auto object = ActiveScene().CreateGameObject("o");
    auto a = object->AddComponent<Recorder>(calls, "a");
    auto b = object->AddComponent<Recorder>(calls, "b");
    auto c = object->AddComponent<Recorder>(calls, "c");
    auto d = object->AddComponent<Recorder>(calls, "d");
    app.RunFrame();  // all start; no fixed step yet
    d->SetEnabled(false);
    calls.clear();

    a->onUpdate = [&] {
        b->SetEnabled(false);
        app.Scenes().Destroy(*c);  // takes effect at the end of the frame: c still updates now
        d->SetEnabled(true);       // re-listed at the end: not visited by this loop
        object->AddComponent<Recorder>(calls, "e");
    };
    app.RunFrame();
    EXPECT_EQ(calls, (Calls{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "c.Update"}));

    calls.clear();
    app.RunFrame();
    // The component made during Update starts before the fixed steps of the next frame.
    EXPECT_EQ(calls, (Calls{"e.Start", "a.FixedUpdate", "d.FixedUpdate", "e.FixedUpdate", "a.Update", "d.Update",
                            "e.Update"}));

    // Pause reaches every awake component, the disabled one too.
    calls.clear();
    app.SetPaused(true);
    EXPECT_EQ(calls, (Calls{"a.Pause", "b.Pause", "d.Pause", "e.Pause"}));
}

TEST_F(FrameHookListsTest, AComponentMadeInFixedUpdateStartsBeforeTheSameFrameUpdate) {
    class Spawner : public Behaviour {
    public:
        explicit Spawner(Calls& calls) : m_calls(calls) {}

    protected:
        void FixedUpdate() override {
            if (!m_spawned) {
                m_spawned = true;
                GetGameObject().AddComponent<Recorder>(m_calls, "late");
            }
        }

    private:
        Calls& m_calls;
        bool m_spawned = false;
    };
    ActiveScene().CreateGameObject("spawner")->AddComponent<Spawner>(calls);
    app.RunFrame();
    app.RunFrame();
    EXPECT_EQ(calls, (Calls{"late.Start", "late.Update"}));
}

TEST(FixedStepCapTest, StepsBeyondTheCapAreDroppedInsteadOfCarriedIntoLaterFrames) {
    class StepCounter : public Behaviour {
    public:
        int32_t steps = 0;

    protected:
        void FixedUpdate() override { ++steps; }
    };
    auto clock = std::make_unique<engine::SimulatedClock>(0.02);
    engine::SimulatedClock& clockRef = *clock;
    Application app(std::move(clock));
    app.Scenes().RegisterScene("Main", [](Scene&) {});
    app.Start();
    auto counter = app.Scenes().ActiveScene()->CreateGameObject("c")->AddComponent<StepCounter>();
    app.RunFrame();  // lasts nothing

    clockRef.SetFrameSeconds(0.31);  // 15.5 fixed steps due
    app.RunFrame();
    EXPECT_EQ(counter->steps, Application::MAX_FIXED_STEPS_PER_FRAME);

    clockRef.SetFrameSeconds(0.02);
    for (int frame = 1; frame <= 3; ++frame) {
        app.RunFrame();
        EXPECT_EQ(counter->steps, Application::MAX_FIXED_STEPS_PER_FRAME + frame) << "frame " << frame;
    }
}

}  // namespace
