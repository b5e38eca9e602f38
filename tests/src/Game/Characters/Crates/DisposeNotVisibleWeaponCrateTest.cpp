/*
 * Checks that a dropped weapon crate is removed once it is out of sight. The component under test
 * collects the crate's renderers on its first frame and looks at their visibility on later ones;
 * when none is visible, it sends an event with the crate and the crate is disposed. The tests
 * listen on the bus and step the world frame by frame, because the exact frame of the event is
 * part of what they check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Characters/Crates/DisposeNotVisibleWeaponCrate.h"
#include "Game/Characters/Crates/DisposeNotVisibleWeaponCrateEvent.h"
#include "Game/Crates/ICrate.h"
#include "QModules/EventsManager/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"

namespace GRVN::Game::Characters::Crates {
namespace {

// A dropped crate that destroys its object when disposed, as the level's crates do.
class DroppedCrate : public engine::Behaviour, public Game::Crates::ICrate {
public:
    Game::Crates::CrateType CrateType() const override { return Game::Crates::CrateType::Weapon; }
    glm::vec3 Position() const override { return GetTransform().Position(); }
    engine::TransformRef CrateTransform() const override { return &const_cast<DroppedCrate*>(this)->GetTransform(); }
    bool IsOnCooldown() const override { return false; }
    engine::Task<> Collect() override { co_return; }
    // The destruction goes through the scene manager, so the test steps one more frame before it
    // expects its reference to be empty.
    void Dispose() override { App().Scenes().Destroy(GetGameObject()); }
};

class DisposeNotVisibleWeaponCrateTest : public ::testing::Test {
protected:
    DisposeNotVisibleWeaponCrateTest() {
        bus->AddListener<DisposeNotVisibleWeaponCrateEvent>(
            [this](DisposeNotVisibleWeaponCrateEvent event) { disposed.push_back(event.crate); });
    }

    // The model has to exist before the first frame, when the renderers are collected. It sits on
    // a child object, so the search must go below the crate's own object. The crate starts out
    // visible, or it would go before the test could hide it.
    engine::Ref<DroppedCrate> Drop(bool withRenderer) {
        engine::Ref<engine::GameObject> object = world.CreateGameObject("Crate");
        engine::Ref<DroppedCrate> crate = object->AddComponent<DroppedCrate>();
        if (withRenderer) {
            renderer = world.ActiveScene()
                           .CreateGameObject("Model", &object->GetTransform())
                           ->AddComponent<engine::render::Renderer>();
            renderer->SetVisibilityOverride(true);
        }
        object->AddComponent<DisposeNotVisibleWeaponCrate>()->Init(bus);
        return crate;
    }

    engine::testing::World world;
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    // Stays empty when Drop is called without a renderer.
    engine::Ref<engine::render::Renderer> renderer;
    std::vector<engine::Ref<Game::Crates::ICrate>> disposed;
};

TEST_F(DisposeNotVisibleWeaponCrateTest, ACrateGoesOnceNoCameraSeesIt) {
    engine::Ref<DroppedCrate> crate = Drop(true);
    world.StepFrames(5);
    EXPECT_TRUE(disposed.empty()) << "seen";
    EXPECT_TRUE(crate);

    renderer->SetVisibilityOverride(false);
    // The renderers were collected during the five frames before, so a single unseen frame is
    // enough.
    world.StepFrames(1);
    ASSERT_EQ(disposed.size(), 1u);
    EXPECT_TRUE(disposed[0] == engine::Ref<Game::Crates::ICrate>(crate));
    world.StepFrames(1);
    EXPECT_FALSE(crate);
    // Still one event: a crate that is going away is not announced again.
    EXPECT_EQ(disposed.size(), 1u);
}

// Having no renderers counts as not being seen, so nothing keeps the crate beyond the frame that
// collects them.
TEST_F(DisposeNotVisibleWeaponCrateTest, ACrateWithoutRenderersGoesOnItsSecondFrame) {
    engine::Ref<DroppedCrate> crate = Drop(false);
    world.StepFrames(1);
    EXPECT_TRUE(disposed.empty()) << "the first frame only collects the renderers";
    world.StepFrames(1);
    EXPECT_EQ(disposed.size(), 1u);
}

}  // namespace
}  // namespace GRVN::Game::Characters::Crates
