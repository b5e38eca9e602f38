#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierWaveRules.h"
#include "Game/GameModes/ChasingMoney/Guards/Events/GuardDespawnedEvent.h"
#include "Game/GameModes/ChasingMoney/Guards/FollowTarget.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/GameModes/ChasingMoney/Carriers/CarrierSceneWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {
namespace {

using Tests::CarrierInfo;
using Tests::CarrierWaveInfo;

// One carrier on the first path, without guards, of `level`.
CarrierWaveInfo OneCarrier(int32_t level, int32_t guards = 0, int32_t money = 50, int32_t path = 0) {
    return CarrierWaveInfo{{CarrierInfo{money, guards, level, path}}};
}

// The spawner on the city, with a wave delay of 2 seconds and guards 2 units from their carrier.
class CarrierBotSpawnerTest : public ::testing::Test {
protected:
    static constexpr float WAVE_DELAY = 2.0f;

    CarrierBotSpawnerTest() {
        m_world.SpawnerSettings().carrierWaveDelay = WAVE_DELAY;
        m_world.SpawnerSettings().guardSpawnDistanceFromCarrier = 2.0f;
    }

    CarrierBotSpawner& Start() {
        CarrierBotSpawner& spawner = m_world.MakeSpawner();
        spawner.Initialize();
        m_world.scene.Frame(3);
        return spawner;
    }

    std::vector<int32_t> SpawnedLevels() const {
        std::vector<int32_t> levels;
        for (const Events::CarrierSpawnedEvent& event : m_world.spawned) {
            levels.push_back(event.level);
        }
        return levels;
    }

    std::vector<std::string> Keys(const Services::GameModes::Common::ICarrierBotSpawner::Bots& bots) const {
        std::vector<std::string> keys;
        for (const auto& [id, bot] : bots) {
            keys.push_back(id);
        }
        return keys;
    }

