/*
 * Checks when a renderer counts as visible. In each frame, a render pass tests the world bounds of
 * the system's renderers against the views of its enabled cameras and stores the answer, so a move
 * shows only after the next frame. Disabling or deactivating takes effect at once, and an override
 * replaces the stored answer while the renderer is enabled and active. Cameras and renderers join
 * a RenderSystem through Construct, called by hand or by the container, and have to cope with that
 * system going away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "engine/math/MathUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSimulator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"

namespace {

using engine::math::Bounds;
using engine::render::Camera;
using engine::render::Renderer;
using engine::render::RenderSystem;

// A camera at the origin looking along +z (60 degrees, near 0.3, far 1000) and a one-metre
// box renderer, both given the system by hand as a container would.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        cameraObject = world.CreateGameObject("camera");
        camera = cameraObject->AddComponent<Camera>();
        camera->Construct(system);
        box = world.CreateGameObject("box");
        renderer = AddRenderer(*box);
    }

    engine::Ref<Renderer> AddRenderer(engine::GameObject& object) {
        auto added = object.AddComponent<Renderer>();
        // The second argument is the full size, so the box reaches half a unit from its centre on
        // each side.
        added->SetLocalBounds(Bounds(glm::vec3(0.0f), glm::vec3(1.0f)));
        added->Construct(system);
        return added;
    }

    // Has to be declared before system, whose initializer calls world.App(). It is also destroyed
    // after the members below it.
    engine::testing::World world;
    std::shared_ptr<RenderSystem> system = std::make_shared<RenderSystem>(world.App());
    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<Camera> camera;
    engine::Ref<engine::GameObject> box;
    engine::Ref<Renderer> renderer;
};

TEST_F(RendererTest, SeenOnlyWhereTheCamerasFrustumReaches) {
    struct Case {
        const char* name;
        glm::vec3 position;
        bool visible;
    };
    // Some cases depend on the box's half unit. At z -0.25 it reaches only to 0.25, short of the
    // near plane at 0.3; at z 1010 it begins at 1009.5, past the far plane at 1000. Ten units
    // ahead, a view of 60 degrees from bottom to top reaches 10 x tan 30, or about 5.8 units,
    // above its axis, so a box at height 30 is well outside.
    const Case cases[] = {
        {"ahead", {0.0f, 0.0f, 10.0f}, true},
        {"behind", {0.0f, 0.0f, -10.0f}, false},
        {"far off to the side", {50.0f, 0.0f, 10.0f}, false},
        {"above the view", {0.0f, 30.0f, 10.0f}, false},
        {"beyond the far plane", {0.0f, 0.0f, 1010.0f}, false},
        {"short of the near plane", {0.0f, 0.0f, -0.25f}, false},
        // Its centre is outside the view but its edge reaches into it.
        {"straddling a side edge", {-10.6f, 0.0f, 10.0f}, true},
    };
    for (const Case& c : cases) {
        box->GetTransform().SetPosition(c.position);
        world.StepFrames();
        EXPECT_EQ(renderer->IsVisible(), c.visible) << c.name;
    }
}

TEST_F(RendererTest, FalseUntilTheFirstRenderAndWhileDisabledOrInactive) {
    box->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    // The box is already straight ahead, but no pass has looked at it yet, and the answer until
    // then is false.
    EXPECT_FALSE(renderer->IsVisible());
    world.StepFrames();
    EXPECT_TRUE(renderer->IsVisible());

    renderer->SetEnabled(false);
    // The answer changes without a frame in between. Disabling also takes the renderer off the
    // system's list, as the count below shows.
    EXPECT_FALSE(renderer->IsVisible());
    world.StepFrames();
    EXPECT_FALSE(renderer->IsVisible());
    EXPECT_EQ(system->RendererCount(), 0u);

    // Back on: still unseen until a render pass has looked at it again.
    renderer->SetEnabled(true);
    EXPECT_FALSE(renderer->IsVisible());
    world.StepFrames();
    EXPECT_TRUE(renderer->IsVisible());

    box->SetActive(false);
    EXPECT_FALSE(renderer->IsVisible());
    box->SetActive(true);
    // Reactivating does not bring back the earlier true, although nothing has moved; the next pass
    // has to find the box again.
    EXPECT_FALSE(renderer->IsVisible());
    world.StepFrames();
    EXPECT_TRUE(renderer->IsVisible());
}

TEST_F(RendererTest, OnlyEnabledCamerasSeeAndAnyOneOfThemIsEnough) {
    box->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    world.StepFrames();
    EXPECT_FALSE(renderer->IsVisible());

    auto back = world.CreateGameObject("back camera");
    // Half a turn makes this camera look along -z, where the box stands. The first camera still
    // misses it, so the result rests on this one alone.
    back->GetTransform().SetRotation(engine::math::YawRotation(180.0f));
    auto backCamera = back->AddComponent<Camera>();
    backCamera->Construct(system);
    world.StepFrames();
    EXPECT_TRUE(renderer->IsVisible());

    backCamera->SetEnabled(false);
    world.StepFrames();
    EXPECT_FALSE(renderer->IsVisible());

    // With no camera at all nothing is seen, even straight ahead.
    box->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    camera->SetEnabled(false);
    world.StepFrames();
    EXPECT_FALSE(renderer->IsVisible());
    // Both cameras still exist, but both are disabled, and the system counts only enabled ones.
    EXPECT_EQ(system->CameraCount(), 0u);
}

TEST_F(RendererTest, WorldBoundsFollowTheTransformTurnAndScale) {
    renderer->SetLocalBounds(Bounds(glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(2.0f, 1.0f, 4.0f)));
    auto parent = world.CreateGameObject("parent");
    // With false, the box keeps its local values instead of its world pose, so its local position
    // stays at zero and the parent's later move and scale apply to it in full.
    box->GetTransform().SetParent(&parent->GetTransform(), false);
    parent->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
    box->GetTransform().SetLocalRotation(engine::math::YawRotation(90.0f));

    // The box's local +z now points along world +x; its long side goes with it.
    const Bounds& bounds = renderer->WorldBounds();
    // The local centre (0, 0, 1) turns to (1, 0, 0), doubles to 2 and moves by 5, which gives 7.
    // The half sizes (1, 0.5, 2) trade x and z in the turn and double to (4, 1, 2).
    EXPECT_NEAR(bounds.Center().x, 7.0f, 1e-4f);
    EXPECT_NEAR(bounds.Center().z, 0.0f, 1e-4f);
    EXPECT_NEAR(bounds.Extents().x, 4.0f, 1e-4f);
    EXPECT_NEAR(bounds.Extents().y, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.Extents().z, 2.0f, 1e-4f);

    // Moving an ancestor moves the cached box too.
    parent->GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    // The centre keeps its offset of 2 from the parent, and -5 + 2 gives -3. Unlike visibility,
    // the bounds are up to date without running a frame.
    EXPECT_NEAR(renderer->WorldBounds().Center().x, -3.0f, 1e-4f);
}

TEST_F(RendererTest, AnyVisibleInHierarchyCountsActiveChildren) {
    auto parent = world.CreateGameObject("character");
    auto body = world.CreateGameObject("body");
    body->GetTransform().SetParent(&parent->GetTransform());
    auto mesh = world.CreateGameObject("mesh");
    mesh->GetTransform().SetParent(&body->GetTransform());
    // The renderer sits two levels below the parent, so looking at the parent and its direct
    // children would not be enough.
    AddRenderer(*mesh);
    parent->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    world.StepFrames();
    EXPECT_TRUE(Renderer::IsAnyVisibleInHierarchy(*parent));

    mesh->SetActive(false);
    // The only renderer below the parent is now inactive, so the answer turns false before another
    // pass has run.
    EXPECT_FALSE(Renderer::IsAnyVisibleInHierarchy(*parent));
    mesh->SetActive(true);
    parent->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    world.StepFrames();
    EXPECT_FALSE(Renderer::IsAnyVisibleInHierarchy(*parent));
}

TEST_F(RendererTest, OverrideWinsOnlyWhileEnabledAndActive) {
    box->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    renderer->SetVisibilityOverride(true);
    // The override answers before any pass has run, with the box behind the camera, and the pass
    // that follows must not replace it.
    EXPECT_TRUE(renderer->IsVisible());
    world.StepFrames();
    EXPECT_TRUE(renderer->IsVisible());

    box->SetActive(false);
    // Being inactive wins even over an override of true.
    EXPECT_FALSE(renderer->IsVisible());
    box->SetActive(true);

    box->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    renderer->SetVisibilityOverride(false);
    world.StepFrames();
    EXPECT_FALSE(renderer->IsVisible());

    renderer->SetVisibilityOverride(std::nullopt);
    // No frame is run after the override is removed. The pass above went on testing the box while
    // the override hid its result, so the stored true comes straight back.
    EXPECT_TRUE(renderer->IsVisible());
}

TEST_F(RendererTest, ComponentsOutliveOrPrecedeTheirSystemSafely) {
    box->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    world.StepFrames();
    ASSERT_TRUE(renderer->IsVisible());

    // Destroyed while in the list: it leaves it.
    world.App().Scenes().Destroy(*box);
    // The box held the only renderer, so the list must be empty once the destruction has taken
    // effect. An entry left behind would have the next pass use a destroyed object.
    world.StepFrames();
    EXPECT_EQ(system->RendererCount(), 0u);

    auto other = world.CreateGameObject("other");
    auto kept = AddRenderer(*other);
    other->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    world.StepFrames();
    ASSERT_TRUE(kept->IsVisible());
    // This releases the system while a renderer still belongs to it. The renderer does not keep it
    // alive, so from here it must answer false, and switching it off and on must not touch a list
    // that is gone.
    system.reset();
    EXPECT_FALSE(kept->IsVisible());
    // A frame has to run without trouble although no render system is there to take part.
    world.StepFrames();
    kept->SetEnabled(false);
    kept->SetEnabled(true);
    EXPECT_FALSE(kept->IsVisible());
}

TEST_F(RendererTest, TheContainerHandsCamerasRenderersAndParticleSystemsTheirSystems) {
    auto particles = std::make_shared<engine::render::ParticleSimulator>(world.App());
    auto container = engine::di::Container::Create();
    // Binding these instances makes the container hand out the very objects whose counts are read
    // below.
    container->Bind<RenderSystem>().FromInstance(system);
    container->Bind<engine::render::ParticleSimulator>().FromInstance(particles);

    auto object = world.CreateGameObject("injected");
    object->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    auto seen = object->AddComponent<Renderer>();
    object->AddComponent<engine::render::ParticleSystem>();
    auto second = world.CreateGameObject("second camera")->AddComponent<Camera>();
    // These components have not been given a system by hand. Injection has to come before the
    // frame, or the pass would not know about the new renderer and its answer would stay false.
    container->InjectGameObject(*object);
    container->InjectGameObject(second->GetGameObject());
    // The fixture's camera joined by hand and the second one through injection, which makes two.
    EXPECT_EQ(system->CameraCount(), 2u);
    EXPECT_EQ(particles->SystemCount(), 1u);

    world.StepFrames();
    EXPECT_TRUE(seen->IsVisible());
    EXPECT_TRUE(world.Logs().Lines(engine::LogLevel::Error).empty());
}

}  // namespace
