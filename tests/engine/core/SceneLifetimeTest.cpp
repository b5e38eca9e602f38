/*
 * Exercises the moments when a component hook, a scene builder or a coroutine changes the scene
 * that is calling it: by destroying objects, loading scenes, creating objects or changing parents.
 * The tests put lambdas into a Hooks component, trigger one event and compare the recorded strings
 * with the expected order. Requests made inside a hook are expected to wait until the hook has
 * returned, and requests that would attach something to a dying object or scene are expected to be
 * refused with a logged error. A Ref turning false is how a test sees that its object is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneOperation.h"
#include "engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::LogLevel;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using engine::Task;

using Calls = std::vector<std::string>;

// Runs whatever a test hands it from its hooks; each hook is optional.
class Hooks : public engine::Behaviour {
public:
    // Each callback receives its own component, so a lambda can reach its object and scene through
    // self. They are assigned after AddComponent has returned, so a test that needs awake creates
    // the object under an inactive parent and activates that later.
    std::function<void(Hooks&)> awake;
    std::function<void(Hooks&)> update;
    std::function<void(Hooks&)> onDisable;
    std::function<void(Hooks&)> onDestroy;
    std::function<void(Hooks&)> onQuit;
    std::function<void(Hooks&)> onPause;

protected:
    void Awake() override { Run(awake); }
    void Update() override { Run(update); }
    void OnDisable() override { Run(onDisable); }
    void OnDestroy() override { Run(onDestroy); }
    void OnApplicationQuit() override { Run(onQuit); }
    void OnApplicationPause(bool) override { Run(onPause); }

private:
    void Run(const std::function<void(Hooks&)>& hook) {
        // Calling an empty std::function throws, so a hook that the test left unset is skipped.
        if (hook) {
            hook(*this);
        }
    }
};

class SceneLifetimeTest : public ::testing::Test {
protected:
    SceneManager& Scenes() { return world.App().Scenes(); }

    // An object with a Hooks component named after it.
    Ref<Hooks> Make(const std::string& name, engine::Transform* parent = nullptr) {
        // Needs a scene that is not unloading and a parent that is not being destroyed: otherwise
        // CreateGameObject gives an empty Ref, and there is nothing to add the component to.
        return world.ActiveScene().CreateGameObject(name, parent)->AddComponent<Hooks>();
    }

    Calls calls;  // declared first: hooks write to it until the world is gone
    engine::testing::World world;
};

TEST_F(SceneLifetimeTest, ADestroyAskedFromOnDestroyOutsideAFrameWaitsForTheHookToReturn) {
    auto other = Make("other");
    other->onDestroy = [this](Hooks&) { calls.push_back("other.OnDestroy"); };
    auto first = Make("first");
    first->onDestroy = [this, other](Hooks& self) {
        calls.push_back("first.OnDestroy begins");
        // No frame is running, so the outer Destroy below works at once, yet this nested one has
        // to be queued until the hook is over.
        self.GetScene().Manager().Destroy(other->GetGameObject());
        // Still whole: the object whose hook is running is not freed under it.
        calls.push_back(self.GetGameObject().Name() + ".OnDestroy ends");
    };

    Scenes().Destroy(first->GetGameObject());

    // Had the nested destroy run on the spot, other.OnDestroy would stand between the two entries
    // of first.
    EXPECT_EQ(calls, (Calls{"first.OnDestroy begins", "first.OnDestroy ends", "other.OnDestroy"}));
    EXPECT_FALSE(other);
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

TEST_F(SceneLifetimeTest, ADestroyAskedFromOnDisableOutsideAFrameWaitsForTheHookToReturn) {
    auto hooks = Make("switched");
    hooks->onDisable = [this](Hooks& self) {
        // Once the component counts as destroyed, a further call of this hook asks for nothing and
        // records nothing, which keeps the expected list at one OnDisable entry.
        if (!self.IsDestroyed()) {
            self.GetScene().Manager().Destroy(self.GetGameObject());
            calls.push_back(self.GetGameObject().Name() + ".OnDisable ends");
        }
    };
    hooks->onDestroy = [this](Hooks& self) { calls.push_back(self.GetGameObject().Name() + ".OnDestroy"); };

    // The destroy waits for the hook but not for a frame: when SetEnabled returns, the object is
    // already gone and the Ref is empty.
    hooks->SetEnabled(false);

    EXPECT_EQ(calls, (Calls{"switched.OnDisable ends", "switched.OnDestroy"}));
    EXPECT_FALSE(hooks);
}

TEST_F(SceneLifetimeTest, ALoadAskedFromOnDestroyOutsideAFrameRunsAfterTheHook) {
    Scenes().RegisterScene("Next", [this](Scene&) { calls.push_back("Next built"); });
    auto doomed = Make("doomed");
    // Lives outside the hook, because the object that asks for the load is gone before the result
    // can be checked.
    std::shared_ptr<engine::SceneOperation> operation;
    doomed->onDestroy = [this, &operation](Hooks& self) {
        operation = self.GetScene().Manager().LoadScene("Next");
        // Still pending here: loading now would unload the scene whose object is in the middle of
        // its OnDestroy.
        EXPECT_FALSE(operation->IsDone());
        calls.push_back(self.GetGameObject().Name() + ".OnDestroy ends");
    };

    Scenes().Destroy(doomed->GetGameObject());

    EXPECT_EQ(calls, (Calls{"doomed.OnDestroy ends", "Next built"}));
    ASSERT_TRUE(operation);
    // The load has finished by the time Destroy returns, without a frame being stepped.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(world.ActiveScene().Name(), "Next");
}

// Destroying objects from an application hook: the loop over the components finishes over the
// list as it stood, every awake component hears the hook, and the destroys follow.
TEST_F(SceneLifetimeTest, DestroysAskedFromApplicationHooksWaitForTheLoop) {
    struct Case {
        const char* name;
        // Picks the callback under test, so that one loop body serves both events. It has to
        // return a reference, and the lambdas below spell out that return type: a deduced one
        // would be a copy, and the assignment would never reach the component.
        std::function<std::function<void(Hooks&)>&(Hooks&)> hook;
        std::function<void(engine::Application&)> raise;
    };
    const std::vector<Case> cases = {
        {"quit", [](Hooks& hooks) -> std::function<void(Hooks&)>& { return hooks.onQuit; },
         [](engine::Application& app) { app.Run(0); }},
        {"pause", [](Hooks& hooks) -> std::function<void(Hooks&)>& { return hooks.onPause; },
         [](engine::Application& app) { app.SetPaused(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls heard;
        // Each case gets a fresh world, since the first one quits its application. The call list
        // is declared before it, so callbacks that run while the world is torn down still have
        // somewhere to write.
        engine::testing::World local;
        std::vector<Ref<Hooks>> all;
        for (const char* name : {"a", "b", "c"}) {
            all.push_back(local.ActiveScene().CreateGameObject(name)->AddComponent<Hooks>());
        }
        for (auto& hooks : all) {
            c.hook(*hooks) = [&heard, &all](Hooks& self) {
                heard.push_back(self.GetGameObject().Name() + " heard");
                // Each listener asks for all three objects, its own included, so up to nine
                // requests must end in three destroys.
                for (auto& each : all) {
                    if (each) {
                        self.GetScene().Manager().Destroy(each->GetGameObject());
                    }
                }
            };
            hooks->onDestroy = [&heard](Hooks& self) { heard.push_back(self.GetGameObject().Name() + " destroyed"); };
        }

        c.raise(local.App());

        // If the first request took effect at once, b and c would be destroyed before they heard
        // the event.
        EXPECT_EQ(heard, (Calls{"a heard", "b heard", "c heard", "a destroyed", "b destroyed", "c destroyed"}));
        EXPECT_EQ(local.ActiveScene().RootCount(), 0u);
    }
}

TEST_F(SceneLifetimeTest, AnUnloadingSceneRefusesNewObjects) {
    Scenes().RegisterScene("Next", [](Scene&) {});
    auto leaving = Make("leaving");
    Ref<GameObject> madeAtRoot;
    Ref<GameObject> madeAsChild;
    // Runs while the single load below is unloading TestScene, so both creations come too late.
    leaving->onDestroy = [&](Hooks& self) {
        madeAtRoot = self.GetScene().CreateGameObject("late root");
        madeAsChild = self.GetScene().CreateGameObject("late child", &self.GetTransform());
    };

    Scenes().LoadScene("Next");

    EXPECT_FALSE(madeAtRoot);
    EXPECT_FALSE(madeAsChild);
    // The parent of 'late child' is dying as well, but the message names the unloading scene: that
    // reason is reported first. A dying parent in a scene that stays gives another message, tested
    // further down.
    EXPECT_EQ(world.Logs().Lines(LogLevel::Error),
              (Calls{"Object 'late root' was not created: scene 'TestScene' is unloading",
                     "Object 'late child' was not created: scene 'TestScene' is unloading"}));
    EXPECT_EQ(world.ActiveScene().Name(), "Next");
    // The refused objects did not end up in the new scene either.
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

// Loads, awaits the load, then writes to itself: which would touch freed memory if it ever
// resumed after the load unloaded its scene.
class Loader : public engine::Behaviour {
public:
    enum class Await : int32_t { Operation = 0, CompletionWithToken = 1 };

    // The scene name is taken by value so that the coroutine keeps its own copy: it suspends at
    // once, and a reference to the caller's temporary would dangle by the time the load is asked
    // for.
    Task<> LoadNextFrame(std::string scene, LoadSceneMode mode, Await how = Await::Operation) {
        co_await engine::NextFrame();
        auto operation = GetScene().Manager().LoadScene(scene, mode);
        // Two ways of waiting that must behave alike: on the operation itself, or on its
        // completion with a token tied to this component.
        if (how == Await::Operation) {
            co_await *operation;
        } else {
            co_await operation->Completion(GetCancellationToken());
        }
        // Reached only if this component outlived the load, since the lines from here on use its
        // members.
        m_resumedAfterLoad = true;
        m_activeAfterLoad = GetScene().Manager().ActiveScene()->Name();
    }

    bool m_resumedAfterLoad = false;
    std::string m_activeAfterLoad;
};

TEST_F(SceneLifetimeTest, AwaitingALoadThatUnloadsTheAwaiterEndsTheCoroutineQuietly) {
    Scenes().RegisterScene("Next", [](Scene&) {});
    for (Loader::Await how : {Loader::Await::Operation, Loader::Await::CompletionWithToken}) {
        SCOPED_TRACE(static_cast<int32_t>(how));
        // The previous round left Next active, so each round first goes back to TestScene.
        // Otherwise the loader would be created in the scene it is about to load.
        Scenes().LoadScene("TestScene");
        auto loader = world.CreateGameObject("loader")->AddComponent<Loader>();
        Task<> task = loader->LoadNextFrame("Next", LoadSceneMode::Single, how);

        // Two frames cover both the resumption after NextFrame and the load that follows it.
        world.StepFrames(2);

        EXPECT_FALSE(loader);
        // The task belongs to the test and not to the loader, so its state can still be read. It
        // ends as canceled, and the check after the loop shows that this is not reported as an
        // error.
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_EQ(world.ActiveScene().Name(), "Next");
    }
    EXPECT_TRUE(world.Logs().Lines(LogLevel::Error).empty());
}

TEST_F(SceneLifetimeTest, AwaitingAnAdditiveLoadResumesAfterIt) {
    Scenes().RegisterScene("Extra", [](Scene&) {});
    auto loader = world.CreateGameObject("loader")->AddComponent<Loader>();
    // An additive load leaves TestScene in place, so the loader survives and runs the lines after
    // its await.
    Task<> task = loader->LoadNextFrame("Extra", LoadSceneMode::Additive);
    bool completed = false;

    world.StepFrames(2);
    auto late = Scenes().LoadScene("Extra", LoadSceneMode::Additive);
    // This load was asked for outside a frame and is already over, so the callback has to run
    // although it was added late; no frame is stepped before the check.
    late->OnCompleted([&] { completed = true; });

    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->m_resumedAfterLoad);
    EXPECT_EQ(loader->m_activeAfterLoad, "TestScene");
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(completed);
}

TEST_F(SceneLifetimeTest, ABuilderThatRegistersScenesKeepsRunning) {
    int built = 0;
    SceneManager* scenes = &Scenes();
    // Small and trivially copyable, so the callable sits inside the build list's entry.
    Scenes().RegisterScene("Growing", [scenes, &built](Scene&) {
        // Thirty-two more entries make the build list grow while one of its own builders is
        // running. If the builder ran from inside its entry, moving the entries would free the
        // captures that the increment below still reads.
        for (int i = 0; i < 32; ++i) {
            scenes->RegisterScene("Grown" + std::to_string(i), [](Scene&) {});
        }
        ++built;
    });

    Scenes().LoadScene("Growing");

    EXPECT_EQ(built, 1);
    // The 32 Grown scenes, Growing itself and the one scene the world starts with.
    EXPECT_EQ(Scenes().SceneCountInBuildSettings(), 34);
}

TEST_F(SceneLifetimeTest, ParentingUnderADyingObjectIsRefused) {
    auto child = world.CreateGameObject("child");

    // Asked in a frame: the destroy is pending until the frame ends.
    auto pending = Make("pending");
    pending->update = [&](Hooks& self) {
        self.GetScene().Manager().Destroy(self.GetGameObject());
        // The object still exists at this point but is already marked. If the child were accepted,
        // it would be destroyed along with its new parent at the end of the frame.
        child->GetTransform().SetParent(&self.GetTransform());
    };
    world.StepFrames(1);
    EXPECT_FALSE(pending);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->GetTransform().Parent(), nullptr);

    // From the dying object's own OnDestroy, and a child made under it there.
    auto dying = Make("dying");
    Ref<GameObject> madeUnder;
    dying->onDestroy = [&](Hooks& self) {
        child->GetTransform().SetParent(&self.GetTransform());
        madeUnder = self.GetScene().CreateGameObject("made under", &self.GetTransform());
    };
    // Outside a frame the destroy runs at once, so OnDestroy and both refusals happen inside this
    // call.
    Scenes().Destroy(dying->GetGameObject());
    ASSERT_TRUE(child);
    EXPECT_EQ(child->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(madeUnder);

    EXPECT_EQ(world.Logs().Lines(LogLevel::Error),
              (Calls{"'child' was not parented under 'pending': it is being destroyed",
                     "'child' was not parented under 'dying': it is being destroyed",
                     "Object 'made under' was not created: its parent 'dying' is being destroyed"}));
}

TEST_F(SceneLifetimeTest, AChildMovedAwayWhileWakingDoesNotSkipItsSibling) {
    auto parent = world.CreateGameObject("parent");
    // Keeps both children asleep until their awake callbacks are in place.
    parent->SetActive(false);
    auto leaver = Make("leaver", &parent->GetTransform());
    auto stayer = Make("stayer", &parent->GetTransform());
    leaver->awake = [&](Hooks& self) {
        calls.push_back("leaver.Awake");
        // Takes the leaver out of the child list that is being walked. A walk by index over the
        // live list would then find the stayer in slot 0, go on to slot 1 and end without waking
        // it.
        self.GetTransform().SetParent(nullptr);
    };
    stayer->awake = [&](Hooks&) { calls.push_back("stayer.Awake"); };

    parent->SetActive(true);

    EXPECT_EQ(calls, (Calls{"leaver.Awake", "stayer.Awake"}));
    EXPECT_TRUE(stayer->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(leaver->GetTransform().Parent(), nullptr);
}

TEST_F(SceneLifetimeTest, ASingleLoadIsActiveWhileItIsBuiltAndSetUp) {
    // Read again on every call, so each entry shows which scene was active at that very moment.
    auto activeName = [this] { return Scenes().ActiveScene() ? Scenes().ActiveScene()->Name() : "none"; };
    auto build = [&](Scene& scene) { calls.push_back(scene.Name() + " built, active " + activeName()); };
    Scenes().RegisterScene("Next", build);
    Scenes().RegisterScene("Extra", build);
    Scenes().SceneBuilt.Add([&](Scene& scene) { calls.push_back(scene.Name() + " set up, active " + activeName()); });

    Scenes().LoadScene("Next");
    Scenes().LoadScene("Extra", LoadSceneMode::Additive);

    // A single load makes its scene active before the builder runs, so builder code that asks for
    // the active scene gets the new one. The additive load never changes it.
    EXPECT_EQ(calls, (Calls{"Next built, active Next", "Next set up, active Next", "Extra built, active Next",
                            "Extra set up, active Next"}));
    EXPECT_EQ(activeName(), "Next");
}

}  // namespace
