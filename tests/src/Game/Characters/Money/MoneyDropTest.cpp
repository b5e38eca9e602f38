/*
 * Runs whole money drops in a simulated scene, from a character's death to a gatherer's purse. A
 * death asks an amount function how much to drop; with a pack table the sum flies off as bundles
 * that turn into pick-ups once they rest, and without one a single pick-up appears at once. The
 * fixture records the spawn events, and the tests read the spawner's pools to see what is in
 * flight and what lies on the ground. Physics advances just when a test steps the world, so checks
 * placed straight after a kill see the state before any movement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Money/MoneyExplosionItem.h"
#include "Game/Characters/Money/MoneyLostOnDeath.h"
#include "Game/Characters/Money/MoneySpawnedEvent.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "MoneyTestWorld.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/Support/FixedCamerasProvider.h"

namespace GRVN::Game::Characters::Money {
namespace {

using Testing::MoneyTestWorld;

// Each test gets a fresh world, so a pack table configured in one test does not reach another. The
// listener is added before anything is spawned, so no announcement is missed.
class MoneyDropTest : public ::testing::Test {
protected:
    MoneyDropTest() {
        world.scene.bus->AddListener<MoneySpawnedEvent>(
            [this](std::shared_ptr<MoneySpawnedEvent> event) { spawned.push_back(event); });
        engine::Ref<engine::GameObject> cameraObject = world.scene.world.CreateGameObject("MainCamera");
        cameras = std::make_shared<Tests::FixedCamerasProvider>(cameraObject->AddComponent<engine::render::Camera>());
    }

    // A body-builder character at `position` that drops what `amount` gives when it dies.
    struct Dropper {
        Game::Characters::Testing::CharacterTestWorld::Character character;
        engine::Ref<SpawnsMoneyOnDeath> drop;
    };
    // The drop component is added while the character is being built, but Init has to wait for
    // SpawnCharacter to return, because it needs the finished character's health. The amount
    // function is kept for later and runs at death, not here.
    Dropper SpawnDropper(const glm::vec3& position, SpawnsMoneyOnDeath::AmountFunction amount) {
        Dropper dropper;
        dropper.character = world.scene.SpawnCharacter({}, position, [&dropper](engine::GameObject& root) {
            dropper.drop = root.AddComponent<SpawnsMoneyOnDeath>();
        });
        dropper.drop->Init(world.spawner, dropper.character.parts.health, cameras, std::move(amount));
        return dropper;
    }

    void Kill(const Dropper& dropper) { dropper.character.parts.health->Kill(Data::ShooterInformation()); }

    // Until every thrown bundle has settled, at most `seconds`.
    void SettleBundles(double seconds = 6.0) {
        for (double elapsed = 0.0; elapsed < seconds && world.BundlesInFlight() > 0; elapsed += 0.1) {
            world.scene.StepSeconds(0.1);
        }
    }

    MoneyTestWorld world;
    std::shared_ptr<Tests::FixedCamerasProvider> cameras;
    std::vector<std::shared_ptr<MoneySpawnedEvent>> spawned;
};

TEST_F(MoneyDropTest, AKilledCharacterThrowsRingsOfBundlesThatRestAsPickUpsAGathererCollects) {
    world.spawner->ConfigureMoneyPacks(
        std::make_shared<const std::vector<glm::vec2>>(std::vector<glm::vec2>{{1.0f, 10.0f}, {50.0f, 100.0f}}));
    Services::Money::MoneyService purse;
    purse.AddAmount(300);
    // The purse is captured by reference because the share is taken from it at the moment of
    // death; it must outlive the kill.
    Dropper dropper = SpawnDropper(glm::vec3(0.0f), [&purse] { return MoneyLostOnDeath::Take(purse, 0.79f); });
    dropper.drop->SetCharacterId("carrier-1");
    Kill(dropper);

    // 237 of 300 (0.79, rounded) drop as 100, 100, 10, 10, 10, 7: rings of 1, 4 and 1.
    EXPECT_EQ(purse.Amount(), 63);
    EXPECT_EQ(world.BundlesInFlight(), 6u);
    // Pick-ups exist only after their bundles have come to rest, so none may be there before the
    // first step.
    EXPECT_TRUE(world.PickUps().empty());
    SettleBundles();
    ASSERT_EQ(world.BundlesInFlight(), 0u);

    std::vector<engine::Ref<MoneyCanvasItem>> pickUps = world.PickUps();
    ASSERT_EQ(pickUps.size(), 6u);
    EXPECT_EQ(world.TotalOnTheGround(), 237);
    std::vector<int32_t> amounts;
    float farthest = 0.0f;
    for (const engine::Ref<MoneyCanvasItem>& pickUp : pickUps) {
        amounts.push_back(pickUp->Amount());
        const glm::vec3 position = pickUp->GetTransform().Position();
        EXPECT_NEAR(position.y, 0.0f, 0.15f) << "a pick-up stands on the ground";
        // Measured in the ground plane and kept as a maximum, because the innermost bundle gets no
        // throw and may stay close to the body.
        farthest = std::max(farthest, glm::length(glm::vec2(position.x, position.z)));
        // Thrown packs carry no label.
        EXPECT_FALSE(pickUp->GetGameObject().GetComponentInChildren<engine::ui::Canvas>(true)->IsEnabled());
        // The variant of a pack is its table entry.
        const int32_t variant = pickUp->Amount() == 100 ? 1 : 0;
        for (int32_t i = 0; i < MoneyTemplates::VARIANT_COUNT; ++i) {
            EXPECT_EQ(pickUp->Items()[static_cast<std::size_t>(i)]->ActiveSelf(), i == variant);
        }
    }
    // Bundles may settle in any order, so the amounts are sorted before they are compared.
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, (std::vector<int32_t>{7, 10, 10, 10, 100, 100}));
    EXPECT_GT(farthest, 1.0f) << "the outer rings are thrown away from the body";
    ASSERT_EQ(spawned.size(), 6u);
    for (const std::shared_ptr<MoneySpawnedEvent>& event : spawned) {
        EXPECT_EQ(event->characterId, "carrier-1");
        EXPECT_TRUE(event->moneyCanvasItem.IsAlive());
    }

    // The gatherer walks over each pick-up in turn.
    MoneyTestWorld::Gatherer gatherer = world.MakeGatherer(glm::vec3(50.0f, 0.5f, 50.0f));
    for (const engine::Ref<MoneyCanvasItem>& pickUp : pickUps) {
        // The trigger has a radius of 0.5, so from 0.3 above it still reaches the pick-up. It may
        // also touch a neighbour early; the checks hold all the same, since a collected pick-up
        // keeps reading 0 and stays inactive while nothing new is spawned.
        gatherer.object->GetTransform().SetPosition(pickUp->GetTransform().Position() + glm::vec3(0.0f, 0.3f, 0.0f));
        world.scene.world.StepFrames(2);
        EXPECT_EQ(pickUp->Amount(), 0) << "a collected pick-up reads 0";
        EXPECT_FALSE(pickUp->GetGameObject().ActiveSelf()) << "and is back in its pool";
    }
    // Together with the 63 left in the purse this makes the original 300, so no money is lost or
    // doubled on the way.
    EXPECT_EQ(gatherer.money->Amount(), 237);
    EXPECT_TRUE(world.PickUps().empty());
}

// No step is taken after the kill: the pick-up must exist immediately, and as physics never moves
// it, its position can be compared exactly.
TEST_F(MoneyDropTest, WithoutAPackTableOneLabelledPickUpLiesAtTheCharacter) {
    Dropper dropper = SpawnDropper(glm::vec3(2.0f, 0.0f, 3.0f), [] { return 42; });
    Kill(dropper);

    std::vector<engine::Ref<MoneyCanvasItem>> pickUps = world.PickUps();
    ASSERT_EQ(pickUps.size(), 1u);
    EXPECT_EQ(world.BundlesInFlight(), 0u);
    EXPECT_EQ(pickUps[0]->Amount(), 42);
    EXPECT_EQ(pickUps[0]->GetTransform().Position(), glm::vec3(2.0f, 0.0f, 3.0f));
    EXPECT_TRUE(pickUps[0]->Items()[SpawnsMoneyOnDeath::NO_PACK_TABLE_VARIANT]->ActiveSelf());
    EXPECT_TRUE(pickUps[0]->GetGameObject().GetComponentInChildren<engine::ui::Canvas>(true)->IsEnabled());
    EXPECT_TRUE(spawned.empty()) << "a character without an id is not announced";
}

TEST_F(MoneyDropTest, NothingDropsForAnAmountOfZeroOrLess) {
    for (int32_t amount : {0, -5}) {
        Dropper dropper = SpawnDropper(glm::vec3(0.0f), [amount] { return amount; });
        Kill(dropper);
    }
    // Gives a delayed spawn the chance to show up before the scene is declared empty.
    world.scene.StepSeconds(0.5);
    EXPECT_TRUE(world.PickUps().empty());
    EXPECT_EQ(world.BundlesInFlight(), 0u);
}

// Both functions count into the same variable, so a doubled subscription would give 2. The test
// does not fix which of the two functions is the one asked.
TEST_F(MoneyDropTest, ASecondInitListensOnceAndADeadGathererCollectsNothing) {
    int32_t asked = 0;
    Dropper dropper = SpawnDropper(glm::vec3(0.0f), [&asked] {
        ++asked;
        return 10;
    });
    dropper.drop->Init(world.spawner, dropper.character.parts.health, cameras, [&asked] {
        ++asked;
        return 10;
    });
    Kill(dropper);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(world.PickUps().size(), 1u);

    MoneyTestWorld::Gatherer gatherer = world.MakeGatherer(glm::vec3(30.0f, 0.5f, 30.0f));
    // Killed while still far away, so the later touch cannot happen while it is alive.
    gatherer.health->Kill(Data::ShooterInformation());
    gatherer.object->GetTransform().SetPosition(glm::vec3(0.0f, 0.3f, 0.0f));
    world.scene.world.StepFrames(2);
    EXPECT_EQ(gatherer.money->Amount(), 0);
    EXPECT_EQ(world.TotalOnTheGround(), 10);
}

TEST_F(MoneyDropTest, TwoGatherersTouchingOnePickUpInOneStepCollectItOnce) {
    world.spawner->SpawnMoney(glm::vec3(0.0f), 25, 0, {});
    MoneyTestWorld::Gatherer first = world.MakeGatherer(glm::vec3(20.0f, 0.5f, 20.0f));
    MoneyTestWorld::Gatherer second = world.MakeGatherer(glm::vec3(-20.0f, 0.5f, -20.0f));
    world.scene.world.StepFrames(1);
    // Both are moved before the next step, so their contacts with the pick-up fall into the same
    // step. Which of them wins is left open: the sum must be 25 and one purse must stay at 0.
    first.object->GetTransform().SetPosition(glm::vec3(0.1f, 0.3f, 0.0f));
    second.object->GetTransform().SetPosition(glm::vec3(-0.1f, 0.3f, 0.0f));
    // Clears earlier lines, so that any line found below comes from the shared collection.
    world.scene.world.Logs().Clear();
    world.scene.world.StepFrames(2);

    EXPECT_EQ(first.money->Amount() + second.money->Amount(), 25);
    EXPECT_TRUE(first.money->Amount() == 0 || second.money->Amount() == 0);
    EXPECT_TRUE(world.PickUps().empty());
    EXPECT_TRUE(world.scene.world.Logs().Lines().empty()) << "no second hand-back to the pool";
}

TEST_F(MoneyDropTest, ABundleThatNeverRestsGoesBackToItsPoolWithoutAPickUp) {
    // Far outside the ground: it falls for ever.
    auto settle =
        world.spawner->SpawnMoneyExplosion("carrier-1", glm::vec3(500.0f, 5.0f, 500.0f), glm::vec3(0.0f), 50, 0, {});
    EXPECT_EQ(world.BundlesInFlight(), 1u);
    // Checked on both sides of the limit: one second before it the bundle is still in flight, and
    // one second after it the bundle is gone. Giving up counts as a normal completion of the task,
    // not as a cancellation.
    world.scene.StepSeconds(MoneyExplosionItem::MAXIMUM_TIME_TO_REST - 1.0);
    EXPECT_EQ(world.BundlesInFlight(), 1u);
    world.scene.StepSeconds(2.0);
    EXPECT_TRUE(settle.IsCompletedSuccessfully());
    EXPECT_EQ(world.BundlesInFlight(), 0u);
    EXPECT_TRUE(world.PickUps().empty());
    EXPECT_TRUE(spawned.empty());
}

// Unlike a bundle that runs out of time, a destroyed one cancels its task, and no pick-up or event
// may follow in the steps after it.
TEST_F(MoneyDropTest, ABundleDestroyedInFlightLeavesNothing) {
    auto settle =
        world.spawner->SpawnMoneyExplosion("carrier-1", glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(0.0f), 50, 0, {});
    ASSERT_EQ(world.BundlesInFlight(), 1u);
    const engine::Ref<engine::GameObject> bundle =
        world.factory->FindPool(MoneyTemplates::EXPLOSION_ITEM)->UsedPooledObjects().front();
    world.scene.world.App().Scenes().Destroy(*bundle);
    world.scene.StepSeconds(3.0);
    EXPECT_TRUE(settle.IsCanceled());
    EXPECT_TRUE(world.PickUps().empty());
    EXPECT_TRUE(spawned.empty());
}

}  // namespace
}  // namespace GRVN::Game::Characters::Money
