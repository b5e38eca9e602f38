/*
 * Pins how a level table is derived from base settings, weapon records and a tab of multiplier
 * rows. The helpers build a complete neutral tab and known base values; the builder tests alter
 * rows, build a table and read its entries by level index, where index 0 is level 1. An entry is
 * the base times the multiplier at that index, or the base itself once the list has run out.
 * Faulty input is checked through the log as well as the table, and a capture has to exist before
 * the build whose lines it records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Services/GameModes/ChasingMoney/MatchProgressionInfoBuilder.h"
#include "engine/testing/LogCapture.h"
#include "src/Support/LogLines.h"

namespace GRVN::Services::GameModes::ChasingMoney {
namespace {

using Builder = MatchProgressionInfoBuilder;
using QModules::GameConfiguration::ConfigLoader::Settings;
using Weapons::Data::WeaponInfo;

const std::vector<std::string> STAT_ROWS = {
    "player_health",     "player_dodge_cooldown",     "player_running_speed",
    "bot_health",        "bot_shooting_distance",     "bot_running_speed",
    "bot_angular_speed", "bot_aiming_angle_to_shoot", "weight_difficulty_kill_player"};

Builder::ProgressionRow StatRow(const std::string& id, std::vector<float> multipliers) {
    Builder::ProgressionRow row;
    row.id = id;
    row.multiplierValues = std::move(multipliers);
    return row;
}

// Weapon rows share the tab with the stat rows and are told apart by the "weapon_" prefix, so
// "rifle" is found as "weapon_rifle". Callers must use the same prefixed id as the tab key.
Builder::ProgressionRow WeaponRow(const std::string& weaponId, std::vector<float> multipliers) {
    Builder::ProgressionRow row;
    row.id = "weapon_" + weaponId;
    for (auto* list : {&row.weaponCapacity, &row.weaponRof, &row.weaponReloadTime, &row.weaponDamage,
                       &row.weaponBulletVelocity, &row.weaponBulletLifetime, &row.weaponExplosionRadius,
                       &row.weaponRagdollImpulse, &row.weaponAimingDistance}) {
        *list = multipliers;
    }
    return row;
}

// Every stat row with multiplier 1 at level 1 only, so later levels fall back to the base.
Builder::ProgressionTab NeutralStats() {
    Builder::ProgressionTab tab;
    // The tab key and the row's own id are kept equal. Leaving out an id would make the builder
    // log an error, and the tests that expect none would fail.
    for (const std::string& id : STAT_ROWS) {
        tab.emplace(id, StatRow(id, {1.0f}));
    }
    return tab;
}

Settings BaseSettings() {
    Settings settings;
    settings.playersHealth = 100;
    settings.playerDodgeCooldown = 3.0f;
    settings.playerRunningSpeed = 5.0f;
    settings.playerBotHealth = 80;
    settings.playerBotShootingDistance = 12.0f;
    settings.playerBotRunningSpeed = 4.0f;
    settings.playerBotAngularSpeed = 360.0f;
    settings.playerBotAimingAngleToShoot = 10.0f;
    return settings;
}

// Damage 7 gives a fraction under a multiplier of 1.5 (10.5), so the loss of the fraction in
// whole-number fields is visible, while Capacity 12 and BulletVelocity 40 stay whole (18 and 60).
WeaponInfo Weapon(const std::string& id) {
    WeaponInfo weapon;
    weapon.Id = id;
    weapon.Capacity = 12;
    weapon.AttackInterval = 0.25f;
    weapon.ReloadTime = 1.0f;
    weapon.Damage = 7;
    weapon.BulletVelocity = 40;
    weapon.BulletLifetime = 0.5f;
    weapon.ExplosionRadius = 2.0f;
    weapon.RagdollImpulse = 6.0f;
    weapon.AimingDistance = 14.0f;
    return weapon;
}

// Index 2 picks 1.5 from the three-element list and turns 100 into 150; index 3 is past its end,
// so 100 comes back unchanged. An empty list behaves that way from index 0. Both overloads run on
// each case: 7 × 1.5 stays 10.5 as a float and becomes 10 as an integer.
TEST(MatchProgressionInfoTest, GetValueMultipliesByTheLevelsElementOrByOnePastTheEnd) {
    struct Case {
        float base;
        int32_t levelIndex;
        std::vector<float> multipliers;
        float expectedFloat;
        int32_t expectedInt;
    };
    const std::vector<Case> cases = {
        {100, 0, {1, 1.25f, 1.5f}, 100, 100},
        {100, 2, {1, 1.25f, 1.5f}, 150, 150},
        {100, 3, {1, 1.25f, 1.5f}, 100, 100},
        {7, 1, {1, 1.5f}, 10.5f, 10},
        {7, 0, {}, 7, 7},
        {9, 1, {1, 0.5f}, 4.5f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.base << " at level index " << c.levelIndex);
        EXPECT_FLOAT_EQ(Data::MatchProgressionInfo::GetValue(c.base, c.levelIndex, c.multipliers), c.expectedFloat);
        // The cast picks the integer overload; without it the float one would run again and 10.5
        // would be compared with 10.
        EXPECT_EQ(Data::MatchProgressionInfo::GetValue(static_cast<int32_t>(c.base), c.levelIndex, c.multipliers),
                  c.expectedInt);
    }
}

TEST(MatchProgressionInfoBuilderTest, OneEntryPerLevelAndNoneForZero) {
    const Weapons::IWeaponsConfigService::WeaponsById noWeapons;
    // Zero is a valid count that yields an empty table without an error, and MAX_LEVEL_COUNT
    // itself is still accepted, so both ends of the range are inclusive.
    for (const int32_t count : {0, 1, 5, Builder::MAX_LEVEL_COUNT}) {
        engine::testing::LogCapture capture;
        const auto table = Builder::Build(BaseSettings(), noWeapons, count, NeutralStats());
        EXPECT_EQ(table.PlayerLevelInfo.size(), static_cast<std::size_t>(count)) << count;
        Tests::ExpectErrors(capture, {});
    }
}

TEST(MatchProgressionInfoBuilderTest, ALevelCountOutsideTheBoundIsLoggedAndBuildsNothing) {
    const Weapons::IWeaponsConfigService::WeaponsById noWeapons;
    // The count is refused rather than clamped: 1001 gives an empty table, not one with 1000
    // entries, and the log line names the refused number.
    for (const int32_t count : {-1, -100000, Builder::MAX_LEVEL_COUNT + 1, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(count);
        engine::testing::LogCapture capture;
        const auto table = Builder::Build(BaseSettings(), noWeapons, count, NeutralStats());
        EXPECT_TRUE(table.PlayerLevelInfo.empty());
        Tests::ExpectErrors(capture, {"[MatchProgressionInfoBuilder] Build: maxProgressionLevel " +
                                      std::to_string(count) + " is outside 0 to 1000; no level table is built"});
    }
}

TEST(MatchProgressionInfoBuilderTest, StatsAreBaseTimesMultiplierWithTheBaseBeyondTheList) {
    Builder::ProgressionTab tab = NeutralStats();
    // Assignment replaces the neutral row already stored under the id. With four levels and a list
    // of three, the last level has no multiplier of its own.
    tab["player_health"] = StatRow("player_health", {1, 1.25f, 1.5f});
    tab["bot_health"] = StatRow("bot_health", {1, 1.01f});
    tab["player_dodge_cooldown"] = StatRow("player_dodge_cooldown", {1, 0.5f});
    tab["weight_difficulty_kill_player"] = StatRow("weight_difficulty_kill_player", {2, 0.75f});

    const auto table = Builder::Build(BaseSettings(), {}, 4, tab);

    ASSERT_EQ(table.PlayerLevelInfo.size(), 4U);
    std::vector<int32_t> playersHealth;
    std::vector<int32_t> botHealth;
    for (const auto& level : table.PlayerLevelInfo) {
        playersHealth.push_back(level.PlayersHealth);
        botHealth.push_back(level.BotHealth);
    }
    // 100 × 1, × 1.25 and × 1.5, then the plain base at index 3; the last multiplier is not
    // carried on.
    EXPECT_THAT(playersHealth, ::testing::ElementsAre(100, 125, 150, 100));
    // 80 × 1.01 = 80.8, floored.
    EXPECT_THAT(botHealth, ::testing::ElementsAre(80, 80, 80, 80));
    EXPECT_FLOAT_EQ(table.PlayerLevelInfo[1].PlayerDodgeCooldown, 1.5f);
    // This modifier has no base setting and acts as if its base were 1: index 0 gives 2, index 1
    // gives 0.75, and index 2, past the list, gives 1.
    EXPECT_FLOAT_EQ(table.PlayerLevelInfo[0].WeightDifficultyKillPlayerModifier, 2.0f);
    EXPECT_FLOAT_EQ(table.PlayerLevelInfo[1].WeightDifficultyKillPlayerModifier, 0.75f);
    EXPECT_FLOAT_EQ(table.PlayerLevelInfo[2].WeightDifficultyKillPlayerModifier, 1.0f);
    EXPECT_FLOAT_EQ(table.PlayerLevelInfo[3].BotAngularSpeed, 360.0f);
}

TEST(MatchProgressionInfoBuilderTest, WeaponValuesFollowTheirRowAndTheIntervalIsScaledByTheRofMultiplier) {
    Builder::ProgressionTab tab = NeutralStats();
    tab.emplace("weapon_rifle", WeaponRow("rifle", {1, 1.5f}));
    Weapons::IWeaponsConfigService::WeaponsById weapons;
    weapons.emplace("rifle", Weapon("rifle"));

    const auto table = Builder::Build(BaseSettings(), weapons, 3, tab);

    ASSERT_EQ(table.PlayerLevelInfo.size(), 3U);
    // Index 1 uses the 1.5 in each list. AttackInterval is multiplied, not divided, by weaponRof:
    // 0.25 × 1.5 = 0.375, so a multiplier above 1 means slower fire. Damage is 10.5 with the
    // fraction dropped.
    const Data::WeaponLevelInfo& second = table.PlayerLevelInfo[1].WeaponLevelInfo.at("rifle");
    EXPECT_EQ(second, (Data::WeaponLevelInfo{.WeaponId = "rifle",
                                             .Capacity = 18,
                                             .AttackInterval = 0.375f,
                                             .ReloadTime = 1.5f,
                                             .Damage = 10,
                                             .BulletVelocity = 60,
                                             .BulletLifetime = 0.75f,
                                             .ExplosionRadius = 3.0f,
                                             .RagdollImpulse = 9.0f,
                                             .AimingDistance = 21.0f}));
    EXPECT_EQ(table.PlayerLevelInfo[2].WeaponLevelInfo.at("rifle").Damage, 7);
}

TEST(MatchProgressionInfoBuilderTest, AWeaponWithoutARowIsLeftOutAndLoggedAtEveryLevel) {
    Builder::ProgressionTab tab = NeutralStats();
    tab.emplace("weapon_grenade", WeaponRow("grenade", {1}));
    Weapons::IWeaponsConfigService::WeaponsById weapons;
    weapons.emplace("grenade", Weapon("grenade"));
    weapons.emplace("pistol", Weapon("pistol"));

    engine::testing::LogCapture capture;
    const auto table = Builder::Build(BaseSettings(), weapons, 2, tab);

    for (const auto& level : table.PlayerLevelInfo) {
        ASSERT_EQ(level.WeaponLevelInfo.size(), 1U);
        EXPECT_TRUE(level.WeaponLevelInfo.contains("grenade"));
    }
    const std::string missing = "Weapon pistol not found in playersProgressionChasingMoney";
    // One warning per level, so two for two levels, unlike a missing stat row, which is logged
    // once per build. With logging disabled nothing is captured, hence the zero.
    const int32_t expected = GRVNLogger::LogsEnabled() ? 2 : 0;
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), expected);
    if (GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, missing));
    }
    Tests::ExpectErrors(capture, {});
}

TEST(MatchProgressionInfoBuilderTest, AMissingStatRowOrListIsLoggedOnceAndKeepsTheBase) {
    Builder::ProgressionTab tab = NeutralStats();
    tab.erase("player_health");
    // Three kinds of gap are set up: a row that is absent, a row with an empty list, and a weapon
    // row that lacks just one of its lists.
    tab["bot_health"] = StatRow("bot_health", {});
    Builder::ProgressionRow rifle = WeaponRow("rifle", {1, 2});
    rifle.weaponDamage.clear();
    tab.emplace("weapon_rifle", rifle);
    Weapons::IWeaponsConfigService::WeaponsById weapons;
    weapons.emplace("rifle", Weapon("rifle"));

    engine::testing::LogCapture capture;
    const auto table = Builder::Build(BaseSettings(), weapons, 3, tab);

    ASSERT_EQ(table.PlayerLevelInfo.size(), 3U);
    EXPECT_EQ(table.PlayerLevelInfo[1].PlayersHealth, 100);
    EXPECT_EQ(table.PlayerLevelInfo[1].BotHealth, 80);
    EXPECT_EQ(table.PlayerLevelInfo[1].WeaponLevelInfo.at("rifle").Damage, 7);
    // Only the emptied list falls back: Damage stays 7 while Capacity still gets 12 × 2 = 24 from
    // the same row.
    EXPECT_EQ(table.PlayerLevelInfo[1].WeaponLevelInfo.at("rifle").Capacity, 24);
    // Three levels are built, yet each gap is expected in the log once.
    Tests::ExpectErrors(
        capture,
        {"[MatchProgressionInfoBuilder] Build: progression row player_health not found; its base value is kept",
         "[MatchProgressionInfoBuilder] Build: progression row bot_health has no multiplierValues list; its base "
         "value is kept",
         "[MatchProgressionInfoBuilder] Build: progression row weapon_rifle has no weaponDamage list; its base value "
         "is kept"});
}

}  // namespace
}  // namespace GRVN::Services::GameModes::ChasingMoney