    Tests::CarrierSceneWorld m_world;
};

// Each wave comes once every carrier of the last one died and the delay passed; past the last
// wave the last one comes again. Carrier ids count across waves.
TEST_F(CarrierBotSpawnerTest, WavesComeInTurnAndTheLastOneRepeats) {
    m_world.SetWaves({OneCarrier(1), OneCarrier(2), OneCarrier(3)});
    CarrierBotSpawner& spawner = Start();
    for (int32_t n = 0; n < 3; ++n) {
        const std::string id = "Carrier_" + std::to_string(n);
        ASSERT_EQ(Keys(spawner.SpawnedCarrierBots()), std::vector<std::string>{id});
        m_world.Kill(spawner.SpawnedCarrierBots().at(id));
        EXPECT_TRUE(spawner.SpawnedCarrierBots().empty());
        m_world.scene.Seconds(WAVE_DELAY - 0.2f);
        EXPECT_EQ(m_world.spawned.size(), static_cast<std::size_t>(n + 1)) << "the delay is not over";
        m_world.scene.Seconds(0.4f);
    }
    EXPECT_EQ(SpawnedLevels(), (std::vector<int32_t>{1, 2, 3, 3}));
    EXPECT_EQ(spawner.CurrentWaveIndex(), 3);
    EXPECT_EQ(Keys(spawner.SpawnedCarrierBots()), std::vector<std::string>{"Carrier_3"});
    EXPECT_EQ(m_world.died.size(), 3u);
}

// Without a delay the next wave comes on the frame after the last carrier died.
TEST_F(CarrierBotSpawnerTest, WithoutADelayTheNextWaveComesAFrameLater) {
    m_world.SpawnerSettings().carrierWaveDelay = 0.0f;
    m_world.SetWaves({OneCarrier(1), OneCarrier(2)});
    CarrierBotSpawner& spawner = Start();
    m_world.Kill(spawner.SpawnedCarrierBots().at("Carrier_0"));
    EXPECT_EQ(m_world.carrierFactory->requests.size(), 1u);
    m_world.scene.Frame();
    EXPECT_EQ(m_world.carrierFactory->requests.size(), 2u);
    m_world.scene.Frame(3);
    EXPECT_EQ(SpawnedLevels(), (std::vector<int32_t>{1, 2}));
}

TEST(CarrierWaveRulesTest, PastTheLastWaveTheLastOneIsPlayedAndNoWavesPlayNone) {
    EXPECT_EQ(CarrierWaveRules::WaveToPlay(0, 3), 0u);
    EXPECT_EQ(CarrierWaveRules::WaveToPlay(1, 3), 1u);
    EXPECT_EQ(CarrierWaveRules::WaveToPlay(2, 3), 2u);
    EXPECT_EQ(CarrierWaveRules::WaveToPlay(3, 3), 2u);
    EXPECT_EQ(CarrierWaveRules::WaveToPlay(9, 3), 2u);
    EXPECT_EQ(CarrierWaveRules::WaveToPlay(4, 1), 0u);
    EXPECT_EQ(CarrierWaveRules::WaveToPlay(0, 0), std::nullopt);
}

// Four guards 2 units out stand at (2, 0, 0), (0, 0, 2), (-2, 0, 0) and (0, 0, -2) from the
// carrier's spawn point, each told its carrier's id; a carrier without guards asks for none. A
// guard the factory cannot make is not registered.
TEST_F(CarrierBotSpawnerTest, GuardsAreAskedForOnARingAboutTheCarriersSpawnPoint) {
    m_world.guardFactory->none = true;
    m_world.SetWaves({CarrierWaveInfo{{CarrierInfo{50, 4, 1, 0}, CarrierInfo{50, 0, 1, 1}}}});
    const CarrierBotSpawner& spawner = Start();
    ASSERT_EQ(m_world.carrierFactory->requests.size(), 2u);
    ASSERT_EQ(m_world.guardFactory->requests.size(), 4u);
    const glm::vec3 carrier = m_world.carrierFactory->requests[0].position;
    const std::vector<glm::vec3> offsets{{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}};
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const Tests::TestGuardFactory::Request& request = m_world.guardFactory->requests[k];
        EXPECT_EQ(request.carrierId, m_world.spawned[0].carrier->GetGameObject().Name());
        EXPECT_LT(glm::distance(request.position - carrier, offsets[k]), 1e-5f) << "guard " << k;
    }
    EXPECT_TRUE(spawner.SpawnedGuardBots().empty());
    EXPECT_EQ(spawner.GuardsSpawned(), 0);
    // Three guards: the first on +x, the next a third of a turn on toward +z.
    EXPECT_LT(glm::distance(CarrierWaveRules::GuardPosition(glm::vec3(1, 0, 1), 1, 3, 2.0f),
                            glm::vec3(1.0f - 1.0f, 0.0f, 1.0f + std::sqrt(3.0f))),
              1e-5f);
}

// Carriers and guards are registered under their object names, which the spawner numbers; a
// guard leaves the registry when its object goes, a carrier when it dies.
TEST_F(CarrierBotSpawnerTest, TheRegistryAddsAndDropsCarriersAndGuardsByName) {
    m_world.SetWaves({OneCarrier(1, 2)});
    const CarrierBotSpawner& spawner = Start();
    ASSERT_EQ(Keys(spawner.SpawnedCarrierBots()), std::vector<std::string>{"Carrier_0"});
    ASSERT_EQ(Keys(spawner.SpawnedGuardBots()), (std::vector<std::string>{"Guard_0", "Guard_1"}));
    EXPECT_EQ(spawner.SpawnedCarrierBots().at("Carrier_0")->Name(), "Carrier_0");
    for (const auto& [name, guard] : spawner.SpawnedGuardBots()) {
        EXPECT_EQ(guard->Name(), name);
        EXPECT_EQ(guard->GetComponent<Guards::BotGuard>()->CarrierId(), "Carrier_0");
    }
    EXPECT_TRUE(m_world.Carrier("Carrier_0")->WalkingAround()->IsWalking());

    m_world.scene.world().App().Scenes().Destroy(*spawner.SpawnedGuardBots().at("Guard_0"));
    m_world.scene.Frame();
    EXPECT_EQ(Keys(spawner.SpawnedGuardBots()), std::vector<std::string>{"Guard_1"});

    m_world.Kill(spawner.SpawnedCarrierBots().at("Carrier_0"));
    EXPECT_TRUE(spawner.SpawnedCarrierBots().empty());
    EXPECT_EQ(Keys(spawner.SpawnedGuardBots()), std::vector<std::string>{"Guard_1"});
}

