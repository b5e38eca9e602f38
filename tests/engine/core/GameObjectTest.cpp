/*
 * Checks how components and objects are found: by type or interface on one object, through its
 * ancestors, and by tag across a scene, plus how a layer change is announced to components. The
 * fixture starts an application with one empty scene, in which the tests build their objects.
 * Lookups are repeated after components are added, destroyed or deactivated, so an answer
 * remembered from before would be caught. Destroys are tried both within a frame, where they wait
 * for its end, and outside one, where they act at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"

namespace {

using engine::Application;
using engine::Behaviour;
using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Scene;

// Not derived from Component, so finding it on an object takes a lookup by interface rather than
// by component class.
class IHittable {
public:
    virtual ~IHittable() = default;
    virtual int32_t Id() const = 0;
};

class Hittable : public Component, public IHittable {
public:
    explicit Hittable(int32_t id) : m_id(id) {}
    int32_t Id() const override { return m_id; }

private:
    int32_t m_id;
};

class Other : public Component {};

class GameObjectTest : public ::testing::Test {
protected:
    GameObjectTest() : app(std::make_unique<engine::SimulatedClock>(0.02)) {
        app.Scenes().RegisterScene("Main", [](Scene&) {});
        app.Start();
    }

    Scene& ActiveScene() { return *app.Scenes().ActiveScene(); }

    // Destroys during a frame, so the destroy waits for the end of that frame.
    void DestroyInFrame(Component& component) {
        // Held in a variable because the same delegate is needed to unregister it; a second lambda
        // would not compare equal. Left registered, it would run again in later frames with a
        // reference to a destroyed component.
        engine::Delegate<> destroy([&] { app.Scenes().Destroy(component); });
        app.AddPhaseCallback(engine::FramePhase::Tick, destroy);
        app.RunFrame();
        app.RemovePhaseCallback(engine::FramePhase::Tick, destroy);
    }

    // -1 stands for "nothing found"; the tests give their components ids from 1 up.
    static int32_t IdOf(const Ref<IHittable>& hittable) { return hittable ? hittable->Id() : -1; }

    Application app;
};

TEST_F(GameObjectTest, RepeatedLookupsOfAnInterfaceStayRightAsComponentsComeAndGo) {
    auto object = ActiveScene().CreateGameObject("target");
    EXPECT_EQ(IdOf(object->GetComponent<IHittable>()), -1);  // "none" is cached too
    // Comes first on the object but does not implement the interface, so the lookup has to pass
    // over it.
    object->AddComponent<Other>();
    auto first = object->AddComponent<Hittable>(1);
    auto second = object->AddComponent<Hittable>(2);
    EXPECT_EQ(IdOf(object->GetComponent<IHittable>()), 1);
    EXPECT_EQ(IdOf(object->GetComponent<IHittable>()), 1);
    EXPECT_TRUE(object->GetComponent<Hittable>() == first);

    DestroyInFrame(*first);
    EXPECT_FALSE(first);
    // The first match has been destroyed, so the remembered answer 1 must give way to the next
    // component in order.
    EXPECT_EQ(IdOf(object->GetComponent<IHittable>()), 2);

    app.Scenes().Destroy(*second);  // outside a frame: at once
    EXPECT_EQ(IdOf(object->GetComponent<IHittable>()), -1);
    object->AddComponent<Hittable>(3);
    EXPECT_EQ(IdOf(object->GetComponent<IHittable>()), 3);
    EXPECT_EQ(object->GetComponents<IHittable>().size(), 1u);
}

TEST_F(GameObjectTest, ADestroyedComponentIsSkippedBeforeItIsReleased) {
    class LooksUpOnDestroy : public Component {
    public:
        explicit LooksUpOnDestroy(int32_t& seen) : m_seen(seen) {}

    protected:
        void OnDestroy() override { m_seen = IdOf(GetGameObject().GetComponent<IHittable>()); }

    private:
        int32_t& m_seen;
    };
    // Neither an id used here nor -1, so a 0 at the end would mean that OnDestroy never ran.
    int32_t seen = 0;
    auto object = ActiveScene().CreateGameObject("target");
    object->AddComponent<Hittable>(1);
    object->AddComponent<LooksUpOnDestroy>(seen);
    object->AddComponent<Hittable>(2);
    EXPECT_EQ(IdOf(object->GetComponent<IHittable>()), 1);
    // The object's components are destroyed in order: by the second one's OnDestroy the first
    // is destroyed but not yet released, and the third not yet destroyed.
    app.Scenes().Destroy(*object);
    EXPECT_EQ(seen, 2);
}

TEST_F(GameObjectTest, GetComponentInParentLooksAtTheObjectThenItsAncestors) {
    auto root = ActiveScene().CreateGameObject("root");
    auto middle = ActiveScene().CreateGameObject("middle", &root->GetTransform());
    auto leaf = ActiveScene().CreateGameObject("leaf", &middle->GetTransform());
    root->AddComponent<Hittable>(1);
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<IHittable>()), 1);
    middle->AddComponent<Hittable>(2);
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<IHittable>()), 2);

    middle->SetActive(false);  // the leaf is inactive too
    // By default inactive objects are passed over, so the search goes by middle and finds 1 on the
    // root. Passing true includes them, and the nearest match is 2 again.
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<IHittable>()), 1);
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<IHittable>(true)), 2);

    leaf->AddComponent<Hittable>(3);
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<IHittable>(true)), 3);
    EXPECT_EQ(IdOf(root->GetComponentInParent<IHittable>()), 1);
    EXPECT_FALSE(root->GetComponentInParent<Other>());
}

TEST_F(GameObjectTest, FindByTagGoesRootsInOrderDepthFirstOverActiveObjects) {
    Scene& scene = ActiveScene();
    auto hidden = scene.CreateGameObject("hidden");
    hidden->SetTag("Enemy");
    // Created first and tagged, so a search that ignored activity would return this object before
    // the leader.
    hidden->SetActive(false);
    auto squad = scene.CreateGameObject("squad");
    auto leader = scene.CreateGameObject("leader", &squad->GetTransform());
    leader->SetTag("Enemy");
    auto follower = scene.CreateGameObject("follower", &leader->GetTransform());
    follower->SetTag("Enemy");
    // Active in itself but below an inactive parent, which is enough to keep it out of the
    // results.
    auto hiddenChild = scene.CreateGameObject("hiddenChild", &hidden->GetTransform());
    hiddenChild->SetTag("Enemy");
    auto straggler = scene.CreateGameObject("straggler");
    straggler->SetTag("Enemy");

    EXPECT_TRUE(scene.FindWithTag("Enemy") == leader);
    const std::vector<Ref<GameObject>> all = scene.FindGameObjectsWithTag("Enemy");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[0] == leader);
    // The follower is a child of the leader, so it comes before the straggler, a later root.
    EXPECT_TRUE(all[1] == follower);
    EXPECT_TRUE(all[2] == straggler);
    EXPECT_FALSE(scene.FindWithTag("Ally"));
    EXPECT_TRUE(scene.FindGameObjectsWithTag("Ally").empty());
}

TEST_F(GameObjectTest, ALayerChangeIsToldToAwakeComponentsOnlyWhenTheValueChanges) {
    using Changes = std::vector<std::pair<int32_t, int32_t>>;
    // Records each notice as the previous layer and the layer the object has by then, so the new
    // value must be set before the hook runs.
    class LayerWatcher : public Behaviour {
    public:
        explicit LayerWatcher(Changes& changes) : m_changes(changes) {}
        bool addSibling = false;

    protected:
        void OnLayerChanged(int32_t previousLayer) override {
            m_changes.emplace_back(previousLayer, GetGameObject().Layer());
            if (addSibling) {
                // Cleared before the sibling is added, so that later notices do not add more.
                addSibling = false;
                GetGameObject().AddComponent<LayerWatcher>(m_changes);
            }
        }

    private:
        Changes& m_changes;
    };
    Changes changes;
    auto object = ActiveScene().CreateGameObject("body");
    auto watcher = object->AddComponent<LayerWatcher>(changes);
    watcher->SetEnabled(false);  // disabled components still hear of it
    auto asleep = ActiveScene().CreateGameObject("asleep");
    asleep->SetActive(false);
    asleep->AddComponent<LayerWatcher>(changes);

    // A new object is already on layer 0, so this changes nothing and must stay silent.
    object->SetLayer(0);
    // A real change, but the watcher on this inactive object has never been awake and is not told.
    asleep->SetLayer(4);
    EXPECT_TRUE(changes.empty());

    watcher->addSibling = true;  // one added during the notice does not get this one
    object->SetLayer(3);
    EXPECT_EQ(changes, (Changes{{0, 3}}));
    object->SetLayer(5);
    // The second change is recorded twice, once by the watcher and once by the sibling added
    // during the first.
    EXPECT_EQ(changes, (Changes{{0, 3}, {3, 5}, {3, 5}}));
}

}  // namespace
