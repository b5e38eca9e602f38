/*
 * Checks how a container hands out components that live in a scene: as handles that watch the
 * component, where services come as shared pointers that own. The fixture puts one view in a scene
 * and binds it through a search of that scene. The tests pass the handle on through constructors
 * and Construct methods, destroy the component, and look at what the holders read afterwards.
 * Failures surface as empty results plus lines in the world's log, so the tests count and compare
 * those lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/testing/World.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Ref;
using engine::di::Container;
using engine::di::Dependencies;
using ::testing::HasSubstr;

class IHudView {
public:
    virtual ~IHudView() = default;
    virtual int Score() const = 0;
};

// IHudView is the second base: its pointer differs from the component's, so a wrong alias shows.
class HudView : public Behaviour, public IHudView {
public:
    using Interfaces = std::tuple<IHudView>;
    // A fixed value that shows a call through the interface reaches this object.
    int Score() const override { return 7; }
};

// A plain class built by the container. `Inject` lists the dependencies in the order of the
// constructor's parameters, and the handle it stores does not keep the view alive.
class HudPresenter {
public:
    using Inject = Dependencies<Ref<IHudView>>;
    explicit HudPresenter(Ref<IHudView> hud) : view(std::move(hud)) {}
    Ref<IHudView> view;
};

// A component is created by its game object, not by the container, so its dependencies arrive
// later through Construct. It asks for the concrete class, where the presenter asks for the
// interface.
class ScoreLabel : public engine::di::Injectable<ScoreLabel, Behaviour> {
public:
    void Construct(Ref<HudView> view) { hud = std::move(view); }
    Ref<HudView> hud;
};

// Bound as an ordinary service, for the case that wrongly asks for it as a component.
class ScoreService {};

// Takes the view where there is one and works without it elsewhere.
class OptionalViewUser {
public:
    using Inject = Dependencies<engine::di::OptionalRef<IHudView>>;
    explicit OptionalViewUser(engine::di::OptionalRef<IHudView> hud) : view(std::move(hud)) {}
    Ref<IHudView> view;
};

// Asks for one component the fixture binds and one it does not, so a single injection covers both
// outcomes.
class OptionalViewLabel : public engine::di::Injectable<OptionalViewLabel, Behaviour> {
public:
    void Construct(engine::di::OptionalRef<IHudView> view, engine::di::OptionalRef<ScoreLabel> label) {
        hud = std::move(view);
        missing = std::move(label);
        constructed = true;
    }
    Ref<IHudView> hud;
    Ref<ScoreLabel> missing;
    // Tells a label that was injected with empty handles from one that was never injected.
    bool constructed = false;
};

// A scene with a HudView, and a container over it that binds the view from the hierarchy.
class ComponentBindingTest : public ::testing::Test {
protected:
    ComponentBindingTest() : container(Container::Create()) {
        hudObject = world.CreateGameObject("Hud");
        hudObject->AddComponent<HudView>();
        // The scene that FromComponentInHierarchy searches.
        container->SetHierarchy(world.ActiveScene());
        // One statement with two contracts, HudView and IHudView, so both have to lead to the same
        // component.
        container->BindInterfacesAndSelfTo<HudView>().FromComponentInHierarchy().AsSingle();
        container->Bind<HudPresenter>().AsSingle();
        container->Bind<ScoreService>().AsSingle();
    }

    // Returns the lines logged up to this call, so it has to be called again after each action
    // under test.
    std::vector<std::string> Errors() { return world.Logs().Lines(engine::LogLevel::Error); }

    // Declared first and so destroyed last: the container and the handle go before the world they
    // refer to.
    engine::testing::World world;
    std::shared_ptr<Container> container;
    Ref<GameObject> hudObject;
};

// Collects the same view through a direct handle, a constructor, a Construct method and a
// ResolveAll entry, then destroys it once and expects all four to read empty.
TEST_F(ComponentBindingTest, AComponentIsWatchedNotOwnedAndReadsEmptyEverywhereOnceDestroyed) {
    const std::shared_ptr<HudPresenter> presenter = container->Resolve<HudPresenter>();
    ASSERT_NE(presenter, nullptr);
    const Ref<IHudView> view = container->ResolveComponent<IHudView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Score(), 7);
    // The cast moves the pointer to the second base. Comparing with the uncast address would miss
    // a handle that skipped that adjustment.
    EXPECT_EQ(view.Get(), static_cast<IHudView*>(hudObject->GetComponent<HudView>().Get()));
    EXPECT_EQ(presenter->view.Get(), view.Get());
    Ref<ScoreLabel> label = world.CreateGameObject("Label")->AddComponent<ScoreLabel>();
    ASSERT_TRUE(container->Inject(*label));
    EXPECT_EQ(label->hud, container->ResolveComponent<HudView>());
    const auto hooks = container->ResolveAll<IHudView>();
    ASSERT_EQ(hooks.size(), 1u);
    EXPECT_TRUE(hooks[0].IsComponent());
    // Watches the memory itself. If it expires after the destruction, none of the holders above,
    // nor the container, was keeping the component alive.
    const std::weak_ptr<HudView> watched = container->ResolveComponent<HudView>().Weak();
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());

    world.App().Scenes().Destroy(*hudObject);  // outside a frame: released at once
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(view);
    EXPECT_FALSE(presenter->view);
    EXPECT_FALSE(label->hud);
    EXPECT_EQ(hooks[0].Lock(), nullptr);

    // The binding answers nothing from now on, even with another such component in the scene.
    world.CreateGameObject("Hud 2")->AddComponent<HudView>();
    EXPECT_FALSE(container->ResolveComponent<IHudView>());
    EXPECT_TRUE(container->ResolveAll<IHudView>().empty());
    // One error for each of the two requests above. Testing the dead handles before that added
    // none.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_THAT(Errors()[0], HasSubstr("'(anonymous namespace)::HudView' couldn't be handed out because its "
                                       "component was destroyed"));
}

TEST_F(ComponentBindingTest, AskingForTheWrongKindOfHandleIsAnErrorAndGivesNothing) {
    struct Case {
        const char* name;
        // Reduces the different result types, shared pointer and handle, to whether something came
        // back, so one table can hold them.
        std::function<bool(Container&)> resolves;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"component as a service", [](Container& c) { return c.Resolve<IHudView>() != nullptr; },
         "'(anonymous namespace)::IHudView' couldn't be resolved because it is bound to the component "
         "'(anonymous namespace)::HudView', which is handed out as engine::Ref"},
        {"service as a component", [](Container& c) { return c.ResolveComponent<ScoreService>().IsAlive(); },
         "'(anonymous namespace)::ScoreService' couldn't be resolved because it is not a component; only "
         "components are handed out as engine::Ref"},
        {"unbound component", [](Container& c) { return c.ResolveComponent<ScoreLabel>().IsAlive(); },
         "'(anonymous namespace)::ScoreLabel' couldn't be resolved because it is not bound"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Cleared for each case, so that exactly one line is expected and index 0 belongs to this
        // case.
        world.Logs().Clear();
        EXPECT_FALSE(testCase.resolves(*container));
        ASSERT_EQ(Errors().size(), 1u) << ::testing::PrintToString(Errors());
        EXPECT_EQ(Errors()[0], testCase.error);
    }
    world.Logs().Clear();
    // The Try variant gives the same empty handle for an unbound component but logs nothing.
    EXPECT_FALSE(container->TryResolveComponent<ScoreLabel>());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ComponentBindingTest, AnOptionalComponentIsTheHandleWhenBoundAndEmptyWithoutAnErrorWhenNot) {
    container->Bind<OptionalViewUser>().AsSingle();
    const std::shared_ptr<OptionalViewUser> user = container->Resolve<OptionalViewUser>();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->view);
    EXPECT_EQ(user->view->Score(), 7);

    // A second container without hierarchy or view binding. The same class must still be built
    // there, with an empty handle.
    const std::shared_ptr<Container> bare = Container::Create();
    bare->Bind<OptionalViewUser>().AsSingle();
    const std::shared_ptr<OptionalViewUser> alone = bare->Resolve<OptionalViewUser>();
    ASSERT_NE(alone, nullptr);
    EXPECT_FALSE(alone->view);

    const Ref<OptionalViewLabel> label = world.CreateGameObject("Label")->AddComponent<OptionalViewLabel>();
    // Injects the components on the object, which is how Construct of the label gets called.
    container->InjectGameObject(label->GetGameObject());
    EXPECT_TRUE(label->constructed);
    EXPECT_TRUE(label->hud);
    EXPECT_FALSE(label->missing);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
    bare->Release();
}

// Whether the object goes or only the component, a component still held somewhere is released
// from its object.
TEST_F(ComponentBindingTest, AComponentKeptPastItsReleaseNoLongerReachesItsObject) {
    for (const bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
        // No handle to the object is kept, so its memory goes with it.
        GameObject& object = *world.CreateGameObject("Kept");
        // Locking the weak pointer makes this test an owner, so the component's memory outlives
        // its release and can still be asked below.
        const std::shared_ptr<HudView> kept = object.AddComponent<HudView>().Weak().lock();
        // Establishes that the answer is true beforehand; otherwise the false expected at the end
        // would prove nothing.
        ASSERT_TRUE(kept->IsActiveAndEnabled());
        if (wholeObject) {
            world.App().Scenes().Destroy(object);
        } else {
            world.App().Scenes().Destroy(*kept);
        }
        // In the first pass the object's memory is gone, so the component can only answer
        // correctly if its link to the object was cut on release.
        EXPECT_FALSE(kept->IsActiveAndEnabled());
    }
}

}  // namespace
