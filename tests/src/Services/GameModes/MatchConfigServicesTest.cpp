/*
 * Runs the levels, weapons, team deathmatch and money-chase services together on one in-memory
 * configuration and one event bus. MatchesData writes the rows, the fixture builds and initialises
 * the services in dependency order, and the tests read the records they produce. Matches take
 * their level, and team 0's spawn points, from the levels service; the money-chase service also
 * turns the weapons and progression rows into a shared level table. A level event, sent through
 * EnterScene once the scene name is set, moves the current match of both match services.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Level/Events/LevelInitializedEvent.h"
#include "QModules/GameConfiguration/ConfigLoader/Duration.h"
#include "Services/GameModes/ChasingMoney/ChasingMoneyConfigService.h"
#include "Services/GameModes/TeamDeathMatch/TeamDeathMatchConfigService.h"
#include "Services/Levels/LevelsConfigService.h"
#include "Services/Weapons/WeaponsConfigService.h"
#include "engine/testing/LogCapture.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/GlmPrinters.h"
#include "src/Support/LoadedConfig.h"
#include "src/Support/LogLines.h"

namespace GRVN::Services::GameModes {
namespace {

using Game::Level::Events::LevelInitializedEvent;
using Levels::Data::SpawnPointLists;
using QModules::GameConfiguration::ConfigLoader::ConfigData;
using QModules::GameConfiguration::ConfigLoader::Duration;
using Tests::AddRow;

// Levels "city" (three spawn-point lists), "port" (one), "empty" (none) and "quiet" (one, no
// match); team deathmatch and money-chase matches on them, some of them faulty.
ConfigData MatchesData() {
    ConfigData data = Tests::MinimalConfigData();
    data.settings["main"].playersHealth = 100;
    auto& city = AddRow(data.levels, "city");
    city.scene = "CityScene";
    city.playerSpawnPosition = "[[[1,0,1],[2,0,1]],[[5,0,5]],[[9,0,9]]]";
    auto& port = AddRow(data.levels, "port");
    port.scene = "PortScene";
    port.playerSpawnPosition = "[[[7,0,7]]]";
    AddRow(data.levels, "empty").scene = "EmptyScene";
    auto& quiet = AddRow(data.levels, "quiet");
    quiet.scene = "QuietScene";
    quiet.playerSpawnPosition = "[[[3,0,3]]]";

    const auto tdm = [&](const std::string& id, const std::string& levelId, float seconds, std::string otherTeams) {
        auto& row = AddRow(data.teamDeathMatch, id);
        row.levelId = levelId;
        row.matchTimer = Duration(seconds);
        row.pointsGoal = 20;
        row.numberOfTeams = 3;
        row.numberOfMembersPerTeam = 2;
        row.spawnPositionOtherTeams = std::move(otherTeams);
    };
    // The first two rows share a level, which shows which of them becomes current. The next three
    // are each rejected for a different reason: unknown level, level without spawn points, zero
    // timer. The last has a two-number point, which spoils its other-team spawns but not the
    // match.
    tdm("tdm_city", "city", 180, "[[[-1,0,-1]],[[-2,0,-2],[-3,0,-3]]]");
    tdm("tdm_city_rematch", "city", 120, "");
    tdm("tdm_nowhere", "nowhere", 180, "");
    tdm("tdm_empty", "empty", 180, "");
    tdm("tdm_untimed", "port", 0, "");
    tdm("tdm_port", "port", 150, "[[[1,2]]]");

    // The explicit reference return gives callers the stored row; a plain lambda return would copy
    // it, and the fields set afterwards would not reach data.
    const auto chase = [&](const std::string& id, const std::string& levelId, int32_t levels) -> auto& {
        auto& row = AddRow(data.chasingMoney, id);
        row.levelId = levelId;
        row.matchTimer = Duration(180);
        row.maxProgressionLevel = levels;
        return row;
    };
    auto& cmPort = chase("cm_port", "port", 3);
    cmPort.policeLevelTimer = {Duration(0), Duration(60), Duration(120)};
    cmPort.numberOfTeams = 2;
    cmPort.numberOfMembersPerTeam = 1;
    cmPort.spawnPositionOtherTeams = "[[[8,0,8]]]";
    cmPort.civiliansMinMoneyOnDeath = 10;
    cmPort.civiliansMaxMoneyOnDeath = 25;
    cmPort.policeMinMoneyOnDeath = 20;
    cmPort.policeMaxMoneyOnDeath = 40;
    cmPort.guardsMinMoneyOnDeath = 30;
    cmPort.guardsMaxMoneyOnDeath = 60;
    cmPort.playerBotWeightDistanceMultiplier = 1.0f;
    cmPort.playerBotWeightMoneyAmountMultiplier = 0.05f;
    cmPort.playerBotWeightDifficultyPickDroppedMoney = 1.5f;
    cmPort.playerBotWeightDifficultyKillCivilian = 2.0f;
    cmPort.playerBotWeightDifficultyKillPlayer = 4.0f;
    cmPort.playerBotWeightDifficultyKillBriefcaseCarrier = 3.0f;
    cmPort.playerBotRecheckGoalsCooldown = 1.5f;
    cmPort.cashLosingPercent = 0.3f;
    cmPort.moneyPacks = {{1, 10}, {50, 100}};
    cmPort.moneyProgressionLevels = {150, 400};
    cmPort.isRespawnEnabled = true;
    // Its 5 levels exceed the 3 of cm_port, so the shared table has to follow the longest match,
    // not the first one.
    chase("cm_city", "city", 5);

    AddRow(data.weapons, "pistol").damage = 10;
    // Each of these stats needs a row, since a gap would log an error into the log the fixture
    // shares. Two multipliers against five levels leave the later levels on the base value.
    for (const std::string id :
         {"player_health", "player_dodge_cooldown", "player_running_speed", "bot_health", "bot_shooting_distance",
          "bot_running_speed", "bot_angular_speed", "bot_aiming_angle_to_shoot", "weight_difficulty_kill_player"}) {
        AddRow(data.playersProgressionChasingMoney, id).multiplierValues = {1, 1.5f};
    }
    auto& pistol = AddRow(data.playersProgressionChasingMoney, "weapon_pistol");
    for (auto* list : {&pistol.weaponCapacity, &pistol.weaponRof, &pistol.weaponReloadTime, &pistol.weaponDamage,
                       &pistol.weaponBulletVelocity, &pistol.weaponBulletLifetime, &pistol.weaponExplosionRadius,
                       &pistol.weaponRagdollImpulse, &pistol.weaponAimingDistance}) {
        *list = {1, 1.5f};
    }
    return data;
}

// The four services as the project container binds and initialises them.
class MatchConfigServicesTest : public ::testing::Test {
protected:
    // Levels and weapons are initialised first because the match services build their records from
    // them. The destructor disposes in the reverse order.
    MatchConfigServicesTest() {
        m_levels->Initialize();
        m_weapons->Initialize();
        m_teamDeathMatch->Initialize();
        m_chasingMoney->Initialize();
    }
    // A test may already have disposed the match services, so their Dispose has to accept a second
    // call.
    ~MatchConfigServicesTest() override {
        m_chasingMoney->Dispose();
        m_teamDeathMatch->Dispose();
        m_weapons->Dispose();
        m_levels->Dispose();
    }

    // The name must be stored before the event is sent: the levels service gets the active scene
    // through its callback and would otherwise read the previous one. Callers check results
    // straight afterwards, which relies on the handlers having run by the time Send returns.
    void EnterScene(const std::string& name) {
        m_activeScene = name;
        m_config.bus->Send(LevelInitializedEvent{});
    }

    // Declared first so that it covers everything logged while the other members are built and the
    // services initialised; it is also destroyed last.
    engine::testing::LogCapture m_log;
    std::string m_activeScene;
    Tests::LoadedConfig m_config{MatchesData()};
    // The callback reads m_activeScene at each call, so the scene can change after construction.
    // Members are initialised in declaration order, so a service must stay below m_config and
    // below the services it receives.
    std::shared_ptr<Levels::LevelsConfigService> m_levels = std::make_shared<Levels::LevelsConfigService>(
        m_config.Config(), m_config.bus, [this] { return m_activeScene; });
    std::shared_ptr<Weapons::WeaponsConfigService> m_weapons =
        std::make_shared<Weapons::WeaponsConfigService>(m_config.Config(), m_config.bus);
    std::shared_ptr<TeamDeathMatch::TeamDeathMatchConfigService> m_teamDeathMatch =
        std::make_shared<TeamDeathMatch::TeamDeathMatchConfigService>(m_config.Config(), m_config.bus, m_levels);
    std::shared_ptr<ChasingMoney::ChasingMoneyConfigService> m_chasingMoney =
        std::make_shared<ChasingMoney::ChasingMoneyConfigService>(m_config.Config(), m_config.bus, m_levels, m_weapons);
};

// Keeps the dictionary's own iteration order, so the ElementsAre checks also pin the order of the
// matches: "cm_port" before "cm_city", as the rows were added, not alphabetical.
std::vector<std::string> Keys(const auto& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
    }
    return keys;
}

TEST_F(MatchConfigServicesTest, TeamDeathMatchesKeepTheirLevelAndTeamSpawnsAndFaultyRowsAreSkipped) {
    EXPECT_THAT(Keys(m_teamDeathMatch->Matches()), ::testing::ElementsAre("tdm_city", "tdm_city_rematch", "tdm_port"));

    const TeamDeathMatch::Data::MatchInfo& city = m_teamDeathMatch->Matches().at("tdm_city");
    EXPECT_EQ(city.LevelInfo, m_levels->Levels().at("city"));
    EXPECT_FLOAT_EQ(city.MatchSeconds, 180.0f);
    EXPECT_EQ(city.PointsGoal, 20);
    EXPECT_EQ(city.NumberOfTeams, 3);
    EXPECT_EQ(city.NumberOfMembersPerTeam, 2);
    // Team 0 has the level's first list, and teams 1 and 2 have the lists from the match row. The
    // level's second and third lists are not used.
    EXPECT_EQ(city.TeamsSpawnPositions,
              (SpawnPointLists{{{1, 0, 1}, {2, 0, 1}}, {{-1, 0, -1}}, {{-2, 0, -2}, {-3, 0, -3}}}));
    // Bad text for the other teams leaves team 0 alone.
    EXPECT_EQ(m_teamDeathMatch->Matches().at("tdm_port").TeamsSpawnPositions, (SpawnPointLists{{{7, 0, 7}}}));

    const std::string prefix = "[TeamDeathMatchConfigService] LoadConfigData: skipped the match ";
    // The match tdm_port is still loaded, so its line lacks the skip prefix and is recognised by
    // the position of the bad point: list 0, point 0.
    Tests::ExpectErrors(
        m_log,
        {prefix + "tdm_nowhere: no level has the id nowhere", prefix + "tdm_empty: the level empty has no spawn points",
         prefix + "tdm_untimed: it has no match timer", "[0][0]: expected at least three numbers, got 2"});
}

TEST_F(MatchConfigServicesTest, MoneyChaseMatchesCopyTheirRowAndShareOneTableAsLongAsTheLongestMatch) {
    EXPECT_THAT(Keys(m_chasingMoney->Matches()), ::testing::ElementsAre("cm_port", "cm_city"));
    const ChasingMoney::Data::MatchInfo& port = m_chasingMoney->Matches().at("cm_port");
    EXPECT_EQ(port.Id, "cm_port");
    EXPECT_EQ(port.LevelInfo.Id, "port");
    EXPECT_EQ(port.TeamsSpawnPositions, (SpawnPointLists{{{7, 0, 7}}, {{8, 0, 8}}}));
    EXPECT_THAT(port.PoliceLevelTimer, ::testing::ElementsAre(0.0f, 60.0f, 120.0f));
    EXPECT_EQ(port.MoneyPacks, (std::vector<glm::vec2>{{1, 10}, {50, 100}}));
    EXPECT_THAT(port.MoneyProgressionLevels, ::testing::ElementsAre(150, 400));
    // The nine values all differ, so two swapped fields cannot pass unnoticed.
    EXPECT_EQ(
        std::vector<int32_t>({port.NumberOfTeams, port.NumberOfMembersPerTeam, port.CiviliansMinMoneyOnDeath,
                              port.CiviliansMaxMoneyOnDeath, port.PoliceMinMoneyOnDeath, port.PoliceMaxMoneyOnDeath,
                              port.GuardsMinMoneyOnDeath, port.GuardsMaxMoneyOnDeath, port.MaxProgressionLevel}),
        std::vector<int32_t>({2, 1, 10, 25, 20, 40, 30, 60, 3}));
    // Exact comparison works here because the expected values are the same float literals as in
    // the row, with no arithmetic between.
    EXPECT_EQ(std::vector<float>({port.PlayerBotWeightDistanceMultiplier, port.PlayerBotWeightMoneyAmountMultiplier,
                                  port.PlayerBotWeightDifficultyPickDroppedMoney,
                                  port.PlayerBotWeightDifficultyKillCivilian, port.PlayerBotWeightDifficultyKillPlayer,
                                  port.PlayerBotWeightDifficultyKillBriefcaseCarrier,
                                  port.PlayerBotRecheckGoalsCooldown, port.CashLosingPercent}),
              std::vector<float>({1.0f, 0.05f, 1.5f, 2.0f, 4.0f, 3.0f, 1.5f, 0.3f}));
    EXPECT_TRUE(port.IsRespawnEnabled);

    const auto& table = m_chasingMoney->MatchProgressionInfo().PlayerLevelInfo;
    ASSERT_EQ(table.size(), 5U);
    // Index 1 applies 1.5 to health 100 and damage 10; index 4 is past the two-element lists, so
    // damage is the base 10 again.
    EXPECT_EQ(table[1].PlayersHealth, 150);
    EXPECT_EQ(table[1].WeaponLevelInfo.at("pistol").Damage, 15);
    EXPECT_EQ(table[4].WeaponLevelInfo.at("pistol").Damage, 10);
}

TEST_F(MatchConfigServicesTest, OnALevelEventTheMatchesFollowTheLevelTheLevelsServiceHasJustChosen) {
    // Nothing is current until the first level event; the record then has no id.
    EXPECT_FALSE(m_teamDeathMatch->CurrentMatch().Id.has_value());
    EXPECT_FALSE(m_chasingMoney->CurrentMatch().Id.has_value());

    EnterScene("CityScene");
    // Two matches are on this level, and the one added first is chosen over tdm_city_rematch.
    EXPECT_EQ(m_teamDeathMatch->CurrentMatch().Id, "tdm_city");
    EXPECT_EQ(m_chasingMoney->CurrentMatch().Id, "cm_city");

    EnterScene("PortScene");
    EXPECT_EQ(m_teamDeathMatch->CurrentMatch().Id, "tdm_port");
    EXPECT_EQ(m_chasingMoney->CurrentMatch(), m_chasingMoney->Matches().at("cm_port"));

    // A scene without a level keeps the port, and so its matches.
    EnterScene("Lobby");
    EXPECT_EQ(m_teamDeathMatch->CurrentMatch().Id, "tdm_port");
    EXPECT_EQ(m_chasingMoney->CurrentMatch().Id, "cm_port");

    EnterScene("QuietScene");
    // A level without matches resets both to a default record, unlike the scene without a level
    // above, which changes nothing.
    EXPECT_EQ(m_teamDeathMatch->CurrentMatch(), TeamDeathMatch::Data::MatchInfo{});
    EXPECT_EQ(m_chasingMoney->CurrentMatch(), ChasingMoney::Data::MatchInfo{});
}

TEST_F(MatchConfigServicesTest, DisposedMatchServicesKeepTheirRecordsAndStopFollowingTheLevel) {
    EnterScene("CityScene");
    m_teamDeathMatch->Dispose();
    m_chasingMoney->Dispose();
    // The levels service has not been disposed and can still move to the port, so an unchanged
    // city match shows that the match services themselves stopped following.
    EnterScene("PortScene");

    EXPECT_EQ(m_teamDeathMatch->CurrentMatch().Id, "tdm_city");
    EXPECT_EQ(m_chasingMoney->CurrentMatch().Id, "cm_city");
    EXPECT_EQ(m_teamDeathMatch->Matches().size(), 3U);
    EXPECT_EQ(m_chasingMoney->MatchProgressionInfo().PlayerLevelInfo.size(), 5U);
}

}  // namespace
}  // namespace GRVN::Services::GameModes
