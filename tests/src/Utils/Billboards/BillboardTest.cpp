/*
 * Checks that a billboard takes over the orientation of the camera transform it is given, and that
 * it is disabled while it has none. One test reads the forward axis on a bare application; the
 * other builds a world-space label and also checks that a camera can see it. Both let frames run
 * before reading the board, because the turn happens during a frame.
 */
#include <gtest/gtest.h>

#include "Utils/Billboards/Billboard.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/math/MathUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldCanvasBounds.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

TEST(BillboardTest, FacesTheCamerasWayOnlyWhileItHasACamera) {
    engine::Application app(std::make_unique<engine::SimulatedClock>());
    app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
    app.Start();
    engine::Scene& scene = *app.Scenes().ActiveScene();
    auto camera = scene.CreateGameObject("camera");
    // A yaw of 90 degrees turns forward from +z to +x. The board should end up with that same
    // direction, (1, 0, 0), wherever it stands relative to the camera.
    camera->GetTransform().SetRotation(engine::math::YawRotation(90.0f));
    auto board = scene.CreateGameObject("board");
    board->GetTransform().SetPosition({3.0f, 0.0f, 3.0f});
    auto billboard = board->AddComponent<GRVN::Utils::Billboard>();

    billboard->SetCameraTransform(nullptr);
    EXPECT_FALSE(billboard->IsEnabled());
    // A frame with no camera set leaves the board unrotated, so its forward still has z = 1.
    app.RunFrame();
    EXPECT_NEAR(board->GetTransform().Forward().z, 1.0f, 1e-5f);

    billboard->SetCameraTransform(&camera->GetTransform());
    EXPECT_TRUE(billboard->IsEnabled());
    app.RunFrame();
    const glm::vec3 forward = board->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

// A label over a character: a world-space canvas with text, turned to face a camera that looks
// down at the arena from above and behind, and seen through the canvas's rect.
TEST(BillboardTest, TurnsAWorldCanvasLabelToReadAlongTheCamerasAxes) {
    engine::testing::World world;
    auto system = std::make_shared<engine::render::RenderSystem>(world.App());
    auto cameraObject = world.CreateGameObject("camera");
    cameraObject->GetTransform().SetPosition({0.0f, 12.0f, -8.0f});
    cameraObject->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    cameraObject->AddComponent<engine::render::Camera>()->Construct(system);

    auto label = world.CreateGameObject("label");
    label->GetTransform().SetPosition({2.0f, 2.0f, 1.0f});
    // At this scale the 200 by 50 rect covers 2 by 0.5 world units.
    label->GetTransform().SetLocalScale(glm::vec3(0.01f));
    auto canvas = label->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    label->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({200.0f, 50.0f});
    auto text = world.CreateGameObject("text");
    text->GetTransform().SetParent(&label->GetTransform(), false);
    text->AddComponent<engine::ui::Text>()->SetText("Level 3");
    auto renderer = label->AddComponent<engine::render::Renderer>();
    // The bounds are read from the canvas once, here, so the rect needs its size first.
    renderer->SetLocalBounds(*engine::render::WorldCanvasBounds::LocalBoundsOf(*canvas));
    renderer->Construct(system);
    label->AddComponent<GRVN::Utils::Billboard>()->SetCameraTransform(&cameraObject->GetTransform());

    world.StepFrames();
    const engine::Transform& camera = cameraObject->GetTransform();
    const engine::Transform& board = label->GetTransform();
    // The dot product of two unit axes is 1 when they agree; 0.9999 allows about 0.8 degrees.
    // Checking right as well as up rules out a label that is upright but mirrored.
    EXPECT_GT(glm::dot(board.Right(), camera.Right()), 0.9999f);
    EXPECT_GT(glm::dot(board.Up(), camera.Up()), 0.9999f);
    EXPECT_TRUE(renderer->IsVisible());
}

}  // namespace
