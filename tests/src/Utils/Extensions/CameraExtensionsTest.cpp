/*
 * Checks the test for a point lying in the viewport, first on plain viewport coordinates and then
 * through a real camera that projects world points. Both parts rest on the same rule: x and y
 * decide, and depth is ignored.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Utils/Extensions/CameraExtensions.h"

namespace {

using GRVN::Utils::CameraExtensions;

struct ViewportCase {
    glm::vec3 point;
    // An absent offset means the plain 0 to 1 range, edges included.
    std::optional<glm::vec2> offset;
    bool expected;
};

TEST(CameraExtensionsTest, ViewportBoundsWidenByTheOffset) {
    const glm::vec2 offset{0.1f, 0.1f};
    // An offset of 0.1 stretches each axis to -0.1 through 1.1, so -0.05 passes and 1.2 fails. A
    // negative one shrinks it: -0.6 on y asks for at least 0.6 and at most 0.4, which no point
    // meets.
    const std::vector<ViewportCase> cases = {
        {{0.5f, 0.5f, 10.0f}, std::nullopt, true},
        {{0.0f, 1.0f, 10.0f}, std::nullopt, true},
        {{-0.05f, 0.5f, 10.0f}, std::nullopt, false},
        {{0.5f, 1.05f, 10.0f}, std::nullopt, false},
        {{-0.05f, 0.5f, 10.0f}, offset, true},
        {{0.5f, 1.05f, 10.0f}, offset, true},
        {{1.2f, 0.5f, 10.0f}, offset, false},
        {{0.5f, -0.2f, 10.0f}, offset, false},
        {{0.5f, 0.5f, 10.0f}, glm::vec2(0.0f, -0.6f), false},
        // Depth is not tested: a point behind the camera passes.
        {{0.5f, 0.5f, -3.0f}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CameraExtensions::IsInViewport(c.point, c.offset), c.expected)
            << "(" << c.point.x << ", " << c.point.y << ", " << c.point.z << ")" << (c.offset ? " with offset" : "");
    }
}

}  // namespace

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/render/Camera.h"

namespace {

TEST(CameraExtensionsTest, CameraFrustrumUsesTheCamerasViewport) {
    engine::Application app(std::make_unique<engine::SimulatedClock>());
    // The scene is registered before Start so that there is an active scene to create the camera
    // in.
    app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
    app.Start();
    auto cameraObject = app.Scenes().ActiveScene()->CreateGameObject("camera");
    auto camera = cameraObject->AddComponent<engine::render::Camera>();
    EXPECT_TRUE(CameraExtensions::IsInCameraFrustrum(*camera, {0.0f, 0.0f, 10.0f}));
    // At depth 10, a point 100 units to the side falls far outside the view.
    EXPECT_FALSE(CameraExtensions::IsInCameraFrustrum(*camera, {100.0f, 0.0f, 10.0f}));
    // Straight behind the camera projects to the middle of the view: depth is not tested.
    EXPECT_TRUE(CameraExtensions::IsInCameraFrustrum(*camera, {0.0f, 0.0f, -10.0f}));
}

}  // namespace