// Every guard spawned while the range is 5 to 10 drops 5 to 10, both ends seen; guards spawned
// after the maximum became 0 drop nothing.
TEST_F(CarrierBotSpawnerTest, GuardsDropMoneyFromTheRangeSetBeforeTheySpawned) {
    m_world.guardFactory->light = true;
    m_world.SetWaves({OneCarrier(1, 60), OneCarrier(2, 10)});
    CarrierBotSpawner& spawner = m_world.MakeSpawner();
    spawner.SetGuardsMoneyAmountToSpawnOnDeath(5, 10);
    spawner.Initialize();
    m_world.scene.Frame(3);
    const auto amounts = [&spawner] {
        std::vector<int32_t> all;
        for (const auto& [name, guard] : spawner.SpawnedGuardBots()) {
            all.push_back(guard->GetComponent<Guards::BotGuard>()->GetAmountToSpawnOnDeath());
        }
        return all;
    };
    std::vector<int32_t> first = amounts();
    ASSERT_EQ(first.size(), 60u);
    EXPECT_EQ(*std::min_element(first.begin(), first.end()), 5);
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), 10);

    spawner.SetGuardsMoneyAmountToSpawnOnDeath(5, 0);
    for (const auto& [name, guard] : spawner.SpawnedGuardBots()) {
        m_world.scene.world().App().Scenes().Destroy(*guard);
    }
    m_world.Kill(spawner.SpawnedCarrierBots().at("Carrier_0"));
    m_world.scene.Seconds(WAVE_DELAY + 0.2f);
    // The bare guards send no despawn news: they are dropped by name here.
    for (const std::string& name : Keys(spawner.SpawnedGuardBots())) {
        if (!spawner.SpawnedGuardBots().at(name)) {
            m_world.scene.characters.bus->Send(Guards::Events::GuardDespawnedEvent(engine::TransformRef(), name));
        }
    }
    EXPECT_EQ(amounts(), std::vector<int32_t>(10, 0));
}

// A path index the level does not have is logged with the index and a random carrier path is
// walked instead.
TEST_F(CarrierBotSpawnerTest, AWrongPathIndexIsLoggedAndARandomCarrierPathIsWalked) {
    const engine::testing::LogCapture logs;
    m_world.SetWaves({CarrierWaveInfo{{CarrierInfo{50, 0, 1, 7}, CarrierInfo{50, 0, 1, -1}}}});
    const CarrierBotSpawner& spawner = Start();
    Tests::ExpectErrors(logs, {"[CarrierBotSpawner] GetRandomPositionAndWalkingPoint: wrong walkableAreaIndex=7, "
                               "we'll set random one",
                               "[CarrierBotSpawner] GetRandomPositionAndWalkingPoint: wrong walkableAreaIndex=-1, "
                               "we'll set random one"});
    ASSERT_EQ(spawner.SpawnedCarrierBots().size(), 2u);
    for (const auto& [id, object] : spawner.SpawnedCarrierBots()) {
        const engine::Ref<Characters::NPC::Behaviours::WalkingAround> walking =
            object->GetComponent<Characters::NPC::Behaviours::WalkingAround>();
        EXPECT_TRUE(walking->IsWalking()) << id;
        bool onACarrierPath = false;
        for (const engine::Ref<Level::Paths::WalkableArea>& path :
             m_world.scene.level->BriefcaseCarrierWalkableAreas()) {
            const auto& waypoints = path->WalkingWayPoints();
            onACarrierPath |=
                std::find(waypoints.begin(), waypoints.end(), walking->NextWalkingWaypoint()) != waypoints.end();
        }
        EXPECT_TRUE(onACarrierPath) << id;
    }
}

