#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Characters/NPC/Events/CivilianDiedEvent.h"
#include "Game/Characters/NPC/Events/PoliceLevelChangedEvent.h"
#include "Game/Characters/NPC/Police/BotPolice.h"
#include "Game/Characters/NPC/Spawner/BotSpawner.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::Characters::NPC::Spawner {
namespace {

// The spawner on the city, with the local player standing at the level's first spawn point.
class BotSpawnerTest : public ::testing::Test {
protected:
    BotSpawnerTest() {
        m_scene.SpawnPlayer(m_scene.Levels().CurrentLevel().PlayerSpawnPosition[0][0]);
        m_scene.spawner->Initialize();
        m_scene.Frame(3);
    }

    std::vector<engine::Ref<Police::BotPolice>> Police() const {
        std::vector<engine::Ref<Police::BotPolice>> police;
        for (const auto& [id, bot] : m_scene.spawner->SpawnedBots()) {
            if (engine::Ref<Police::BotPolice> found = bot->GetComponent<Police::BotPolice>()) {
                police.push_back(found);
            }
        }
        return police;
    }

    void ChangePoliceLevel(int32_t level) {
        auto event = std::make_shared<Events::PoliceLevelChangedEvent>();
        event->level = level;
        m_scene.characters.bus->Send(std::move(event));
        m_scene.Frame(3);
    }

    Tests::StreetSceneWorld m_scene;
};

// Level 2 of the city sends 2 + 1 police beside the 2 of level 1, and every police takes the
// level-2 radius and shot distance (8 and 20); the same level again changes nothing.
TEST_F(BotSpawnerTest, ARaisedPoliceLevelAddsItsPoliceAndRetunesTheLivingOnes) {
    ASSERT_EQ(Police().size(), 2u);
    ChangePoliceLevel(2);
    EXPECT_EQ(m_scene.spawner->PoliceLevel(), 2);
    ASSERT_EQ(Police().size(), 5u);
    for (const engine::Ref<Police::BotPolice>& police : Police()) {
        EXPECT_EQ(police->AggressionLevel(), 2) << police->GetGameObject().Name();
        EXPECT_FLOAT_EQ(police->AggressionRadius(), 8.0f) << police->GetGameObject().Name();
        EXPECT_FLOAT_EQ(police->ShotDetectionDistance(), 20.0f) << police->GetGameObject().Name();
    }
    ChangePoliceLevel(2);
    EXPECT_EQ(Police().size(), 5u);
    EXPECT_EQ(m_scene.spawner->PoliceSpawned(), 5);
}

// A level without a police row spawns no police, and the living ones keep their numbers.
TEST_F(BotSpawnerTest, APoliceLevelWithoutARowIsLoggedAndSpawnsNoOne) {
    const engine::testing::LogCapture logs;
    ChangePoliceLevel(9);
    EXPECT_EQ(Police().size(), 2u);
    for (const engine::Ref<Police::BotPolice>& police : Police()) {
        EXPECT_EQ(police->AggressionLevel(), 9);
        EXPECT_FLOAT_EQ(police->AggressionRadius(), 6.0f);
    }
    Tests::ExpectErrors(logs, {"[BotPolice] SetAggressionLevel: police config not found for level 9",
                               "[BotPolice] SetAggressionLevel: police config not found for level 9",
                               "[BotSpawner] Police level 9 not found"});
}

// A death under an id the spawner never gave brings no one.
TEST_F(BotSpawnerTest, ADeathOfAnUnknownIdIsIgnored) {
    Events::CivilianDiedEvent died;
    died.civilianId = "Nobody_0";
    m_scene.characters.bus->Send(died);
    m_scene.Seconds(10.0f);
    EXPECT_EQ(m_scene.spawner->SpawnedBots().size(), 12u);
    EXPECT_EQ(m_scene.spawner->CiviliansSpawned(), 10);
}

// A respawn whose delay ends after the spawner was disposed spawns nothing.
TEST_F(BotSpawnerTest, ARespawnPendingAtDisposalSpawnsNothing) {
    const engine::Ref<engine::GameObject> civilian = m_scene.spawner->SpawnedBots().at("Civilian_0");
    civilian->GetComponent<Health::ICharacterHealth>()->Kill(Data::ShooterInformation());
    EXPECT_FALSE(m_scene.spawner->SpawnedBots().contains("Civilian_0"));
    m_scene.spawner->Dispose();
    m_scene.Seconds(10.0f);
    EXPECT_EQ(m_scene.spawner->CiviliansSpawned(), 10);
    EXPECT_EQ(m_scene.spawner->SpawnedBots().size(), 11u);
}

// The spawner started on the city after the test edited the rows it reads.
class BotSpawnerRowsTest : public ::testing::Test {
protected:
    BotSpawnerRowsTest() { m_scene.SpawnPlayer(m_scene.Levels().CurrentLevel().PlayerSpawnPosition[0][0]); }

