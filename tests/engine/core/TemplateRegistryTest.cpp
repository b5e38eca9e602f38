#include "engine/core/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"

namespace {

using Calls = std::vector<std::string>;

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
        calls.push_back("built");
    });
    auto parent = scene.CreateGameObject("Base");

    auto turret = app.Templates().Instantiate("Turret", scene, &parent->GetTransform());
    ASSERT_TRUE(turret);
    EXPECT_EQ(calls, (Calls{"built", "root.Awake", "barrel.Awake"}));
    EXPECT_EQ(turret->Name(), "Turret");
    EXPECT_TRUE(turret->ActiveInHierarchy());
    EXPECT_EQ(turret->GetTransform().Parent(), &parent->GetTransform());

    calls.clear();
    auto built = app.Templates().Build("Turret", scene);
    EXPECT_EQ(calls, (Calls{"built"}));
    EXPECT_FALSE(built->ActiveSelf());

    EXPECT_FALSE(app.Templates().Instantiate("Missing", scene));
}

}  // namespace
