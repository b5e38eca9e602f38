/*
 * Checks when components receive their hooks and when scenes are loaded and unloaded. Recorders
 * write their hooks to a shared list of calls, which the tests compare with an exact sequence and
 * clear between steps. A request made during a frame takes effect at its end, while one made
 * outside a frame is carried out at once, unless another load is still being performed. The scene
 * tests also listen to the manager's events, so hooks and scene notices appear in one sequence.
 * One further test covers transforms: reparenting with the world pose kept, and the order of
 * siblings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"

namespace {

using engine::Application;
using engine::Behaviour;
using engine::GameObject;
using engine::Ref;
using engine::Scene;

using Calls = std::vector<std::string>;

// Records every hook it receives as "<name>.<Hook>".
class Recorder : public Behaviour {
public:
    Recorder(Calls& calls, std::string name) : m_calls(calls), m_name(std::move(name)) {}

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) { m_calls.push_back(m_name + "." + hook); }
    Calls& m_calls;
    std::string m_name;
};

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() : calls(), app(std::make_unique<engine::SimulatedClock>(0.02)) {
        app.Scenes().RegisterScene("Main", [](Scene&) {});
        app.Start();
    }

    Scene& ActiveScene() { return *app.Scenes().ActiveScene(); }

    // Members are destroyed in reverse order, so this list outlives the application below.
    Calls calls;  // declared first: the hooks write to it until the application is gone
    Application app;
};

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrder) {
    auto object = ActiveScene().CreateGameObject("a");
    object->AddComponent<Recorder>(calls, "a");
    // Both hooks run inside AddComponent, before any frame; Start waits for the next frame.
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));

    calls.clear();
    app.RunFrame();  // first frame lasts nothing: no fixed step is due yet
    app.RunFrame();  // 0.02 s later: one fixed step
    EXPECT_EQ(calls, (Calls{"a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndDisabledOnesDoNotUpdate) {
    auto parent = ActiveScene().CreateGameObject("parent");
    // Deactivated before the child gets its component, so the component is created without being
    // woken.
    parent->SetActive(false);
    auto child = ActiveScene().CreateGameObject("child", &parent->GetTransform());
    auto recorder = child->AddComponent<Recorder>(calls, "c");
    app.RunFrame();
    EXPECT_TRUE(calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));

    calls.clear();
    // Disabled before its first frame, so Start is still owed. It runs only in the frame after the
    // component is enabled again.
    recorder->SetEnabled(false);
    app.RunFrame();
    EXPECT_EQ(calls, (Calls{"c.OnDisable"}));

    calls.clear();
    recorder->SetEnabled(true);
    app.RunFrame();
    // Start comes before the frame's fixed steps, so the first one already reaches it.
    EXPECT_EQ(calls, (Calls{"c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));

    calls.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    // Turning the parent off and on repeats only the enable pair: Awake ran at the first
    // activation and is not run again.
    EXPECT_EQ(calls, (Calls{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    class Spawner : public Behaviour {
    public:
        explicit Spawner(Calls& calls) : m_calls(calls) {}

    protected:
        void Update() override {
            if (!m_spawned) {
                // Limits the spawning to one component; otherwise each later Update would add
                // another.
                m_spawned = true;
                GetGameObject().AddComponent<Recorder>(m_calls, "late");
            }
        }

    private:
        Calls& m_calls;
        bool m_spawned = false;
    };
    auto object = ActiveScene().CreateGameObject("spawner");
    object->AddComponent<Spawner>(calls);
    app.RunFrame();
    // The new component wakes at once, but neither its Start nor its Update runs in the frame that
    // created it.
    EXPECT_EQ(calls, (Calls{"late.Awake", "late.OnEnable"}));
    calls.clear();
    app.RunFrame();
    ASSERT_FALSE(calls.empty());
    // Only the first call matters here: Start has to come before any other hook of the new frame.
    EXPECT_EQ(calls[0], "late.Start");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    class SelfDestroyer : public Behaviour {
    protected:
        // Asks for the destroy from inside the object's own Update, so the object has to survive
        // until that call has returned.
        void Update() override { GetScene().Manager().Destroy(GetGameObject()); }
    };
    auto object = ActiveScene().CreateGameObject("doomed");
    auto child = ActiveScene().CreateGameObject("child", &object->GetTransform());
    child->AddComponent<Recorder>(calls, "child");
    object->AddComponent<SelfDestroyer>();
    // A second reference to the same object: it must turn false as well, not just the one the
    // object was created with.
    Ref<GameObject> handle = object;
    calls.clear();

    app.RunFrame();
    // The child still updated in the frame of the request; its hooks ran at the end.
    EXPECT_EQ(calls, (Calls{"child.Start", "child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
    // The child went with its parent and was not left behind as a new root.
    EXPECT_EQ(ActiveScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto object = ActiveScene().CreateGameObject("a");
    auto recorder = object->AddComponent<Recorder>(calls, "a");
    calls.clear();
    app.Scenes().Destroy(*recorder);  // outside a frame: at once
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(object);
    // The lookup must stop finding the component as soon as it is destroyed, although its object
    // lives on.
    EXPECT_FALSE(object->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseAndSiblingOrder) {
    auto parent = ActiveScene().CreateGameObject("parent");
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto a = ActiveScene().CreateGameObject("a");
    auto b = ActiveScene().CreateGameObject("b", &parent->GetTransform());
    a->GetTransform().SetPosition({10.0f, 0.0f, 5.0f});
    // The true keeps the world pose. The object is at (10, 0, 5) and the parent at (10, 0, 0),
    // turned 90 degrees about y, so the local position has to become about (-5, 0, 0).
    a->GetTransform().SetParent(&parent->GetTransform(), true);
    const glm::vec3 world = a->GetTransform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.z, 5.0f, 1e-4f);
    // +90 degrees about +y turns +z toward +x: the parent's forward is +x.
    EXPECT_NEAR(parent->GetTransform().Forward().x, 1.0f, 1e-5f);
    // b was created under the parent and has index 0; a was attached later and follows it at index
    // 1.
    EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 1u);
    a->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(parent->GetTransform().GetChild(0), &a->GetTransform());
    // Moving a to the front shifts b from index 0 to 1.
    EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 1u);
}

class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() : calls(), app(std::make_unique<engine::SimulatedClock>()) {
        for (const char* name : {"Init", "Lobby", "Extra"}) {
            // The name is captured by value because the builder runs later, when the scene is
            // loaded and the loop variable is gone.
            app.Scenes().RegisterScene(name, [this, name](Scene& scene) {
                auto object = scene.CreateGameObject(std::string(name) + "Root");
                object->AddComponent<Recorder>(calls, name);
            });
        }
        // Built is recorded before the objects in the scene wake, and loaded after they have, as
        // the sequences below show.
        app.Scenes().SceneBuilt.Add([this](Scene& scene) { calls.push_back("built " + scene.Name()); });
        app.Scenes().SceneLoaded.Add(
            [this](Scene& scene, engine::LoadSceneMode) { calls.push_back("loaded " + scene.Name()); });
        app.Scenes().SceneUnloaded.Add([this](Scene& scene) { calls.push_back("unloaded " + scene.Name()); });
    }

    Calls calls;  // declared first: the hooks write to it until the application is gone
    Application app;
};

TEST_F(SceneLoadingTest, SingleLoadReplacesTheOpenScenesAndKeepsPersistentObjects) {
    app.Start();
    EXPECT_EQ(calls, (Calls{"built Init", "Init.Awake", "Init.OnEnable", "loaded Init"}));
    auto keeper = app.Scenes().ActiveScene()->CreateGameObject("keeper");
    keeper->AddComponent<Recorder>(calls, "keeper");
    // Moves the object to the persistent scene, so unloading Init does not take it along.
    app.Scenes().DontDestroyOnLoad(*keeper);

    calls.clear();
    // Requested during a frame: it takes effect at that frame's end.
    std::shared_ptr<engine::SceneOperation> operation;
    engine::Delegate<> requestLoad([&] {
        // The callback runs again if another frame passes while it is registered; the check keeps
        // it to a single request.
        if (!operation) {
            operation = app.Scenes().LoadScene("Lobby");
            // The request has only been queued at this point, since the frame is still running.
            EXPECT_FALSE(operation->IsDone());
        }
    });
    app.AddPhaseCallback(engine::FramePhase::Tick, requestLoad);
    app.RunFrame();
    app.RemovePhaseCallback(engine::FramePhase::Tick, requestLoad);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "Lobby");
    EXPECT_TRUE(keeper);
    EXPECT_EQ(&keeper->GetScene(), &app.Scenes().PersistentScene());
    // Both recorders finish their frame first. Then Init is torn down completely before Lobby is
    // built, and the keeper gets neither OnDisable nor OnDestroy. Lobby has no Start yet, because
    // that belongs to the next frame.
    const Calls expected{"Init.Start",        "keeper.Start",   "Init.Update",    "keeper.Update", "Init.LateUpdate",
                         "keeper.LateUpdate", "Init.OnDisable", "Init.OnDestroy", "unloaded Init", "built Lobby",
                         "Lobby.Awake",       "Lobby.OnEnable", "loaded Lobby"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneLoadingTest, AdditiveLoadKeepsTheActiveSceneAndUnloadsByName) {
    app.Start();
    // No frame is running, so the load is complete when the call returns and can be checked on the
    // next line.
    app.Scenes().LoadScene("Extra", engine::LoadSceneMode::Additive);
    EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "Init");
    EXPECT_EQ(app.Scenes().LoadedScenes().size(), 2u);
    app.Scenes().UnloadScene("Init");
    // The active scene was the one unloaded, so the scene that remains open takes its place.
    EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "Extra");
    EXPECT_EQ(app.Scenes().GetSceneByName("Init"), nullptr);
}

}  // namespace

namespace {

// A scene whose object loads the next scene from Awake, outside a frame: the second load
// waits until the first scene is fully loaded instead of unloading it under its builder.
TEST(SceneRequestTest, ALoadRequestedWhileAnotherIsPerformedWaitsForIt) {
    class LoadsOnAwake : public engine::Behaviour {
    protected:
        // Runs while the builder of the first scene is still adding this component, so the request
        // arrives in the middle of a load.
        void Awake() override { GetScene().Manager().LoadScene("Second"); }
    };
    Calls calls;
    Application app(std::make_unique<engine::SimulatedClock>());
    app.Scenes().RegisterScene("First",
                               [](Scene& scene) { scene.CreateGameObject("loader")->AddComponent<LoadsOnAwake>(); });
    app.Scenes().RegisterScene("Second", [](Scene&) {});
    app.Scenes().SceneLoaded.Add(
        [&](Scene& scene, engine::LoadSceneMode) { calls.push_back("loaded " + scene.Name()); });
    app.Scenes().SceneUnloaded.Add([&](Scene& scene) { calls.push_back("unloaded " + scene.Name()); });
    app.Start();
    // First is announced as loaded before it is unloaded, and both loads are finished by the time
    // Start returns, without a frame being run.
    EXPECT_EQ(calls, (Calls{"loaded First", "unloaded First", "loaded Second"}));
    EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "Second");
}

}  // namespace
