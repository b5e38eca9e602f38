/*
 * Tests the shipped data rather than the code that reads it, so a wrong id, a misspelt member or a
 * number out of line fails with the row named in the message. The fixture wires loader, facade and
 * feature services over one bus, and the processor's Initialize runs the whole load, so each test
 * body starts with the services already built. One test parses the raw JSON, since a misspelt
 * member leaves no trace in the built rows; the others ask the services. Level-dependent lookups
 * are driven by setting the active scene and then sending the level event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Auto-generated/Scenes.h"
#include "Game/Level/Events/LevelInitializedEvent.h"
#include "QModules/EventsManager/EventBus.h"
#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LoadConfigProcessor.h"
#include "Services/Configs/LocalConfigService.h"
#include "Services/GameModes/ChasingMoney/ChasingMoneyConfigService.h"
#include "Services/GameModes/TeamDeathMatch/TeamDeathMatchConfigService.h"
#include "Services/Levels/LevelsConfigService.h"
#include "Services/MetaProgress/MetaProgressService.h"
#include "Services/Police/PoliceConfigService.h"
#include "Services/Weapons/WeaponConstants.h"
#include "Services/Weapons/WeaponsConfigService.h"
#include "engine/assets/Resources.h"
#include "engine/json/JsonText.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"

// The game's own packaged configuration, loaded as at start-up through the real loader, facade
// and feature services: it loads without a warning or an error, and every id the game looks up
// in it is there.
namespace GRVN::Services::Configs {
namespace {

namespace Rows = QModules::GameConfiguration::ConfigLoader;
using Game::Level::Events::LevelInitializedEvent;

// Fields() returns a tuple, and the fold over the comma operator visits it from left to right, so
// the names keep the declaration order that the exact comparison below relies on.
template <typename Row>
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    std::apply([&](const auto&... fields) { (names.emplace_back(fields.name), ...); }, Row::Fields());
    return names;
}

// Every member of every row of the tab names a field of its row class (a misspelt member would be
// ignored on reading); with `everyField`, each row also sets every field, in declaration order.
template <typename Row>
void ExpectRowsNameTheirFields(const engine::json::Value& root, std::string_view tab, bool everyField) {
    SCOPED_TRACE(std::string(tab));
    const engine::json::Value* rows = root.Find(tab);
    // A failed ASSERT leaves only this helper, so the caller still checks the remaining tabs.
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->IsObject());
    EXPECT_GT(rows->Size(), 0U);
    const std::vector<std::string> fields = FieldNames<Row>();
    for (const engine::json::Member& row : rows->Members()) {
        std::vector<std::string> members;
        for (const engine::json::Member& member : row.value.Members()) {
            members.push_back(member.name);
        }
        if (everyField) {
            // Comparing vectors is strict about order too: a missing, extra, repeated or moved
            // member fails.
            EXPECT_EQ(members, fields) << row.name;
        } else {
            EXPECT_THAT(members, ::testing::IsSubsetOf(fields)) << row.name;
        }
        // The id must repeat the key the row is stored under. This ASSERT protects the dereference
        // on the next line, which compares JSON values, so an id written as a number fails as
        // well.
        ASSERT_NE(row.value.Find("id"), nullptr) << row.name;
        EXPECT_EQ(*row.value.Find("id"), engine::json::Value(row.name));
    }
}

class PackagedGameConfigTest : public ::testing::Test {
protected:
    // The facade is set up before the processor triggers the load, and the feature services come
    // after it. Levels and weapons precede the game modes that are constructed with them.
    PackagedGameConfigTest() {
        m_config->Initialize();
        m_processor->Initialize();
        m_levels->Initialize();
        m_weapons->Initialize();
        m_teamDeathMatch->Initialize();
        m_chasingMoney->Initialize();
    }
    // Takes the services down in the reverse of the order they were set up, so the game modes go
    // before the levels and weapons they use.
    ~PackagedGameConfigTest() override {
        m_chasingMoney->Dispose();
        m_teamDeathMatch->Dispose();
        m_weapons->Dispose();
        m_levels->Dispose();
        m_processor->Dispose();
        m_config->Dispose();
    }

    // Uses EXPECT, so one run reports all the missing weapons, each with the user that needs it.
    void ExpectWeapon(const std::string& id, std::string_view user) const {
        EXPECT_TRUE(m_weapons->GetWeaponById(id).has_value()) << user << " uses the weapon \"" << id << "\"";
    }

    // Declared first so that it is already capturing when the constructor body runs the load.
    engine::testing::LogCapture m_log;
    // Plays the part of the engine's active scene. The levels service gets a callback that reads
    // it at the time of the call, so a test can change scenes without rebuilding anything.
    std::string m_activeScene;
    std::shared_ptr<const engine::assets::Resources> m_resources = std::make_shared<const engine::assets::Resources>();
    std::shared_ptr<QModules::EventsManager::EventBus> m_bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<LocalConfigService> m_loader = std::make_shared<LocalConfigService>(m_resources);
    // The loader also serves as the provider of the loaded data, so it is passed for both roles.
    std::shared_ptr<Config> m_config = std::make_shared<Config>(m_bus, m_loader, m_loader);
    std::shared_ptr<LoadConfigProcessor> m_processor = std::make_shared<LoadConfigProcessor>(m_config, m_loader);
    std::shared_ptr<Levels::LevelsConfigService> m_levels =
        std::make_shared<Levels::LevelsConfigService>(m_config, m_bus, [this] { return m_activeScene; });
    std::shared_ptr<Weapons::WeaponsConfigService> m_weapons =
        std::make_shared<Weapons::WeaponsConfigService>(m_config, m_bus);
    std::shared_ptr<GameModes::TeamDeathMatch::TeamDeathMatchConfigService> m_teamDeathMatch =
        std::make_shared<GameModes::TeamDeathMatch::TeamDeathMatchConfigService>(m_config, m_bus, m_levels);
    std::shared_ptr<GameModes::ChasingMoney::ChasingMoneyConfigService> m_chasingMoney =
        std::make_shared<GameModes::ChasingMoney::ChasingMoneyConfigService>(m_config, m_bus, m_levels, m_weapons);
    Police::PoliceConfigService m_police{m_config};
};

TEST_F(PackagedGameConfigTest, LoadsWithoutAWarningOrAnError) {
    ASSERT_TRUE(m_config->ConfigLoaded());
    EXPECT_EQ(m_config->ConfigVariant(), "A");
    EXPECT_GT(m_config->Version().patch, 0);
    EXPECT_FALSE(m_config->Version().name.empty());
    for (const engine::LogEntry& entry : m_log.Entries()) {
        // Info is the one level allowed; the entry's text is printed so that a failure shows what
        // the loader complained about.
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.text;
    }
}

TEST_F(PackagedGameConfigTest, EveryRowNamesOnlyItsFieldsAndTheSettingsRowSetsAllOfThem) {
    // Uses the loader's own path constant, so the text checked here is the resource the game
    // loads.
    const std::optional<std::string> text = m_resources->LoadText(LocalConfigService::CONFIG_RESOURCE_PATH);
    ASSERT_TRUE(text.has_value());
    const std::optional<engine::json::Value> root = engine::json::Parse(*text);
    ASSERT_TRUE(root.has_value());

    // Pins the size of the row class: adding or removing a setting means changing this number as
    // well as the packaged settings row.
    EXPECT_EQ(FieldNames<Rows::Settings>().size(), 104U);  // id and the 103 settings
    ExpectRowsNameTheirFields<Rows::Version>(*root, "version", true);
    ExpectRowsNameTheirFields<Rows::Settings>(*root, "settings", true);
    ExpectRowsNameTheirFields<Rows::Levels>(*root, "levels", true);
    ExpectRowsNameTheirFields<Rows::TeamDeathMatch>(*root, "teamDeathMatch", true);
    ExpectRowsNameTheirFields<Rows::Weapons>(*root, "weapons", true);
    ExpectRowsNameTheirFields<Rows::ChasingMoney>(*root, "chasingMoney", true);
    ExpectRowsNameTheirFields<Rows::Police>(*root, "police", true);
    // A stat row holds only its multipliers, a weapon row only its weapon lists.
    ExpectRowsNameTheirFields<Rows::PlayersProgressionChasingMoney>(*root, "playersProgressionChasingMoney", false);
}

TEST_F(PackagedGameConfigTest, EveryGameSceneHasALevelWithTheMoneyChaseMapFirst) {
    std::vector<std::string> scenes;
    for (const auto& [id, level] : m_levels->Levels()) {
        scenes.push_back(level.Scene);
        // A level whose scene is not in the build list could not be opened by the game.
        EXPECT_THAT(k::Scenes::BUILD_LIST, ::testing::Contains(level.Scene)) << id;
        EXPECT_FALSE(level.PlayerSpawnPosition.empty()) << id;
        EXPECT_FALSE(level.CiviliansWalkableAreas.empty()) << id;
        EXPECT_FALSE(level.PoliceWalkableAreas.empty()) << id;
        EXPECT_FALSE(level.WeaponCrateSpawnPositions.empty()) << id;
        EXPECT_FALSE(level.MedkitSpawnPositions.empty()) << id;
        for (const auto& crate : level.WeaponCrateSpawnPositions) {
            ExpectWeapon(crate.Id, "a weapon crate of " + id);
        }
    }
    ASSERT_FALSE(scenes.empty());
    // This depends on the order in which Levels() yields its entries; the check after it ignores
    // order and allows further scenes.
    EXPECT_EQ(scenes.front(), k::Scenes::CMMAP_FOR_TEAMS);
    EXPECT_THAT(scenes, ::testing::IsSupersetOf(
                            {std::string(k::Scenes::CMMAP_FOR_TEAMS), std::string(k::Scenes::TDMMAP_FOR_TEAMS),
                             std::string(k::Scenes::TDMNEIGHBORHOOD_LEVEL), std::string(k::Scenes::TDMBANK_LEVEL)}));
}

TEST_F(PackagedGameConfigTest, EveryWeaponTheGameLooksUpExists) {
    const Rows::Settings& settings = m_config->Settings();
    ExpectWeapon(settings.playersDefaultWeaponId, "the player");
    ExpectWeapon(settings.playerBotWeaponId, "a bot player");
    ExpectWeapon(settings.guardWeaponId, "a guard");
    ExpectWeapon(settings.policeWeaponId, "the police defaults");
    ExpectWeapon(std::string(Weapons::WeaponConstants::GRENADE), "the grenade");
    // Police rows may each name a weapon of their own, apart from the default in the settings.
    for (const auto& [id, row] : m_police.GetPolice()) {
        ExpectWeapon(row.weaponId, "the police row " + id);
    }
    // The default weapon never runs dry; crates offer at least a rifle-type and an explosive weapon.
    EXPECT_TRUE(m_weapons->GetWeaponById(settings.playersDefaultWeaponId)->AmmoInfinite);
    const auto& weapons = m_weapons->Weapons();
    EXPECT_TRUE(std::any_of(weapons.begin(), weapons.end(), [](const auto& entry) {
        return entry.second.WeaponType == Weapons::Data::WeaponType::WithRifle;
    }));
    // The grenade is left out so that its own explosion radius cannot satisfy the check; some
    // other weapon has to explode.
    EXPECT_TRUE(std::any_of(weapons.begin(), weapons.end(), [](const auto& entry) {
        return entry.first != Weapons::WeaponConstants::GRENADE && entry.second.ExplosionRadius > 0.0f;
    }));
}

TEST_F(PackagedGameConfigTest, EveryWeaponOfThePoliceBotsAndGuardsNeverRunsDry) {
    // These characters never pick a weapon up: one that ran dry would leave them unarmed.
    const Rows::Settings& settings = m_config->Settings();
    // Pairs each weapon id with its user, so a weapon shared by several characters is reported for
    // each of them.
    std::vector<std::pair<std::string, std::string>> carried = {{settings.policeWeaponId, "the police defaults"},
                                                                {settings.playerBotWeaponId, "a bot player"},
                                                                {settings.guardWeaponId, "a guard"}};
    for (const auto& [id, row] : m_police.GetPolice()) {
        carried.emplace_back(row.weaponId, "the police row " + id);
    }
    for (const auto& [weaponId, user] : carried) {
        const auto weapon = m_weapons->GetWeaponById(weaponId);
        // Has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(weapon.has_value()) << user << " uses the weapon \"" << weaponId << "\"";
        EXPECT_TRUE(weapon->AmmoInfinite) << user << " carries \"" << weaponId << "\"";
    }
}

TEST_F(PackagedGameConfigTest, TheGrenadeTakesTimeToThrowAndCoolsDownAfterwards) {
    // The throw animation's speed is one over the throw time.
    const auto grenade = m_weapons->GetWeaponById(std::string(Weapons::WeaponConstants::GRENADE));
    ASSERT_TRUE(grenade.has_value());
    // A time of 0 would make that speed a division by zero; 0.5 seconds, for example, gives a
    // speed of 2.
    EXPECT_GT(grenade->SecondsToActivate, 0.0f);
    EXPECT_GT(grenade->ReloadTime, 0.0f);
}

TEST_F(PackagedGameConfigTest, AWinnersMapBarFillsWithinAFewDozenWins) {
    // The in-memory store begins empty, so the count starts from no saved wins and the test leaves
    // nothing on disk.
    MetaProgress::MetaProgressService progress(m_config, std::make_shared<engine::storage::MemorySettingsStore>());
    constexpr int32_t MOST_WINS = 60;
    int32_t wins = 0;
    // The cap ends the loop for a bar that keeps growing but never gets to 1. Together with the
    // checks below, a full bar after 10 to 60 wins passes.
    while (progress.GetMapProgress() < 1.0f && wins < MOST_WINS) {
        const float before = progress.GetMapProgress();
        progress.UpdateGameProgress(1);
        ++wins;
        ASSERT_GT(progress.GetMapProgress(), before) << "a win moves the bar forward, after " << wins << " wins";
    }
    // The exact comparison is meant: a bar that goes past 1 ends the loop too, but fails here.
    EXPECT_EQ(progress.GetMapProgress(), 1.0f) << "after " << wins << " wins";
    EXPECT_GE(wins, 10) << "the bar is not filled by a handful of wins";
}

TEST_F(PackagedGameConfigTest, EveryMatchIsBuiltOnItsLevelWithASpawnListForEachTeam) {
    // Equal counts show that no configured row was dropped while the matches were built.
    EXPECT_EQ(m_teamDeathMatch->Matches().size(), m_config->TeamDeathMatch().size());
    EXPECT_EQ(m_chasingMoney->Matches().size(), m_config->ChasingMoney().size());
    EXPECT_FALSE(m_teamDeathMatch->Matches().empty());
    EXPECT_FALSE(m_chasingMoney->Matches().empty());
    // Generic because the two modes have different match types. An ASSERT in here leaves only the
    // lambda, so the mode's own checks in the loop still run.
    const auto expectTeams = [](const auto& match) {
        ASSERT_EQ(match.TeamsSpawnPositions.size(), static_cast<std::size_t>(match.NumberOfTeams)) << *match.Id;
        for (const auto& team : match.TeamsSpawnPositions) {
            // Each member needs a place: a team of 4 needs at least 4 positions, and spare ones
            // are allowed.
            EXPECT_GE(team.size(), static_cast<std::size_t>(match.NumberOfMembersPerTeam)) << *match.Id;
        }
        EXPECT_GT(match.MatchSeconds, 0.0f) << *match.Id;
    };
    for (const auto& [id, match] : m_teamDeathMatch->Matches()) {
        expectTeams(match);
        EXPECT_GT(match.PointsGoal, 0) << id;
    }
    for (const auto& [id, match] : m_chasingMoney->Matches()) {
        expectTeams(match);
        EXPECT_FALSE(match.LevelInfo.CarrierWaves.empty()) << id;
        EXPECT_FALSE(match.MoneyPacks.empty()) << id;
        // One money threshold per level after the first, rising.
        EXPECT_EQ(match.MoneyProgressionLevels.size(), static_cast<std::size_t>(match.MaxProgressionLevel - 1)) << id;
        // Equal neighbours pass as sorted: 100, 100, 200 is accepted, 200, 100 is not.
        EXPECT_TRUE(std::is_sorted(match.MoneyProgressionLevels.begin(), match.MoneyProgressionLevels.end())) << id;
        // Guards the front() and back() calls below, which are undefined on an empty list.
        ASSERT_FALSE(match.PoliceLevelTimer.empty()) << id;
        // The timer holds one start time for each police level, so the first level applies from
        // the start of the match and the last must begin before the match ends.
        EXPECT_EQ(match.PoliceLevelTimer.front(), 0.0f) << id;
        EXPECT_TRUE(std::is_sorted(match.PoliceLevelTimer.begin(), match.PoliceLevelTimer.end())) << id;
        EXPECT_LT(match.PoliceLevelTimer.back(), match.MatchSeconds) << id;
    }
}

TEST_F(PackagedGameConfigTest, EveryPoliceLevelHasAPoliceRowAndItsQuotas) {
    EXPECT_TRUE(m_police.GetPoliceByLevel(1).has_value());
    for (const auto& [id, match] : m_chasingMoney->Matches()) {
        // Police levels count from 1 while the timer's entries count from 0: three entries mean
        // levels 1 to 3.
        const auto levels = static_cast<int32_t>(match.PoliceLevelTimer.size());
        for (int32_t level = 1; level <= levels; ++level) {
            EXPECT_TRUE(m_police.GetPoliceByLevel(level).has_value()) << id << " reaches police level " << level;
            EXPECT_TRUE(match.LevelInfo.PoliceWalkableAreasByLevel.contains(level)) << id << " level " << level;
        }
        // Strictly below the top level, so that every match can go beyond it: with 5 police levels
        // the setting may be at most 4.
        EXPECT_LT(m_config->Settings().policeLevelToShowPlayerMarkers, levels);
    }
}

TEST_F(PackagedGameConfigTest, TheLevelTableHasEveryStatAndWeaponAtEveryLevel) {
    // All matches share this one table, so it has to be as long as the longest of them needs:
    // maximum levels of 5 and 8 call for 8 entries.
    const auto& table = m_chasingMoney->MatchProgressionInfo().PlayerLevelInfo;
    int32_t longest = 0;
    for (const auto& [id, match] : m_chasingMoney->Matches()) {
        longest = std::max(longest, match.MaxProgressionLevel);
    }
    ASSERT_EQ(table.size(), static_cast<std::size_t>(longest));
    for (const auto& level : table) {
        // Each level lists every weapon, including those whose values do not change there, so a
        // lookup by level and weapon finds an entry.
        EXPECT_EQ(level.WeaponLevelInfo.size(), m_weapons->Weapons().size());
    }
    // The first level is the unscaled base, so its health equals the plain setting; a later level
    // has to bring more.
    EXPECT_EQ(table.front().PlayersHealth, m_config->Settings().playersHealth);
    EXPECT_GT(table.back().PlayersHealth, table.front().PlayersHealth);
}

TEST_F(PackagedGameConfigTest, EachGameLevelFindsItsMatch) {
    // The scene must be set before the event is sent, because the event carries no scene and the
    // services look it up through the callback.
    m_activeScene = k::Scenes::CMMAP_FOR_TEAMS;
    m_bus->Send(LevelInitializedEvent{});
    // The match id is an optional that stays empty when no match fits the level.
    EXPECT_TRUE(m_chasingMoney->CurrentMatch().Id.has_value());
    for (const std::string_view scene :
         {k::Scenes::TDMMAP_FOR_TEAMS, k::Scenes::TDMNEIGHBORHOOD_LEVEL, k::Scenes::TDMBANK_LEVEL}) {
        m_activeScene = scene;
        m_bus->Send(LevelInitializedEvent{});
        // Checked in every round so that a level left over from the previous scene cannot go
        // unnoticed.
        EXPECT_EQ(m_levels->CurrentLevel().Scene, scene);
        EXPECT_TRUE(m_teamDeathMatch->CurrentMatch().Id.has_value()) << scene;
    }
}

}  // namespace
}  // namespace GRVN::Services::Configs
