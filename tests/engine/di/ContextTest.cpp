/*
 * Runs dependency injection containers inside a real Application driven by a simulated clock and
 * checks the exact order of what happens. The fixture binds one shared Journal in the project
 * container; services, components and installers' products append strings to it, and the tests
 * compare the whole list after a start, a frame, a scene change or a teardown. Installers,
 * templates and scenes are registered before app.Start(), since that call builds the containers
 * and loads the first scene. Tests that look at one step clear the journal just before it, so an
 * extra or repeated hook fails the comparison as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::Application;
using engine::Behaviour;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::di::Container;
using engine::di::ContextRegistry;
using engine::di::Dependencies;
using engine::di::Injectable;
using engine::di::Optional;
using engine::di::SceneContext;

using Calls = std::vector<std::string>;

struct Journal {
    Calls calls;
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

class FunctionInstaller : public engine::di::Installer {
public:
    // Takes the function over by move and keeps it as long as the installer lives. What the
    // function captures by reference, or through `this`, must therefore outlive the installer.
    explicit FunctionInstaller(std::function<void(Container&)> install) : m_install(std::move(install)) {}
    void InstallBindings(Container& container) override { m_install(container); }

private:
    std::function<void(Container&)> m_install;
};

std::shared_ptr<engine::di::Installer> Installs(std::function<void(Container&)> install) {
    return std::make_shared<FunctionInstaller>(std::move(install));
}

// Records its four lifecycle hooks as "<name>.<Hook>".
class Service : public engine::di::IInitializable,
                public engine::di::ITickable,
                public engine::di::ILateTickable,
                public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IInitializable, ITickable, ILateTickable, IDisposable>;
    using Inject = Dependencies<Journal>;
    // The journal comes from the container because Inject lists it; the name comes from the
    // binding's WithArguments, which is how one class can be bound several times in a test and
    // still be told apart.
    Service(std::shared_ptr<Journal> journal, std::string name)
        : m_journal(std::move(journal)), m_name(std::move(name)) {}

    void Initialize() override { m_journal->Record(m_name + ".Initialize"); }
    void Tick() override { m_journal->Record(m_name + ".Tick"); }
    void LateTick() override { m_journal->Record(m_name + ".LateTick"); }
    void Dispose() override { m_journal->Record(m_name + ".Dispose"); }

private:
    std::shared_ptr<Journal> m_journal;
    std::string m_name;
};

// An ordinary component that takes its journal through AddComponent, not by injection. Its lines
// mark where the engine's own hooks fall among the container's.
class Recorder : public Behaviour {
public:
    Recorder(std::shared_ptr<Journal> journal, std::string name)
        : m_journal(std::move(journal)), m_name(std::move(name)) {}

protected:
    void Awake() override { m_journal->Record(m_name + ".Awake"); }
    void Update() override { m_journal->Record(m_name + ".Update"); }
    void LateUpdate() override { m_journal->Record(m_name + ".LateUpdate"); }

private:
    std::shared_ptr<Journal> m_journal;
    std::string m_name;
};

class ContextTest : public ::testing::Test {
protected:
    // The initialisers follow the order the members are declared in: the registry needs an
    // application that already exists.
    ContextTest()
        : journal(std::make_shared<Journal>()),
          app(std::make_unique<engine::SimulatedClock>()),
          contexts(std::make_unique<ContextRegistry>(app)) {
        // Binds the fixture's own journal, so injected objects and the test read and write the
        // same list. Scene services find it too, though no scene installer binds it, because a
        // scene container falls back on the project's bindings.
        contexts->AddProjectInstaller(Installs([this](Container& c) { c.Bind<Journal>().FromInstance(journal); }));
    }

    // A scene whose SceneContext runs `install`; `build` adds the scene's other objects.
    void AddScene(const std::string& name, std::function<void(Container&)> install,
                  std::function<void(Scene&)> build = {}) {
        // Both functions are captured by copy: the scene is built when it is loaded, long after
        // AddScene and its arguments are gone.
        app.Scenes().RegisterScene(name, [install, build](Scene& scene) {
            // The context object is created first, so it is root 0 and the objects made by `build`
            // start at root 1. Tests that pick roots by index rely on this.
            scene.CreateGameObject("SceneContext")->AddComponent<SceneContext>()->AddInstaller(Installs(install));
            // `build` is empty by default, and calling an empty std::function throws.
            if (build) {
                build(scene);
            }
        });
    }

    // Needs a started application, as it dereferences the active scene without a check.
    Scene& ActiveScene() { return *app.Scenes().ActiveScene(); }
    // Null when the active scene has no living context, as after the context object was destroyed.
    std::shared_ptr<Container> SceneContainer() { return contexts->SceneContainer(ActiveScene()); }
    Calls& calls() { return journal->calls; }
    std::vector<Ref<GameObject>> roots() { return app.Scenes().PersistentScene().GetRootGameObjects(); }

    std::shared_ptr<Journal> journal;  // first: hooks write to it until the application is gone
    Application app;
    // Declared after the application it is built on, so it is destroyed before it. It is held by
    // pointer to let a test end the registry early with reset() and still read the journal
    // afterwards.
    std::unique_ptr<ContextRegistry> contexts;
};

// Two services in each container show both orders at once: project before scene, and binding order
// within a container. The plain component shows where these calls fall among the engine's hooks.
TEST_F(ContextTest, InitializeRunsInBindingOrderProjectFirstThenTicksEveryFrame) {
    contexts->AddProjectInstaller(Installs([](Container& c) {
        c.BindInterfacesTo<Service>().WithArguments(std::string("p1")).AsSingle();
        c.BindInterfacesTo<Service>().WithArguments(std::string("p2")).AsSingle();
    }));
    AddScene(
        "Main",
        [](Container& c) {
            c.BindInterfacesTo<Service>().WithArguments(std::string("s1")).AsSingle();
            c.BindInterfacesTo<Service>().WithArguments(std::string("s2")).AsSingle();
        },
        [this](Scene& scene) { scene.CreateGameObject("hero")->AddComponent<Recorder>(journal, "hero"); });

    app.Start();
    // Containers initialise before the scene's objects wake, so an Awake may count on initialised
    // services.
    EXPECT_EQ(calls(), (Calls{"p1.Initialize", "p2.Initialize", "s1.Initialize", "s2.Initialize", "hero.Awake"}));

    calls().clear();
    app.RunFrame();
    // Ticks follow the components' Update, and late ticks follow LateUpdate. Each stage goes
    // through the project's services before the scene's.
    EXPECT_EQ(calls(), (Calls{"hero.Update", "p1.Tick", "p2.Tick", "s1.Tick", "s2.Tick", "hero.LateUpdate",
                              "p1.LateTick", "p2.LateTick", "s1.LateTick", "s2.LateTick"}));
}

// Follows both containers through a scene change and then through the registry's end.
TEST_F(ContextTest, SceneChangeDisposesTheSceneContainerWhileTheProjectOneSurvives) {
    // Bound to its own type as well as its interfaces, because the test resolves Service directly.
    // The scene services below are bound by interface alone, which leaves the type Service to the
    // project.
    contexts->AddProjectInstaller(Installs(
        [](Container& c) { c.BindInterfacesAndSelfTo<Service>().WithArguments(std::string("project")).AsSingle(); }));
    AddScene("First", [](Container& c) {
        c.BindInterfacesTo<Service>().WithArguments(std::string("s1")).AsSingle();
        c.BindInterfacesTo<Service>().WithArguments(std::string("s2")).AsSingle();
    });
    AddScene("Second",
             [](Container& c) { c.BindInterfacesTo<Service>().WithArguments(std::string("second")).AsSingle(); });
    app.Start();
    const std::shared_ptr<Container> project = contexts->ProjectContainer();
    const std::shared_ptr<Service> shared = project->Resolve<Service>();
    // Holding the pointer keeps the old container object alive past the scene change, so that its
    // state can be examined then.
    const std::shared_ptr<Container> first = SceneContainer();
    ASSERT_NE(first, nullptr);

    calls().clear();
    app.Scenes().LoadScene("Second");
    // Disposal runs against binding order, s2 before s1, and is over before the next scene's
    // services initialise. The project's service takes no part.
    EXPECT_EQ(calls(), (Calls{"s2.Dispose", "s1.Dispose", "second.Initialize"}));
    // A disposed container gives up its bindings even while someone still holds it.
    EXPECT_FALSE(first->HasBinding<engine::di::ITickable>());
    EXPECT_EQ(contexts->ProjectContainer(), project);
    // The scene bound its Service by interface only, so this lookup goes up to the project
    // container and must return the very same instance.
    EXPECT_EQ(SceneContainer()->Resolve<Service>(), shared);
    // The project context's object is the sole root of the persistent scene: the scene change made
    // no second one.
    const auto persistentRoots = app.Scenes().PersistentScene().GetRootGameObjects();
    ASSERT_EQ(persistentRoots.size(), 1u);
    EXPECT_TRUE(persistentRoots[0]->GetComponent<engine::di::ProjectContext>());

    calls().clear();
    app.RunFrame();
    EXPECT_EQ(calls(), (Calls{"project.Tick", "second.Tick", "project.LateTick", "second.LateTick"}));

    calls().clear();
    contexts.reset();
    // The scene container goes before its parent, so scene services can still use project services
    // in their Dispose.
    EXPECT_EQ(calls(), (Calls{"second.Dispose", "project.Dispose"}));
}

// No installer binds this type, so an Optional of it arrives empty instead of failing the
// injection.
class IMissing {
public:
    virtual ~IMissing() = default;
};

// Base of a three-level chain in which each level names itself to Injectable together with its
// parent. The constructor takes what the test supplies, and Construct takes what the container
// supplies.
class Unit : public Injectable<Unit, Behaviour> {
public:
    Unit(std::shared_ptr<Journal> journal, std::string name) : m_journal(std::move(journal)), m_name(std::move(name)) {}
    // Writes its line after storing the service, so a derived Construct can tell from m_service
    // whether this one has run.
    void Construct(std::shared_ptr<Service> service) {
        m_service = std::move(service);
        Record("Unit.Construct");
    }

protected:
    void Record(const std::string& what) { m_journal->Record(m_name + " " + what); }
    std::shared_ptr<Service> m_service;

private:
    std::shared_ptr<Journal> m_journal;
    std::string m_name;
};

// Its Awake checks that both classes' Construct ran, the base's first.
class Archer : public Injectable<Archer, Unit> {
public:
    using Injectable::Injectable;
    // Puts the outcome in the text: with the base done first and no binding for IMissing, an
    // object named "archer" records "archer Archer.Construct after Unit, no IMissing". The wrong
    // order would read "before Unit".
    void Construct(Optional<IMissing> missing) {
        m_constructed = true;
        Record(std::string("Archer.Construct") + (m_service ? " after Unit" : " before Unit") +
               (missing ? "" : ", no IMissing"));
    }

protected:
    // Both conditions are needed: m_service proves the base's Construct ran and m_constructed
    // proves this class's did.
    void Awake() override { Record(m_service && m_constructed ? "Awake, injected" : "Awake, not injected"); }

private:
    bool m_constructed = false;
};

// Declares no Construct of its own: the chain above still runs once.
class Sniper : public Injectable<Sniper, Archer> {
public:
    using Injectable::Injectable;
};

// Covers injection over a class chain, for an object that wakes at once and for one that is
// inactive while the scene starts.
TEST_F(ContextTest, ComponentsAreConstructedBaseFirstBeforeAwakeInactiveOnesToo) {
    AddScene(
        "Main", [](Container& c) { c.BindInterfacesAndSelfTo<Service>().WithArguments(std::string("s")).AsSingle(); },
        [this](Scene& scene) {
            scene.CreateGameObject("archer")->AddComponent<Archer>(journal, "archer");
            auto sniper = scene.CreateGameObject("sniper");
            // Switched off before the component is added, so its Awake is put off until the object
            // is activated.
            sniper->SetActive(false);
            sniper->AddComponent<Sniper>(journal, "sniper");
        });

    app.Start();
    // The whole scene is injected before the service's Initialize, so a Construct may store a
    // service but can't expect it to be initialised yet. The sniper gets the same two lines as the
    // archer, with no third for its own class, and no Awake.
    EXPECT_EQ(calls(), (Calls{"archer Unit.Construct", "archer Archer.Construct after Unit, no IMissing",
                              "sniper Unit.Construct", "sniper Archer.Construct after Unit, no IMissing",
                              "s.Initialize", "archer Awake, injected"}));

    calls().clear();
    // Root 2 is the sniper: 0 is the scene context and 1 the archer.
    ActiveScene().GetRootGameObjects()[2]->SetActive(true);
    // Activation brings just the delayed Awake; the injection done at start isn't repeated.
    EXPECT_EQ(calls(), (Calls{"sniper Awake, injected"}));
}

class IRadar {
public:
    virtual ~IRadar() = default;
};

// The interface knows nothing of components, so a binding or a Ref to IRadar has to reach the
// component through a base that isn't a Behaviour.
class Radar : public Behaviour, public IRadar {};

// Splits its inputs: journal and wave count arrive through the constructor from the binding's
// arguments, the radar through Construct from the container.
class Spawner : public Injectable<Spawner, Behaviour> {
public:
    Spawner(std::shared_ptr<Journal> journal, int waves) : m_journal(std::move(journal)), m_waves(waves) {}
    void Construct(Ref<IRadar> radar) {
        m_radar = std::move(radar);
        m_journal->Record("Spawner.Construct");
    }
    int Waves() const { return m_waves; }

protected:
    // Tells from the radar whether Construct came first.
    void Awake() override { m_journal->Record(m_radar ? "Spawner.Awake, injected" : "Spawner.Awake, not injected"); }

private:
    std::shared_ptr<Journal> m_journal;
    Ref<IRadar> m_radar;
    int m_waves;
};

// Sets an existing component found in the scene against one the container creates itself.
TEST_F(ContextTest, ComponentsComeFromTheHierarchyInactiveOnesTooOrFromNewObjectsInjectedBeforeAwake) {
    engine::testing::LogCapture log;
    AddScene(
        "Main",
        [this](Container& c) {
            // By default the search includes inactive objects, which this binding needs: the only
            // Radar sits under a hidden parent.
            c.Bind<IRadar>().To<Radar>().FromComponentInHierarchy().AsSingle();
            // With `false` the search passes over inactive objects, so in this scene it finds
            // nothing.
            c.Bind<Radar>().FromComponentInHierarchy(false);
            // The arguments go to Spawner's constructor. AsSingle makes later requests return the
            // component made by the first.
            c.Bind<Spawner>().FromNewComponentOnNewGameObject(journal, 3).AsSingle();
        },
        [](Scene& scene) {
            auto hidden = scene.CreateGameObject("Hidden");
            hidden->SetActive(false);
            // Dish itself isn't switched off; it is inactive through its parent alone. This makes
            // the search depend on the state of the hierarchy, not on the object's own flag.
            scene.CreateGameObject("Dish", &hidden->GetTransform())->AddComponent<Radar>();
        });
    app.Start();
    const std::shared_ptr<Container> container = SceneContainer();

    const Ref<IRadar> radar = container->ResolveComponent<IRadar>();
    ASSERT_TRUE(radar);
    // The cast matters because Radar has two bases: its IRadar part may lie at another address
    // than the Radar itself, so the pointers must be compared as the same type.
    EXPECT_EQ(radar.Get(), static_cast<IRadar*>(ActiveScene().FindComponent<Radar>(true).Get()));
    EXPECT_FALSE(container->ResolveComponent<Radar>());
    // The one error belongs to the Radar lookup above that found nothing; the successful IRadar
    // lookup logs none.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);

    // Made on request in a running scene: injection still comes before Awake.
    const Ref<Spawner> spawner = container->ResolveComponent<Spawner>();
    ASSERT_TRUE(spawner);
    EXPECT_EQ(calls(), (Calls{"Spawner.Construct", "Spawner.Awake, injected"}));
    EXPECT_EQ(spawner->Waves(), 3);
    // The new object is named after the component's type, placed in the container's scene and left
    // active.
    EXPECT_EQ(spawner->GetGameObject().Name(), "Spawner");
    EXPECT_EQ(&spawner->GetScene(), &ActiveScene());
    EXPECT_TRUE(spawner->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(container->ResolveComponent<Spawner>(), spawner);
}

// An instantiated hierarchy is injected as a whole before any part of it wakes, so an Awake may
// use other injected components of the same template.
TEST_F(ContextTest, TemplatesInstantiatedThroughTheContainerAreInjectedBeforeTheyWake) {
    app.Templates().Register("Squad", [this](GameObject& root) {
        root.AddComponent<Archer>(journal, "leader");
        root.GetScene().CreateGameObject("Member", &root.GetTransform())->AddComponent<Sniper>(journal, "member");
    });
    AddScene("Main",
             [](Container& c) { c.BindInterfacesAndSelfTo<Service>().WithArguments(std::string("s")).AsSingle(); });
    app.Start();
    // Drops the service's Initialize from the start, leaving just what the instantiation causes.
    calls().clear();

    const Ref<GameObject> squad = SceneContainer()->InstantiateTemplate("Squad");
    ASSERT_TRUE(squad);
    // The four Construct lines come before the first Awake, and the parent's come before the
    // child's in both stages.
    EXPECT_EQ(calls(), (Calls{"leader Unit.Construct", "leader Archer.Construct after Unit, no IMissing",
                              "member Unit.Construct", "member Archer.Construct after Unit, no IMissing",
                              "leader Awake, injected", "member Awake, injected"}));
    EXPECT_EQ(&squad->GetScene(), &ActiveScene());
    EXPECT_TRUE(squad->ActiveInHierarchy());
}

struct Greeting {
    std::string text;
};

// Takes its journal from the template's builder, so it works without injection. The container
// knows it only through the IInitializable it lists in Interfaces.
class PopupHost : public Behaviour, public engine::di::IInitializable {
public:
    using Interfaces = std::tuple<IInitializable>;
    explicit PopupHost(std::shared_ptr<Journal> journal) : m_journal(std::move(journal)) {}
    void Initialize() override { m_journal->Record("PopupHost.Initialize"); }

private:
    std::shared_ptr<Journal> m_journal;
};

class Messenger : public Injectable<Messenger, Behaviour> {
public:
    void Construct(std::shared_ptr<Journal> journal) { journal->Record("Messenger.Construct"); }
};

// On the project template: its Construct makes the lazy Messenger, a new object under the root.
class Herald : public Injectable<Herald, Behaviour> {
public:
    // Asking for a Messenger as a parameter is what makes the container create one, in the middle
    // of injecting this component.
    void Construct(std::shared_ptr<Journal> journal, Ref<Messenger> messenger) {
        journal->Record(messenger ? "Herald.Construct" : "Herald.Construct, no Messenger");
    }
};

// An installer that is itself a component, so a template can carry it and set its values.
class GameInstaller : public engine::di::MonoInstaller {
public:
    void InstallBindings(Container& c) override {
        // Reads m_greeting when the bindings are installed, so the template's builder has to set
        // it before that.
        c.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{m_greeting}));
        c.BindInterfacesTo<PopupHost>().FromComponentInHierarchy().AsSingle();
        c.Bind<Messenger>().FromNewComponentOnNewGameObject().AsSingle();
    }

    std::string m_greeting;
};

// Checks a project context made from a registered template: its installer, its components'
// injection, the engine services it offers and its life across scenes.
TEST_F(ContextTest, ProjectContainerIsBuiltFromItsTemplateAndBindsTheEngineServices) {
    // Registering under this name before the start is what makes the project root come from the
    // builder.
    app.Templates().Register(engine::di::ProjectContext::TEMPLATE_NAME, [this](GameObject& root) {
        root.AddComponent<GameInstaller>()->m_greeting = "hello";
        root.AddComponent<Herald>();
        auto popups = root.GetScene().CreateGameObject("Popups", &root.GetTransform());
        // The object stays inactive, yet its component's Initialize still runs: that is the
        // container's hook and doesn't depend on the object waking.
        popups->SetActive(false);
        popups->AddComponent<PopupHost>(journal);
    });
    AddScene("Main", [](Container&) {});
    AddScene("Other", [](Container&) {});
    app.Start();

    // The Messenger made during the hierarchy's injection is injected once, by its binding.
    EXPECT_EQ(calls(), (Calls{"Messenger.Construct", "Herald.Construct", "PopupHost.Initialize"}));
    const std::shared_ptr<Container> project = contexts->ProjectContainer();
    // An object created by a project binding is placed under the project root, and so lasts as
    // long as the root does.
    EXPECT_EQ(project->ResolveComponent<Messenger>()->GetTransform().Parent(), &roots()[0]->GetTransform());
    EXPECT_EQ(project->Resolve<Greeting>()->text, "hello");
    // From here on raw addresses are compared: the container must hand out the application's own
    // objects, not copies.
    EXPECT_EQ(project->Resolve<Application>().get(), &app);
    EXPECT_EQ(project->Resolve<engine::Time>().get(), &app.GetTime());
    EXPECT_EQ(project->Resolve<engine::Clock>().get(), &app.GetClock());
    EXPECT_EQ(project->Resolve<engine::Random>().get(), &app.GetRandom());
    EXPECT_EQ(project->Resolve<engine::SceneManager>().get(), &app.Scenes());
    EXPECT_EQ(project->Resolve<engine::TemplateRegistry>().get(), &app.Templates());

    ASSERT_EQ(roots().size(), 1u);
    const Ref<GameObject> root = roots()[0];
    EXPECT_EQ(root->Name(), "ProjectContext");
    EXPECT_TRUE(root->ActiveInHierarchy());
    app.Scenes().LoadScene("Other");
    // A Ref turns false once its object is destroyed, so this shows that the root outlived the
    // scene change.
    EXPECT_TRUE(root);
    EXPECT_EQ(SceneContainer()->Resolve<Greeting>(), project->Resolve<Greeting>());
}

// Destroys its scene's context object while the container initialises.
class Saboteur : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IInitializable, IDisposable>;
    using Inject = Dependencies<Journal, engine::SceneManager>;
    // Journal and scene manager come from Inject; the target is the extra argument given in the
    // binding.
    Saboteur(std::shared_ptr<Journal> journal, std::shared_ptr<engine::SceneManager> scenes, Ref<GameObject> target)
        : m_journal(std::move(journal)), m_scenes(std::move(scenes)), m_target(std::move(target)) {}
    void Initialize() override {
        m_journal->Record("Saboteur.Initialize");
        m_scenes->Destroy(*m_target);  // outside a frame: at once
    }
    void Dispose() override { m_journal->Record("Saboteur.Dispose"); }

private:
    std::shared_ptr<Journal> m_journal;
    std::shared_ptr<engine::SceneManager> m_scenes;
    Ref<GameObject> m_target;
};

// The context goes away while its container is still walking through the Initialize calls, so
// disposal must neither cut into that walk nor happen twice.
TEST_F(ContextTest, ContextDestroyedByItsOwnInitializeIsDisposedOnceAndTicksNoMore) {
    // Registered by hand instead of through AddScene, because the installer needs a reference to
    // the very object that carries its context.
    app.Scenes().RegisterScene("Main", [](Scene& scene) {
        Ref<GameObject> object = scene.CreateGameObject("SceneContext");
        object->AddComponent<SceneContext>()->AddInstaller(Installs([object](Container& c) {
            c.BindInterfacesTo<Service>().WithArguments(std::string("s1")).AsSingle();
            c.BindInterfacesTo<Saboteur>().WithArguments(object).AsSingle();
            c.BindInterfacesTo<Service>().WithArguments(std::string("s2")).AsSingle();
        }));
    });
    app.Start();
    // Disposal waits for the running round: s2 is still initialised after the context was
    // destroyed, and then the three are disposed in reverse order.
    EXPECT_EQ(calls(), (Calls{"s1.Initialize", "Saboteur.Initialize", "s2.Initialize", "s2.Dispose", "Saboteur.Dispose",
                              "s1.Dispose"}));
    EXPECT_EQ(SceneContainer(), nullptr);

    calls().clear();
    app.RunFrame();
    contexts.reset();
    // Neither the frame nor the registry's end reaches these services again: no ticks and no
    // second Dispose.
    EXPECT_TRUE(calls().empty());
}

// Bound for its hooks only; its Tick reads its own object.
class Beacon : public Behaviour, public engine::di::ITickable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<ITickable, IDisposable>;
    explicit Beacon(std::shared_ptr<Journal> journal) : m_journal(std::move(journal)) {}
    // Reads the component's own object, so a call after that object's destruction would touch
    // something that is gone. The container has to stop calling first.
    void Tick() override { m_journal->Record(GetGameObject().Name() + ".Tick"); }
    void Dispose() override { m_journal->Record(GetGameObject().Name() + ".Dispose"); }

private:
    std::shared_ptr<Journal> m_journal;
};

// The container doesn't decide how long a component from the scene lives, so it has to let go of
// its hooks when the object is destroyed.
TEST_F(ContextTest, AComponentBoundForItsHooksRunsThemUntilItIsDestroyed) {
    AddScene(
        "Main", [](Container& c) { c.BindInterfacesTo<Beacon>().FromComponentInHierarchy().AsSingle(); },
        [this](Scene& scene) { scene.CreateGameObject("beacon")->AddComponent<Beacon>(journal); });
    AddScene("Other", [](Container&) {});
    app.Start();
    app.RunFrame();
    EXPECT_EQ(calls(), (Calls{"beacon.Tick"}));

    calls().clear();
    // Root 1 is the beacon, after the scene context.
    app.Scenes().Destroy(*ActiveScene().GetRootGameObjects()[1]);
    app.RunFrame();
    app.Scenes().LoadScene("Other");
    // No Tick follows the destruction, and the scene change brings no Dispose for a component that
    // no longer exists.
    EXPECT_TRUE(calls().empty()) << ::testing::PrintToString(calls());
}

class Counted : public Injectable<Counted, Behaviour> {
public:
    Counted(std::shared_ptr<Journal> journal, std::string name)
        : m_journal(std::move(journal)), m_name(std::move(name)) {}
    // The service isn't used. Asking for it makes this component need injection, and a second
    // injection would show as a repeated line.
    void Construct(std::shared_ptr<Service>) { m_journal->Record(m_name + ".Construct"); }

private:
    std::shared_ptr<Journal> m_journal;
    std::string m_name;
};

// Nested instantiation passes over the same components twice, once for the inner template and once
// for the outer one, and must still inject a component a single time.
TEST_F(ContextTest, ATemplateInstantiatedFromAnotherTemplatesBuilderIsInjectedOnce) {
    app.Templates().Register("Wheel", [this](GameObject& root) { root.AddComponent<Counted>(journal, "wheel"); });
    app.Templates().Register("Cart", [this](GameObject& root) {
        root.AddComponent<Counted>(journal, "cart");
        // The container is fetched when the builder runs, as there is none yet when the template
        // is registered.
        SceneContainer()->InstantiateTemplate("Wheel", &root.GetTransform());
        SceneContainer()->InstantiateTemplate("Wheel", &root.GetTransform());
    });
    AddScene("Main",
             [](Container& c) { c.BindInterfacesAndSelfTo<Service>().WithArguments(std::string("s")).AsSingle(); });
    app.Start();
    calls().clear();

    const Ref<GameObject> cart = SceneContainer()->InstantiateTemplate("Cart");
    ASSERT_TRUE(cart);
    // Each wheel is injected as its own instantiation ends, and the cart after its builder has
    // returned. The outer pass then skips the two wheels under it.
    EXPECT_EQ(calls(), (Calls{"wheel.Construct", "wheel.Construct", "cart.Construct"}));
    EXPECT_EQ(cart->GetTransform().Children().size(), 2u);
}

// Starts a wait tied to its container's lifetime that would end long after the scene is gone.
class Courier : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IInitializable, IDisposable>;
    using Inject = Dependencies<Journal, Container>;
    // Keeps the token and not the container. The container holds its single Courier, so a shared
    // pointer back would form a cycle.
    Courier(std::shared_ptr<Journal> journal, std::shared_ptr<Container> container)
        : m_journal(std::move(journal)), m_lifetime(container->LifetimeToken()) {}

    // The task is stored so that the test can ask later how it ended.
    void Initialize() override { m_delivery = Deliver(m_lifetime); }
    void Dispose() override {
        // Records whether the token was already cancelled when Dispose was called, which fixes the
        // order of those two steps.
        m_journal->Record(m_lifetime.IsCancellationRequested() ? "Courier.Dispose, lifetime over"
                                                               : "Courier.Dispose, lifetime going on");
    }
    const engine::Task<>& Delivery() const { return m_delivery; }

private:
    // The body doesn't read the token; being the coroutine's parameter is its one link to the
    // lifetime. After the wait the body uses `this`, so the Courier must still exist if the wait
    // ever completes.
    engine::Task<> Deliver(engine::CancellationToken /*lifetime*/) {
        co_await engine::WaitSeconds(60.0f);
        m_journal->Record("Courier delivered");
    }

    std::shared_ptr<Journal> m_journal;
    engine::CancellationToken m_lifetime;
    engine::Task<> m_delivery;
};

