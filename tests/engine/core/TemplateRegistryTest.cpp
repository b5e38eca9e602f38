/*
 * Checks how registered templates become objects: a builder function fills in a root object that
 * is kept inactive, and only then does Instantiate activate it, so that components wake in a
 * finished hierarchy with the given pose applied. Build stops before the activation. Small
 * recorder components write to a list owned by the test when they wake, which shows the order of
 * the steps and where the root stood at that time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/di/Container.h"

namespace {

using Calls = std::vector<std::string>;

// Keeps a reference to the test's list, so the list has to outlive the application; the test
// therefore declares it first.
class AwakeRecorder : public engine::Component {
public:
    AwakeRecorder(Calls& calls, std::string name) : m_calls(calls), m_name(std::move(name)) {}

protected:
    void Awake() override { m_calls.push_back(m_name + ".Awake"); }

private:
    Calls& m_calls;
    std::string m_name;
};

TEST(TemplateRegistryTest, InstanceWakesOnlyAfterTheWholeBuildAndUnknownNamesGiveNothing) {
    Calls calls;
    engine::Application app(std::make_unique<engine::SimulatedClock>());
    app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
    app.Start();
    engine::Scene& scene = *app.Scenes().ActiveScene();
    app.Templates().Register("Turret", [&](engine::GameObject& root) {
        root.AddComponent<AwakeRecorder>(calls, "root");
        auto barrel = scene.CreateGameObject("Barrel", &root.GetTransform());
        barrel->AddComponent<AwakeRecorder>(calls, "barrel");
        // Comes last in the builder, so a component that woke too early would show up ahead of it.
        calls.push_back("built");
    });
    auto parent = scene.CreateGameObject("Base");

    auto turret = app.Templates().Instantiate("Turret", scene, &parent->GetTransform());
    ASSERT_TRUE(turret);
    // One activation wakes the whole hierarchy, the root before its child.
    EXPECT_EQ(calls, (Calls{"built", "root.Awake", "barrel.Awake"}));
    EXPECT_EQ(turret->Name(), "Turret");
    EXPECT_TRUE(turret->ActiveInHierarchy());
    EXPECT_EQ(turret->GetTransform().Parent(), &parent->GetTransform());

    calls.clear();
    // Build runs the same builder but leaves the root inactive, so nothing wakes until the caller
    // activates it.
    auto built = app.Templates().Build("Turret", scene);
    EXPECT_EQ(calls, (Calls{"built"}));
    EXPECT_FALSE(built->ActiveSelf());

    EXPECT_FALSE(app.Templates().Instantiate("Missing", scene));
}

// Where the root stands when its components wake.
class PoseRecorder : public engine::Component {
public:
    explicit PoseRecorder(std::vector<glm::vec3>& seen) : m_seen(seen) {}

protected:
    // Both hooks record, so one instance adds two entries: a pose that was set between Awake and
    // OnEnable would show in the first of them.
    void Awake() override { m_seen.push_back(GetTransform().Position()); }
    void OnEnable() override { m_seen.push_back(GetTransform().Position()); }

private:
    std::vector<glm::vec3>& m_seen;
};

TEST(TemplateRegistryTest, AGivenPoseIsInPlaceBeforeAnythingWakes) {
    std::vector<glm::vec3> seen;
    engine::Application app(std::make_unique<engine::SimulatedClock>());
    app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
    app.Start();
    engine::Scene& scene = *app.Scenes().ActiveScene();
    app.Templates().Register("Crate", [&](engine::GameObject& root) {
        root.GetTransform().SetLocalPosition({5.0f, 5.0f, 5.0f});  // the pose given wins over this
        root.AddComponent<PoseRecorder>(seen);
    });
    auto parent = scene.CreateGameObject("Shelf");
    // Away from the origin, so that a world position and a local one cannot be mistaken for each
    // other.
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    const engine::Pose pose{{1.0f, 2.0f, 3.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f))};

    auto crate = app.Templates().Instantiate("Crate", scene, &parent->GetTransform(), pose);
    ASSERT_TRUE(crate);
    ASSERT_EQ(seen.size(), 2u);
    for (const glm::vec3& position : seen) {
        EXPECT_NEAR(glm::distance(position, pose.position), 0.0f, 1e-5f);
    }
    // The pose is in world space: the crate stands at x = 1 under a parent at x = 10, so its local
    // x is 1 - 10 = -9. The quarter turn about Y takes the forward axis from +Z to +X.
    EXPECT_NEAR(crate->GetTransform().LocalPosition().x, -9.0f, 1e-5f);
    EXPECT_NEAR(crate->GetTransform().Forward().x, 1.0f, 1e-5f);

    // Through a container: placed, then injected, then woken.
    seen.clear();
    auto container = engine::di::Container::Create();
    // The application owns the registry, so the shared pointer gets a deleter that does nothing;
    // the default one would delete an object it does not own. The container is declared after the
    // application and is therefore gone first.
    container->Bind<engine::TemplateRegistry>().FromInstance(
        std::shared_ptr<engine::TemplateRegistry>(&app.Templates(), [](engine::TemplateRegistry*) {}));
    auto placed = container->InstantiateTemplate("Crate", pose, &parent->GetTransform());
    ASSERT_TRUE(placed);
    ASSERT_EQ(seen.size(), 2u);
    // The first entry comes from Awake, so the pose was in place before any hook ran on this path
    // too.
    EXPECT_NEAR(glm::distance(seen[0], pose.position), 0.0f, 1e-5f);
}

}  // namespace
