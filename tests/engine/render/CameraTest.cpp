/*
 * Checks the camera's projections between world, viewport and screen space, and how a render
 * system picks its main camera. The middle of the view is (0.5, 0.5) in viewport coordinates and
 * half the resolution in screen coordinates, and z is the depth along the camera's forward
 * direction. Construct joins a camera to a render system and, where one is passed, to a screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"

namespace {

TEST(CameraTest, ViewportPointsKeepTheCamerasRightAndUp) {
    engine::testing::World world;
    auto object = world.CreateGameObject("camera");
    object->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    object->GetTransform().SetRotation(engine::math::YawRotation(90.0f));
    // Construct is not called here: viewport projection needs neither a render system nor a
    // screen.
    auto camera = object->AddComponent<engine::render::Camera>();
    const engine::Transform& pose = object->GetTransform();
    // Ten units along the turned forward direction should land in the middle of the view at depth
    // 10. The quarter turn matters, because without it a mix-up of world axes and camera axes
    // would go unnoticed.
    const glm::vec3 ahead = pose.Position() + pose.Forward() * 10.0f;

    const glm::vec3 centre = camera->WorldToViewportPoint(ahead);
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    const glm::vec3 right = camera->WorldToViewportPoint(ahead + pose.Right());
    // One unit along the camera's own right must raise x and leave y alone; the check further down
    // does the same for up and y.
    EXPECT_GT(right.x, 0.5f);
    EXPECT_NEAR(right.y, 0.5f, 1e-4f);
    const glm::vec3 up = camera->WorldToViewportPoint(ahead + pose.Up());
    EXPECT_GT(up.y, 0.5f);
    EXPECT_NEAR(up.x, 0.5f, 1e-4f);
}

// Screen points and rays agree with each other and with the screen the camera was given: a
// point projected to the screen and cast back lies on the ray.
TEST(CameraTest, ScreenPointsAndRaysRoundTripOnTheScreen) {
    engine::testing::World world;
    auto screen = std::make_shared<engine::platform::Screen>();
    screen->SetResolution(1280, 720);
    auto rendering = std::make_shared<engine::render::RenderSystem>(world.App());
    auto object = world.CreateGameObject("camera");
    object->GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
    // From (0, 10, -10), ten steps of (0, -1, 1) lead to the world origin. That is why the origin
    // is expected in the middle of the screen below.
    object->GetTransform().SetRotation(engine::math::LookRotation({0.0f, -1.0f, 1.0f}));
    auto camera = object->AddComponent<engine::render::Camera>();
    camera->Construct(rendering, screen);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1280.0f / 720.0f);

    const std::vector<glm::vec3> points = {{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 2.0f}, {-4.0f, 1.0f, -1.0f}};
    for (const glm::vec3& point : points) {
        const glm::vec3 onScreen = camera->WorldToScreenPoint(point);
        const engine::math::Ray ray = camera->ScreenPointToRay(glm::vec2(onScreen));
        const glm::vec3 toPoint = point - ray.Origin();
        // For a direction of unit length, the cross product's length is the distance from the
        // point to the ray's line, so the allowed miss is a thousandth of the distance. It is also
        // zero for a point behind the origin, which is why the dot product is checked next.
        EXPECT_NEAR(glm::length(glm::cross(ray.Direction(), toPoint)), 0.0f, 1e-3f * glm::length(toPoint));
        EXPECT_GT(glm::dot(ray.Direction(), toPoint), 0.0f) << "the ray points away from the camera";
        // Screen z is the depth along forward, not the straight distance to the point, so it is
        // smaller for points off the axis.
        EXPECT_NEAR(onScreen.z, glm::dot(point - object->GetTransform().Position(), object->GetTransform().Forward()),
                    1e-4f);
    }
    const glm::vec3 centre = camera->WorldToScreenPoint(glm::vec3(0.0f));
    EXPECT_NEAR(centre.x, 640.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-2f);
    const engine::math::Ray middle = camera->ScreenPointToRay({640.0f, 360.0f});
    EXPECT_NEAR(glm::dot(middle.Direction(), object->GetTransform().Forward()), 1.0f, 1e-5f);
    // Rays start on the near plane rather than at the camera. For the middle ray, that puts its
    // origin exactly the near distance away from the camera's position.
    EXPECT_NEAR(glm::distance(middle.Origin(), object->GetTransform().Position()), camera->NearClipPlane(), 1e-3f);

    // The screen is read when asked: a resized window changes the picture's shape at once.
    screen->SetResolution(720, 1280);
    EXPECT_NEAR(camera->WorldToScreenPoint(glm::vec3(0.0f)).x, 360.0f, 1e-2f);
}

TEST(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
    engine::testing::World world;
    auto rendering = std::make_shared<engine::render::RenderSystem>(world.App());
    const auto makeCamera = [&](const char* name, const char* tag) {
        auto object = world.CreateGameObject(name);
        object->SetTag(tag);
        auto camera = object->AddComponent<engine::render::Camera>();
        camera->Construct(rendering);
        return camera;
    };
    // With no camera that qualifies, the answer is an empty reference.
    EXPECT_FALSE(rendering->MainCamera());
    makeCamera("minimap", "Untagged");
    EXPECT_FALSE(rendering->MainCamera()) << "only a tagged camera is the main one";
    auto first = makeCamera("first", engine::render::RenderSystem::MAIN_CAMERA_TAG);
    auto second = makeCamera("second", engine::render::RenderSystem::MAIN_CAMERA_TAG);
    EXPECT_EQ(rendering->MainCamera(), first);
    // Disabling takes the camera out of the line at once, and enabling puts it back at the end, so
    // the order becomes second, first.
    first->SetEnabled(false);
    EXPECT_EQ(rendering->MainCamera(), second);
    first->SetEnabled(true);
    EXPECT_EQ(rendering->MainCamera(), second) << "re-enabled later, so second in line";
    world.App().Scenes().Destroy(second->GetGameObject());
    // A frame is run so that the destruction has taken effect before the question is asked again.
    // Then first is the only enabled camera left with the tag.
    world.StepFrames(1);
    EXPECT_EQ(rendering->MainCamera(), first);
}

}  // namespace