    std::size_t Count(std::string_view prefix) const {
        std::size_t count = 0;
        for (const auto& [id, bot] : m_scene.spawner->SpawnedBots()) {
            count += id.starts_with(prefix) ? 1 : 0;
        }
        return count;
    }

    Tests::StreetSceneWorld m_scene;
};

// Level 1 sends two police; with its row's weapon unknown each is logged and none walks.
TEST_F(BotSpawnerRowsTest, APoliceWhoseWeaponIsMissingIsLoggedAndNotSpawned) {
    Services::Police::IPoliceConfigService::PoliceTab rows = m_scene.policeRows->GetPolice();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it->second.level == 1) {
            it.value().weaponId = "nowhere";
        }
    }
    m_scene.policeRows->rows = rows;
    const engine::testing::LogCapture logs;
    m_scene.spawner->Initialize();
    m_scene.Frame(3);
    EXPECT_EQ(Count("Police"), 0u);
    EXPECT_EQ(m_scene.spawner->PoliceSpawned(), 0);
    EXPECT_EQ(Count("Civilian"), 10u);
    Tests::ExpectErrors(logs, {"[BotPolice] Setup: weapon nowhere not found for police level 1",
                               "[BotPolice] Setup: weapon nowhere not found for police level 1"});
}

// A quota on a path the level does not have is logged and spawned on one of its paths.
TEST_F(BotSpawnerRowsTest, AQuotaOnAnUnknownPathIsLoggedAndGetsARandomPath) {
    Services::Levels::Data::LevelInfo level = m_scene.Levels().CurrentLevel();
    const int32_t paths = static_cast<int32_t>(m_scene.level->WalkableAreas().size());
    level.CiviliansWalkableAreas = {{paths, 1}};
    level.PoliceWalkableAreas = {{-1, 1}};
    level.PoliceWalkableAreasByLevel.clear();
    m_scene.levelRows->currentLevel = level;
    const engine::testing::LogCapture logs;
    m_scene.spawner->Initialize();
    m_scene.Frame(3);
    ASSERT_EQ(Count("Civilian"), 1u);
    ASSERT_EQ(Count("Police"), 1u);
    for (const auto& [id, bot] : m_scene.spawner->SpawnedBots()) {
        EXPECT_TRUE(bot->GetComponent<Behaviours::WalkingAround>()->IsWalking()) << id;
    }
    Tests::ExpectErrorsStartingWith(logs, {"[BotSpawner] Path " + std::to_string(paths) + " not found, using path ",
                                           "[BotSpawner] Path -1 not found, using path "});
    // The path used is one of the level's.
    for (const std::string& error : Tests::ErrorMessages(logs)) {
        const int32_t used = std::stoi(error.substr(error.rfind(' ') + 1));
        EXPECT_GE(used, 0) << error;
        EXPECT_LT(used, paths) << error;
    }
}

}  // namespace
}  // namespace GRVN::Game::Characters::NPC::Spawner
