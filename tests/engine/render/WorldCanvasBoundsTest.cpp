/*
 * Checks the local bounds computed for world-space canvases and that a renderer given those bounds
 * is culled by them. The fixture builds a labelled canvas in a test world. One test reads the
 * bounds directly; the other copies them to a renderer, moves the object and steps frames, after
 * which the render system's verdict can be read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldCanvasBounds.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::render::WorldCanvasBounds;
using engine::ui::Canvas;
using engine::ui::CanvasRenderMode;

class WorldCanvasBoundsTest : public ::testing::Test {
protected:
    // A 400 x 100 world canvas pivoted at its lower-left corner, at a hundredth of a metre per
    // unit, with a label on it.
    engine::Ref<Canvas> AddLabel(engine::GameObject& object) {
        auto canvas = object.AddComponent<Canvas>();
        canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
        auto rect = object.AddComponent<engine::ui::RectTransform>();
        rect->SetSizeDelta({400.0f, 100.0f});
        rect->SetPivot({0.0f, 0.0f});
        object.GetTransform().SetLocalScale(glm::vec3(0.01f));
        auto label = world.CreateGameObject("label");
        label->GetTransform().SetParent(&object.GetTransform(), false);
        label->AddComponent<engine::ui::Text>()->SetText("+25");
        return canvas;
    }

    engine::testing::World world;
};

TEST_F(WorldCanvasBoundsTest, CoversTheRectOfARootWorldCanvasOnly) {
    auto object = world.CreateGameObject("health bar");
    auto canvas = AddLabel(*object);
    const auto bounds = WorldCanvasBounds::LocalBoundsOf(*canvas);
    ASSERT_TRUE(bounds.has_value());
    // With the pivot at the lower-left corner the rect runs from (0, 0) to (400, 100), so its
    // centre is (200, 50). Bounds stay in canvas units; the object's 0.01 scale is not applied.
    EXPECT_EQ(bounds->Center(), glm::vec3(200.0f, 50.0f, 0.0f));
    EXPECT_EQ(bounds->Size(), glm::vec3(400.0f, 100.0f, 0.0f));

    auto nested = world.CreateGameObject("nested");
    nested->GetTransform().SetParent(&object->GetTransform(), false);
    auto inner = nested->AddComponent<Canvas>();
    inner->SetRenderMode(CanvasRenderMode::WorldSpace);
    // World-space mode alone is not enough: a canvas below another canvas gets no bounds.
    EXPECT_FALSE(WorldCanvasBounds::LocalBoundsOf(*inner).has_value());

    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceOverlay);
    EXPECT_FALSE(WorldCanvasBounds::LocalBoundsOf(*canvas).has_value());
}

TEST_F(WorldCanvasBoundsTest, AWorldLabelIsSeenWhereItsRectReachesIntoTheView) {
    auto system = std::make_shared<engine::render::RenderSystem>(world.App());
    world.CreateGameObject("camera")->AddComponent<engine::render::Camera>()->Construct(system);
    auto object = world.CreateGameObject("damage label");
    auto canvas = AddLabel(*object);
    auto renderer = object->AddComponent<engine::render::Renderer>();
    // Dereferencing the optional relies on AddLabel having made a root canvas in world-space mode.
    renderer->SetLocalBounds(*WorldCanvasBounds::LocalBoundsOf(*canvas));
    renderer->Construct(system);

    // The view's edge at 10 m is about 10.3 m to the left; the canvas's origin lies beyond it,
    // but its 4 m wide rect reaches back in towards +x.
    object->GetTransform().SetPosition({-11.0f, 0.0f, 10.0f});
    // Visibility is read after a step, so that the new position has been taken into account.
    world.StepFrames();
    EXPECT_TRUE(renderer->IsVisible());
    // Now the rect spans x from -15 to -11, wholly beyond the edge at about -10.3; before, it
    // spanned -11 to -7.
    object->GetTransform().SetPosition({-15.0f, 0.0f, 10.0f});
    world.StepFrames();
    EXPECT_FALSE(renderer->IsVisible());
}

}  // namespace
