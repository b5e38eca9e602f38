/*
 * Tests how virtual cameras compete for one real camera. The system chooses the live one, and the
 * brain beside the real camera takes over its pose, at once or through a blend, when a frame runs.
 * CameraRig wires these parts together; the tests then alter priorities, targets, time scale or
 * lifetimes and step the world. The system's choice can be read immediately, while the main
 * camera's pose and the brain's active camera are read after a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"

namespace {

using engine::Ref;
using engine::cameras::CameraBrain;
using engine::cameras::VirtualCamera;
using engine::cameras::VirtualCameraSystem;

// Member order matters: world comes first because the initialisers of system and rendering use its
// application, and since members are destroyed in reverse, it also outlives both services and the
// component handles.
struct CameraRig {
    engine::testing::World world;
    std::shared_ptr<VirtualCameraSystem> system = std::make_shared<VirtualCameraSystem>(world.App());
    std::shared_ptr<engine::render::RenderSystem> rendering =
        std::make_shared<engine::render::RenderSystem>(world.App());
    Ref<engine::render::Camera> camera;
    Ref<CameraBrain> brain;

    CameraRig() {
        auto object = world.CreateGameObject("Main Camera");
        camera = object->AddComponent<engine::render::Camera>();
        camera->Construct(rendering);
        brain = object->AddComponent<CameraBrain>();
        brain->Construct(system);
    }

    // Builds a virtual camera that is placed before its component exists, so no frame sees it at
    // the origin first. The order of Add calls is significant to the tests: at equal priority, the
    // camera added later is live.
    Ref<VirtualCamera> Add(const std::string& name, int32_t priority, const glm::vec3& position = glm::vec3(0.0f)) {
        auto object = world.CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        auto virtualCamera = object->AddComponent<VirtualCamera>();
        virtualCamera->Construct(system);
        virtualCamera->SetPriority(priority);
        return virtualCamera;
    }

    glm::vec3 MainPosition() { return camera->GetTransform().Position(); }
};

// The live camera: the enabled one of the highest priority; ties go to the one enabled or
// re-prioritised last.
TEST(VirtualCameraTest, LiveCameraFollowsPriorityThenRecency) {
    struct Case {
        const char* name;
        std::function<std::string(CameraRig&)> run;
        // Name of the object expected to be live; empty when no camera should be.
        std::string live;
    };
    const std::vector<Case> cases = {
        {"higher priority wins over later enabling",
         [](CameraRig& rig) {
             rig.Add("a", 20);
             rig.Add("b", 10);
             return std::string();
         },
         "a"},
        {"a tie goes to the one enabled last",
         [](CameraRig& rig) {
             rig.Add("a", 10);
             rig.Add("b", 10);
             return std::string();
         },
         "b"},
        {"re-enabling makes it the most recent",
         [](CameraRig& rig) {
             auto a = rig.Add("a", 10);
             rig.Add("b", 10);
             a->SetEnabled(false);
             // Switching off and on makes this enabling later than that of b, which decides the
             // tie.
             a->SetEnabled(true);
             return std::string();
         },
         "a"},
        {"a change of priority back to the tie makes it the most recent",
         [](CameraRig& rig) {
             auto a = rig.Add("a", 10);
             rig.Add("b", 10);
             // The detour through 11 is needed: setting 10 directly would be no change and would
             // leave b live, as the next case shows.
             a->SetPriority(11);
             a->SetPriority(10);
             return std::string();
         },
         "a"},
        {"setting the same priority again changes nothing",
         [](CameraRig& rig) {
             auto a = rig.Add("a", 10);
             rig.Add("b", 10);
             a->SetPriority(10);
             return std::string();
         },
         "b"},
        {"a negative priority alone is live",
         [](CameraRig& rig) {
             rig.Add("a", -1);
             return std::string();
         },
         "a"},
        {"a negative priority loses to zero",
         [](CameraRig& rig) {
             rig.Add("b", 0);
             rig.Add("a", -1);
             return std::string();
         },
         "b"},
        {"a disabled camera is not eligible",
         [](CameraRig& rig) {
             rig.Add("a", 100)->SetEnabled(false);
             rig.Add("b", 0);
             return std::string();
         },
         "b"},
        {"an inactive object is not eligible",
         [](CameraRig& rig) {
             // The component itself stays enabled here; the inactive object is what rules it out.
             rig.Add("a", 100)->GetGameObject().SetActive(false);
             rig.Add("b", 0);
             return std::string();
         },
         "b"},
        {"a destroyed camera is not eligible",
         [](CameraRig& rig) {
             auto a = rig.Add("a", 100);
             rig.Add("b", 0);
             rig.world.App().Scenes().Destroy(a->GetGameObject());
             // Gives the destruction a frame to take effect before the live camera is asked for.
             rig.world.StepFrames(1);
             return std::string();
         },
         "b"},
        {"none enabled: none live",
         [](CameraRig& rig) {
             rig.Add("a", 100)->SetEnabled(false);
             return std::string();
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps the enabling order of one from deciding ties in another.
        CameraRig rig;
        c.run(rig);
        Ref<VirtualCamera> live = rig.system->LiveCamera();
        EXPECT_EQ(live ? live->GetGameObject().Name() : std::string(), c.live);
        // The system has answered without a frame; the brain takes up that choice when a frame
        // runs, and the two have to agree.
        rig.world.StepFrames(1);
        Ref<VirtualCamera> active = rig.brain->ActiveCamera();
        EXPECT_EQ(active ? active->GetGameObject().Name() : std::string(), c.live);
    }
}

// The camera pass runs after the late updates and before rendering: what rendering sees is the
// pose the targets took in this frame, offset and turned to look at the target.
TEST(VirtualCameraTest, RenderingSeesThisFramesFollowPose) {
    CameraRig rig;
    auto target = rig.world.CreateGameObject("player");
    auto camera = rig.Add("follow", 10);
    camera->SetFollow(&target->GetTransform());
    camera->SetLookAt(&target->GetTransform());
    camera->SetFollowOffset({0.0f, 10.0f, -10.0f});
    // Without blend time the main camera takes the follow pose whole, so the exact positions below
    // can be expected.
    rig.brain->SetDefaultBlend(0.0f);

    std::vector<glm::vec3> seenAtRender;
    // The target moves one unit along x per frame, in the last phase before the cameras are posed.
    // Both callbacks refer to locals of this test, so no frame may run once those are gone.
    rig.world.App().AddPhaseCallback(
        engine::FramePhase::LateTick, engine::Delegate<>([&] {
            target->GetTransform().SetPosition(target->GetTransform().Position() + glm::vec3(1.0f, 0.0f, 0.0f));
        }));
    rig.world.App().AddPhaseCallback(engine::FramePhase::Render,
                                     engine::Delegate<>([&] { seenAtRender.push_back(rig.MainPosition()); }));
    rig.world.StepFrames(3);

    ASSERT_EQ(seenAtRender.size(), 3u);
    // Three frames put the target at x = 3, and the offset makes the camera (3, 10, -10). Had the
    // cameras been posed before the target moved, x would lag at 2.
    EXPECT_NEAR(seenAtRender.back().x, 3.0f, 1e-4f);
    EXPECT_NEAR(seenAtRender.back().y, 10.0f, 1e-4f);
    EXPECT_NEAR(seenAtRender.back().z, -10.0f, 1e-4f);
    const glm::vec3 forward = rig.camera->GetTransform().Forward();
    // From the offset (0, 10, -10) the way back to the target is (0, -10, 10), which normalises to
    // the same direction as (0, -1, 1). A dot product of 1 between unit vectors means they
    // coincide.
    EXPECT_NEAR(glm::dot(forward, glm::normalize(glm::vec3(0.0f, -1.0f, 1.0f))), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.camera->FieldOfView(), camera->FieldOfView());
}

TEST(VirtualCameraTest, DestroyedTargetHoldsTheLastPose) {
    CameraRig rig;
    auto target = rig.world.CreateGameObject("player");
    target->GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
    auto camera = rig.Add("follow", 10);
    camera->SetFollow(&target->GetTransform());
    camera->SetLookAt(&target->GetTransform());
    camera->SetFollowOffset({0.0f, 8.0f, -4.0f});
    rig.world.StepFrames(2);
    const glm::vec3 position = rig.MainPosition();
    const glm::quat rotation = rig.camera->GetTransform().Rotation();

    rig.world.App().Scenes().Destroy(*target);
    rig.world.StepFrames(3);

    // Compared exactly, without tolerance: the old pose is held, not computed again from a
    // vanished target.
    EXPECT_EQ(rig.MainPosition(), position);
    EXPECT_EQ(rig.camera->GetTransform().Rotation(), rotation);
    // The camera was given a plain pointer, yet its target reads as empty after the destruction
    // instead of dangling.
    EXPECT_FALSE(camera->Follow());
}

TEST(VirtualCameraTest, DampingClosesTheGapByAFactorEPerDampingTime) {
    CameraRig rig;
    auto target = rig.world.CreateGameObject("player");
    auto camera = rig.Add("follow", 10);
    camera->SetFollow(&target->GetTransform());
    camera->SetFollowDamping(0.5f);
    rig.world.StepFrames(1);
    EXPECT_EQ(camera->GetTransform().Position(), glm::vec3(0.0f)) << "the first pose is taken at once";

    target->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    rig.world.StepFrames(1);
    const float dt = rig.world.App().GetTime().DeltaTime();
    // After a time dt the remaining gap is exp(-dt / damping) of what it was. With a gap of 10 and
    // damping 0.5, a frame of 0.02 s would cover 10 * (1 - exp(-0.04)), about 0.39; a full 0.5 s
    // would leave 10 / e, about 3.68.
    EXPECT_NEAR(camera->GetTransform().Position().x, 10.0f * (1.0f - std::exp(-dt / 0.5f)), 1e-4f);
}

// Blends run on scaled time unless the system is told to ignore the time scale.
TEST(VirtualCameraTest, BlendClockIsScaledTimeUnlessTimeScaleIsIgnored) {
    struct Case {
        const char* name;
        float timeScale;
        bool ignoreTimeScale;
        // Whether the 0.5 s blend is over after the 0.55 s stepped in total.
        bool finished;
    };
    const std::vector<Case> cases = {
        {"scaled time, running", 1.0f, false, true},
        {"scaled time, paused", 0.0f, false, false},
        {"unscaled time, paused", 0.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig;
        rig.brain->SetDefaultBlend(0.5f);
        rig.system->SetIgnoreTimeScale(c.ignoreTimeScale);
        rig.Add("a", 10, {0.0f, 0.0f, 0.0f});
        // Lets a become the active camera first, so that the arrival of b starts a blend from x =
        // 0.
        rig.world.StepFrames(1);
        auto b = rig.Add("b", 20, {10.0f, 0.0f, 0.0f});
        rig.world.App().GetTime().SetTimeScale(c.timeScale);
        rig.world.StepSeconds(0.25);
        // At 0.25 s a running blend is halfway in time. The bounds are wide so that they hold for
        // an eased curve as well as a linear one; the paused case has not moved and is left out.
        if (c.timeScale > 0.0f || c.ignoreTimeScale) {
            EXPECT_TRUE(rig.brain->IsBlending());
            EXPECT_GT(rig.MainPosition().x, 0.5f);
            EXPECT_LT(rig.MainPosition().x, 9.5f);
        }
        rig.world.StepSeconds(0.3);
        EXPECT_EQ(rig.brain->IsBlending(), !c.finished);
        // A blend whose clock stands still keeps the main camera at x = 0.
        EXPECT_NEAR(rig.MainPosition().x, c.finished ? 10.0f : 0.0f, 1e-4f);
        // The incoming camera counts as active from the start of the blend, so this holds even for
        // the paused case.
        EXPECT_EQ(rig.brain->ActiveCamera(), b);
    }
}

TEST(VirtualCameraTest, BlendsCutWithoutDurationAndStartWhereTheBrainIs) {
    CameraRig rig;
    rig.brain->SetDefaultBlend(0.0f);
    auto a = rig.Add("a", 10, {0.0f, 0.0f, 0.0f});
    rig.world.StepFrames(1);
    auto b = rig.Add("b", 20, {10.0f, 0.0f, 0.0f});
    rig.world.StepFrames(1);
    EXPECT_NEAR(rig.MainPosition().x, 10.0f, 1e-5f) << "no blend time: a cut";

    // Mid-blend back to the first camera, then its destruction: the brain goes on from where it
    // was, never jumping back to the destroyed camera's place.
    rig.brain->SetDefaultBlend(1.0f);
    // Dropping b below the 10 of a makes a live again and starts a one-second blend from x = 10
    // towards 0.
    b->SetPriority(0);
    rig.world.StepSeconds(0.5);
    const float midway = rig.MainPosition().x;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 9.5f);
    // Priority 30 takes over in the middle of that blend, so the new one has to start from the
    // blended position, with a destroyed in the same breath.
    auto c = rig.Add("c", 30, {-10.0f, 0.0f, 0.0f});
    rig.world.App().Scenes().Destroy(a->GetGameObject());
    rig.world.StepFrames(1);
    // One frame on, the camera has left midway in the direction of -10 but has not arrived, which
    // rules out both a jump and a cut.
    EXPECT_LT(rig.MainPosition().x, midway);
    EXPECT_GT(rig.MainPosition().x, -10.0f);
    // Outlasts the one-second blend, so the end pose is exact.
    rig.world.StepSeconds(1.1);
    EXPECT_NEAR(rig.MainPosition().x, -10.0f, 1e-4f);
    EXPECT_FALSE(rig.brain->IsBlending());
    EXPECT_EQ(rig.brain->ActiveCamera(), c);
}

}  // namespace
