#include <gtest/gtest.h>

#include "Utils/Billboards/Billboard.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/math/MathUtils.h"

namespace {

TEST(BillboardTest, FacesTheCamerasWayOnlyWhileItHasACamera) {
    engine::Application app(std::make_unique<engine::SimulatedClock>());
    app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
    app.Start();
    engine::Scene& scene = *app.Scenes().ActiveScene();
    auto camera = scene.CreateGameObject("camera");
    camera->GetTransform().SetRotation(engine::math::YawRotation(90.0f));
    auto board = scene.CreateGameObject("board");
    board->GetTransform().SetPosition({3.0f, 0.0f, 3.0f});
    auto billboard = board->AddComponent<GRVN::Utils::Billboard>();

    billboard->SetCameraTransform(nullptr);
    EXPECT_FALSE(billboard->IsEnabled());
    app.RunFrame();
    EXPECT_NEAR(board->GetTransform().Forward().z, 1.0f, 1e-5f);

    billboard->SetCameraTransform(&camera->GetTransform());
    EXPECT_TRUE(billboard->IsEnabled());
    app.RunFrame();
    const glm::vec3 forward = board->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

}  // namespace
