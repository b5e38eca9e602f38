/*
 * Tests the corners of UI rects on a world-space canvas, and the meeting point of a camera ray
 * with a rect's plane. WorldCanvasScene builds a canvas, a child in its top-right quarter and a
 * camera wired to a 1000x1000 screen. The corner test checks layout, scale and rotation together,
 * then switches the canvas out of world space. The ray test moves and turns the camera for each
 * case and sends a ray through the middle of the screen.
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
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldCanvasRect.h"

namespace {

using engine::ui::WorldCanvasRect;

// Compared by component with a tolerance, because the half turn and the 0.01 scale do not come out
// exact in floats.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A 200 x 100 world canvas at (0, 2, 5), scaled by 0.01 and turned half a turn about +y, so that
// its face looks back at a camera at the origin; a 100 x 50 child sits in its top-right quarter.
struct WorldCanvasScene {
    // Members are initialised in the order they are declared: the rendering system needs the
    // world's application, and the canvas needs its object. Keep that order when adding or moving
    // members.
    engine::testing::World world;
    std::shared_ptr<engine::platform::Screen> screen = std::make_shared<engine::platform::Screen>();
    std::shared_ptr<engine::render::RenderSystem> rendering =
        std::make_shared<engine::render::RenderSystem>(world.App());
    engine::Ref<engine::GameObject> canvasObject = world.CreateGameObject("Canvas");
    engine::Ref<engine::ui::Canvas> canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    engine::Ref<engine::GameObject> child;
    engine::Ref<engine::render::Camera> camera;

    WorldCanvasScene() {
        // A square screen of this size makes (500, 500) its centre, so the rays in the cases run
        // straight along the camera's view direction.
        screen->SetResolution(1000, 1000);
        canvas->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
        // In world space the size comes from this rect and not from the screen. Scaled by 0.01 it
        // is 2 x 1 world units, so x runs from -1 to 1 and y from 1.5 to 2.5.
        canvasObject->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        canvasObject->GetTransform().SetPosition({0.0f, 2.0f, 5.0f});
        canvasObject->GetTransform().SetRotation(engine::math::YawRotation(180.0f));
        canvasObject->GetTransform().SetLocalScale(glm::vec3(0.01f));
        child = world.CreateGameObject("Child");
        child->GetTransform().SetParent(&canvasObject->GetTransform(), false);
        auto rect = child->AddComponent<engine::ui::RectTransform>();
        // With no size delta the child is exactly its anchor span: half of 200 by half of 100,
        // from the canvas's centre to its upper-right corner.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        auto cameraObject = world.CreateGameObject("Camera");
        camera = cameraObject->AddComponent<engine::render::Camera>();
        // The camera gets its screen here, so this has to come before a test asks it for a ray.
        camera->Construct(rendering, screen);
        canvas->SetWorldCamera(camera);
    }
};

TEST(WorldCanvasRectTest, CornersFollowTheCanvasTransformAndTheChildLayout) {
    WorldCanvasScene scene;
    const auto corners = WorldCanvasRect::WorldCorners(*scene.canvasObject);
    ASSERT_TRUE(corners);
    // Turned half a turn, the canvas's +x runs along the world's -x.
    ExpectNear((*corners)[0], {1.0f, 1.5f, 5.0f});
    ExpectNear((*corners)[1], {1.0f, 2.5f, 5.0f});
    ExpectNear((*corners)[2], {-1.0f, 2.5f, 5.0f});
    ExpectNear((*corners)[3], {-1.0f, 1.5f, 5.0f});
    const auto childCorners = WorldCanvasRect::WorldCorners(*scene.child);
    ASSERT_TRUE(childCorners);
    // The child's lower-left corner is the canvas's centre, and its upper-right corner is the
    // canvas's own.
    ExpectNear((*childCorners)[0], {0.0f, 2.0f, 5.0f});
    ExpectNear((*childCorners)[2], {-1.0f, 2.5f, 5.0f});
    EXPECT_EQ(scene.canvas->WorldCamera(), scene.camera);

    scene.canvas->SetRenderMode(engine::ui::CanvasRenderMode::ScreenSpaceOverlay);
    // The child itself has not changed; the mode of the canvas above it is enough to leave it
    // without world corners.
    EXPECT_FALSE(WorldCanvasRect::WorldCorners(*scene.child)) << "not a world-space canvas";
}

// The plane has no borders and no front side: a ray at x = 10 misses the child, which spans x from
// -1 to 0, and still counts, as does one from behind. It misses when the plane lies behind the
// camera (yaw 180 at the origin side) or when the ray runs along it (yaw 90).
TEST(WorldCanvasRectTest, ScreenPointHitsTheRectPlaneOnlyInFront) {
    struct Case {
        const char* name;
        glm::vec3 cameraPosition;
        float cameraYaw;
        glm::vec2 screenPoint;
        bool hit;
        // Compared only when a hit is expected.
        glm::vec3 worldPoint;
    };
    const std::vector<Case> cases = {
        {"through the centre", {0.0f, 2.0f, 0.0f}, 0.0f, {500.0f, 500.0f}, true, {0.0f, 2.0f, 5.0f}},
        {"off the rect still meets its plane", {10.0f, 2.0f, 0.0f}, 0.0f, {500.0f, 500.0f}, true, {10.0f, 2.0f, 5.0f}},
        {"from behind the rect's face", {0.0f, 2.0f, 10.0f}, 180.0f, {500.0f, 500.0f}, true, {0.0f, 2.0f, 5.0f}},
        {"the rect behind the camera", {0.0f, 2.0f, 0.0f}, 180.0f, {500.0f, 500.0f}, false, {}},
        {"a ray parallel to the plane", {0.0f, 2.0f, 0.0f}, 90.0f, {500.0f, 500.0f}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldCanvasScene scene;
        scene.camera->GetTransform().SetPosition(c.cameraPosition);
        scene.camera->GetTransform().SetRotation(engine::math::YawRotation(c.cameraYaw));
        // A marker value that no case produces. After a miss it must still be there, which shows
        // that the output is written only on a hit.
        glm::vec3 worldPoint(-99.0f);
        EXPECT_EQ(
            WorldCanvasRect::ScreenPointToWorldPointInRectangle(*scene.child, *scene.camera, c.screenPoint, worldPoint),
            c.hit);
        ExpectNear(worldPoint, c.hit ? c.worldPoint : glm::vec3(-99.0f));
    }
}

}  // namespace