// A carrier that dies with no money still frees its guard, which holds where it was.
TEST_F(CarrierBotSpawnerTest, ACarrierWithoutMoneyDiesLikeAnyOtherAndReleasesItsGuards) {
    m_world.SetWaves({OneCarrier(1, 1, 0)});
    const CarrierBotSpawner& spawner = Start();
    const engine::Ref<engine::GameObject> guard = spawner.SpawnedGuardBots().at("Guard_0");
    const engine::Ref<Guards::FollowTarget> follow = guard->GetComponent<Guards::FollowTarget>();
    ASSERT_TRUE(follow->Target());
    const engine::Ref<engine::GameObject> carrier = spawner.SpawnedCarrierBots().at("Carrier_0");
    m_world.Kill(carrier);
    ASSERT_EQ(m_world.died.size(), 1u);
    EXPECT_EQ(m_world.died[0].carrier.GameObjectRef(), carrier);
    EXPECT_FALSE(follow->Target());
    EXPECT_TRUE(spawner.SpawnedCarrierBots().empty());
    m_world.scene.Seconds(1.0f);
    EXPECT_TRUE(m_world.scene.PickUps().empty());
}

// Spawns still loading when the spawner is disposed release their template once they arrive,
// register nothing and leave nothing in the scene.
TEST_F(CarrierBotSpawnerTest, SpawnsFinishingAfterDisposalReleaseTheirTemplateAndRegisterNothing) {
    m_world.SetWaves({OneCarrier(1, 1), CarrierWaveInfo{{CarrierInfo{50, 0, 2, 0}, CarrierInfo{50, 0, 2, 1}}}});
    CarrierBotSpawner& spawner = Start();
    m_world.carrierFactory->held = true;
    m_world.Kill(spawner.SpawnedCarrierBots().at("Carrier_0"));
    m_world.scene.Seconds(WAVE_DELAY + 0.2f);
    ASSERT_EQ(m_world.carrierFactory->requests.size(), 3u);
    spawner.Dispose();
    m_world.releasedReferences->released.clear();
    m_world.carrierFactory->Open();
    m_world.scene.Frame(3);
    EXPECT_TRUE(spawner.SpawnedCarrierBots().empty());
    EXPECT_EQ(m_world.spawned.size(), 1u);
    EXPECT_EQ(m_world.releasedReferences->released,
              (std::vector<std::string>{CarrierTemplate::NAME, CarrierTemplate::NAME}));
    m_world.scene.Frame();
    EXPECT_EQ(m_world.scene.sceneProviders->Carriers()->ChildCount(), 0u);
}

TEST_F(CarrierBotSpawnerTest, ANextWavePendingAtDisposalNeverComes) {
    m_world.SetWaves({OneCarrier(1)});
    CarrierBotSpawner& spawner = Start();
    m_world.Kill(spawner.SpawnedCarrierBots().at("Carrier_0"));
    spawner.Dispose();
    m_world.scene.Seconds(WAVE_DELAY + 1.0f);
    EXPECT_EQ(m_world.carrierFactory->requests.size(), 1u);
    EXPECT_EQ(spawner.CurrentWaveIndex(), 1);
}

