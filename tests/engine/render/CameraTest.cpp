#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"

namespace {

TEST(CameraTest, ViewportPointsKeepTheCamerasRightAndUp) {
    engine::testing::World world;
    auto object = world.CreateGameObject("camera");
    object->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    object->GetTransform().SetRotation(engine::math::YawRotation(90.0f));
    auto camera = object->AddComponent<engine::render::Camera>();
    const engine::Transform& pose = object->GetTransform();
    const glm::vec3 ahead = pose.Position() + pose.Forward() * 10.0f;

    const glm::vec3 centre = camera->WorldToViewportPoint(ahead);
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    const glm::vec3 right = camera->WorldToViewportPoint(ahead + pose.Right());
    EXPECT_GT(right.x, 0.5f);
    EXPECT_NEAR(right.y, 0.5f, 1e-4f);
    const glm::vec3 up = camera->WorldToViewportPoint(ahead + pose.Up());
    EXPECT_GT(up.y, 0.5f);
    EXPECT_NEAR(up.x, 0.5f, 1e-4f);
}

}  // namespace
