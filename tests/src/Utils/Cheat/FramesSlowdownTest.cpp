/*
 * Exercises a component that loads each frame with draws of the application's shared random
 * generator, and the slider mapping that sets its load. The component is reached through a lookup
 * taking the application, which keeps one object in the persistent scene, so the load survives a
 * scene change. The draws are counted from outside by replaying a generator with the same seed.
 */
#include <gtest/gtest.h>

#include "Utils/Cheat/DebugMenus/GeneralDebugMenu.h"
#include "Utils/Cheat/FramesSlowdown.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"

namespace {

using GRVN::Utils::Cheat::FramesSlowdown;

TEST(FramesSlowdownTest, OneInstanceOnOneObjectKeepsItsFramesAcrossScenes) {
    engine::testing::World world;
    world.App().Scenes().RegisterScene("Other", [](engine::Scene&) {});
    auto first = FramesSlowdown::Instance(world.App());
    auto second = FramesSlowdown::Instance(world.App());
    EXPECT_EQ(first.Get(), second.Get());
    std::size_t objects = 0;
    for (auto& root : world.App().Scenes().PersistentScene().GetRootGameObjects()) {
        objects += root->Name() == FramesSlowdown::OBJECT_NAME ? 1 : 0;
    }
    EXPECT_EQ(objects, 1u);
    // Any value other than the starting one would do: reading 7 back after the load proves that
    // the same component survived.
    first->frames = 7;
    world.App().Scenes().LoadScene("Other");
    world.StepFrames(2);
    ASSERT_TRUE(FramesSlowdown::Instance(world.App()));
    EXPECT_EQ(FramesSlowdown::Instance(world.App())->frames, 7);
}

// How many draws of the shared generator a frame took, against a generator with the same seed.
int32_t DrawsInAFrame(int32_t frames) {
    engine::testing::World world;
    FramesSlowdown::Instance(world.App())->frames = frames;
    world.StepFrames(1);
    engine::Random& random = world.App().GetRandom();
    const float next = random.Value();
    // The world's generator must start from this same seed. After 5 draws in the frame, `next` is
    // the sixth value, which the replay meets at draws == 5.
    engine::Random reference(engine::testing::World::DEFAULT_SEED);
    for (int32_t draws = 0; draws < 100; ++draws) {
        if (reference.Value() == next) {
            return draws;
        }
    }
    // No match among the first 100 values, so loads above 99 can't be measured here.
    return -1;
}

TEST(FramesSlowdownTest, EachFrameBurnsFramesDrawsOfTheSharedGenerator) {
    EXPECT_EQ(DrawsInAFrame(0), 0);
    EXPECT_EQ(DrawsInAFrame(-3), 0);
    EXPECT_EQ(DrawsInAFrame(5), 5);
}

TEST(FramesSlowdownTest, TheThrottleSliderMapsItsPositionOntoTheFrameLoad) {
    using GRVN::Utils::Cheat::DebugMenus::GeneralDebugMenu;
    EXPECT_EQ(GeneralDebugMenu::ThrottleFrames(0.0f), 0);
    EXPECT_EQ(GeneralDebugMenu::ThrottleFrames(0.5f), 10000000);
    // The three points fit 10,000,000 * tan(position * pi / 2), which climbs steeply near 1, hence
    // the wide tolerance.
    EXPECT_NEAR(GeneralDebugMenu::ThrottleFrames(0.99f), 636.6e6, 0.1e6);
}

}  // namespace