// An empty wave, and a wave whose every carrier fails, end by themselves: the next wave comes.
TEST_F(CarrierBotSpawnerTest, AWaveThatLeavesNoCarrierDoesNotStallTheWaves) {
    m_world.carrierFactory->failingLevel = 2;
    m_world.SetWaves(
        {CarrierWaveInfo{}, CarrierWaveInfo{{CarrierInfo{50, 1, 2, 0}, CarrierInfo{50, 0, 2, 1}}}, OneCarrier(3)});
    CarrierBotSpawner& spawner = Start();
    EXPECT_EQ(spawner.CurrentWaveIndex(), 1);
    m_world.scene.Seconds(WAVE_DELAY + 0.2f);
    ASSERT_EQ(m_world.carrierFactory->requests.size(), 2u);
    EXPECT_EQ(spawner.CurrentWaveIndex(), 2);
    EXPECT_EQ(m_world.releasedReferences->released,
              (std::vector<std::string>{Tests::TestCarrierFactory::BROKEN, Tests::TestCarrierFactory::BROKEN}));
    EXPECT_TRUE(m_world.guardFactory->requests.empty());
    m_world.scene.Seconds(WAVE_DELAY + 0.2f);
    EXPECT_EQ(SpawnedLevels(), std::vector<int32_t>{3});
    EXPECT_EQ(Keys(spawner.SpawnedCarrierBots()), std::vector<std::string>{"Carrier_0"});
}

// A level without waves is logged and never gets a carrier.
TEST_F(CarrierBotSpawnerTest, ALevelWithoutWavesSpawnsNoCarrier) {
    const engine::testing::LogCapture logs;
    m_world.SetWaves({});
    const CarrierBotSpawner& spawner = Start();
    m_world.scene.Seconds(WAVE_DELAY * 2.0f);
    EXPECT_TRUE(m_world.carrierFactory->requests.empty());
    EXPECT_TRUE(spawner.SpawnedCarrierBots().empty());
    EXPECT_EQ(spawner.CurrentWaveIndex(), 0);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                              "[CarrierBotSpawner] SpawnCarrierWave: the current level "
                              "has no carrier waves; no carrier comes"));
}

// A carrier that registers after its wave ended counts with the next one: its death while the
// next wave is pending brings no second wave. The death of a carrier the spawner does not hold
// changes nothing.
TEST_F(CarrierBotSpawnerTest, ALateCarrierCountsWithTheNextWave) {
    m_world.carrierFactory->heldLevel = 9;
    m_world.SetWaves({CarrierWaveInfo{{CarrierInfo{50, 0, 1, 0}, CarrierInfo{50, 0, 9, 1}}}, OneCarrier(2)});
    CarrierBotSpawner& spawner = Start();
    ASSERT_EQ(Keys(spawner.SpawnedCarrierBots()), std::vector<std::string>{"Carrier_0"});
    m_world.Kill(spawner.SpawnedCarrierBots().at("Carrier_0"));
    EXPECT_EQ(spawner.CurrentWaveIndex(), 1);

    m_world.carrierFactory->Open();
    m_world.scene.Frame(3);
    ASSERT_EQ(Keys(spawner.SpawnedCarrierBots()), std::vector<std::string>{"Carrier_1"});
    m_world.Kill(spawner.SpawnedCarrierBots().at("Carrier_1"));
    const engine::Ref<engine::GameObject> stranger = m_world.scene.world().CreateGameObject("Carrier_9");
    m_world.scene.characters.bus->Send(
        Events::CarrierDiedEvent(engine::TransformRef(&stranger->GetTransform()), Tests::CarrierSceneWorld::Shot()));
    EXPECT_EQ(spawner.CurrentWaveIndex(), 1);

    m_world.scene.Seconds(WAVE_DELAY * 2.0f);
    EXPECT_EQ(SpawnedLevels(), (std::vector<int32_t>{1, 9, 2}));
    EXPECT_EQ(Keys(spawner.SpawnedCarrierBots()), std::vector<std::string>{"Carrier_2"});
    EXPECT_EQ(spawner.CurrentWaveIndex(), 1);
}

}  // namespace
}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