// A cancelled wait has to end as cancelled, without running the code after it and without leaving
// anything in the log.
TEST_F(ContextTest, WorkTiedToTheContainersLifetimeEndsQuietlyWhenTheSceneUnloads) {
    engine::testing::LogCapture log;
    AddScene("Main", [](Container& c) { c.BindInterfacesAndSelfTo<Courier>().AsSingle(); });
    AddScene("Other", [](Container&) {});
    app.Start();
    // Keeps the Courier alive after its container is disposed, so its task can still be examined.
    const std::shared_ptr<Courier> courier = SceneContainer()->Resolve<Courier>();
    app.RunFrame();
    EXPECT_FALSE(courier->Delivery().IsCompleted());

    app.Scenes().LoadScene("Other");
    // The lifetime ends before the services are disposed, so a Dispose can already see that the
    // work has been called off.
    EXPECT_EQ(calls(), (Calls{"Courier.Dispose, lifetime over"}));
    // Gives the cancelled coroutine frames in which to finish; far less than its 60 seconds
    // passes.
    for (int frame = 0; frame < 3; ++frame) {
        app.RunFrame();
    }
    EXPECT_TRUE(courier->Delivery().IsCanceled());
    EXPECT_EQ(calls(), (Calls{"Courier.Dispose, lifetime over"}));
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
}

}  // namespace
