/*
 * Pins down how JSON text becomes a ConfigData. Most tests pass a small document through Read and
 * then look at single rows; the enum test calls the JSON reader itself because some of its inputs
 * have to fail. Between them they fix the tolerance for letter case, unknown and missing members,
 * the order of rows, the accepted enum spellings, and the per-row dictionary that is filled after
 * reading.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "engine/json/Record.h"

namespace {

using GRVN::Services::Vibrations::VibrationType;
using GRVN::Services::Weapons::Data::WeaponType;
using QModules::GameConfiguration::ConfigLoader::ConfigData;
using QModules::GameConfiguration::ConfigLoader::Duration;
using QModules::GameConfiguration::ConfigLoader::Settings;
using QModules::GameConfiguration::ConfigLoader::Version;

// A read error is recorded with EXPECT because the fatal ASSERT forms cannot be used in a function
// that returns a value. The test then goes on with an empty ConfigData, so a later at() on a
// missing row throws.
ConfigData Read(const std::string& text) {
    std::string error;
    const std::optional<ConfigData> config = engine::json::FromText<ConfigData>(text, &error);
    EXPECT_TRUE(config.has_value()) << error;
    return config.value_or(ConfigData());
}

TEST(ConfigDataTest, MatchesMembersIgnoringCaseIgnoresUnknownOnesAndLeavesMissingOnesEmpty) {
    const ConfigData config = Read(R"({
        "VARIANT": "B",
        "Settings": {"main": {"ID": "main", "PlayersHealth": 120, "PLAYERSDEFAULTWEAPONID": "pistol",
                              "dropWeaponDisappear": true, "noSuchField": [1, 2]}},
        "weapons": {"rifle": {"id": "rifle", "capacity": 30}},
        "extraTab": {"x": {}}
    })");
    EXPECT_EQ(config.variant, "B");
    const Settings& settings = config.settings.at("main");
    EXPECT_EQ(settings.id, "main");
    EXPECT_EQ(settings.playersHealth, 120);
    EXPECT_EQ(settings.playersDefaultWeaponId, "pistol");
    EXPECT_TRUE(settings.dropWeaponDisappear);

    const auto& rifle = config.weapons.at("rifle");
    EXPECT_EQ(rifle.capacity, 30);
    // The rifle row gives only id and capacity, so these checks show what a missing member holds:
    // zero, false, empty text or the NoWeapon value.
    EXPECT_EQ(rifle.rof, 0.0f);
    EXPECT_FALSE(rifle.ammoInfinite);
    EXPECT_EQ(rifle.buttonIcon, "");
    EXPECT_EQ(rifle.weaponType, WeaponType::NoWeapon);
    EXPECT_TRUE(config.version.empty());
    EXPECT_TRUE(config.levels.empty());
}

TEST(ConfigDataTest, TabsKeepTheFilesOrderAndKeyRowsByMemberNameWhateverTheirId) {
    const ConfigData config = Read(R"({"weapons": {"smg": {"id": "smg"}, "grenade": {}, "Rifle": {"id": "rifle"}}})");
    std::vector<std::string> keys;
    std::vector<std::string> ids;
    for (const auto& [key, row] : config.weapons) {
        keys.push_back(key);
        ids.push_back(row.id);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"smg", "grenade", "Rifle"}));
    EXPECT_EQ(ids, (std::vector<std::string>{"smg", "", "rifle"}));
    // Letter case is ignored for the declared members but not for row keys: the row is stored
    // under "Rifle", and its id "rifle" does not make it findable under that spelling.
    EXPECT_EQ(config.weapons.count("rifle"), 0u);
}

TEST(ConfigDataTest, ReadsEnumsFromNumbersOrNames) {
    struct Case {
        std::string weaponType;
        std::string haptic;
        std::optional<std::pair<WeaponType, VibrationType>> expected;
    };
    // A number must belong to the enum and a name may be in any case. Weapon type 3 and haptic 5
    // lie outside their enums and "Laser" is no known name; one such value makes the whole
    // document fail, not just its row.
    const std::vector<Case> cases = {
        {"1", "4", std::pair{WeaponType::WithRifle, VibrationType::Nope}},
        {R"("WithPistol")", R"("Peek")", std::pair{WeaponType::WithPistol, VibrationType::Peek}},
        {R"("withrifle")", R"("pop")", std::pair{WeaponType::WithRifle, VibrationType::Pop}},
        {"0", R"("None")", std::pair{WeaponType::NoWeapon, VibrationType::None}},
        {"3", "1", std::nullopt},
        {R"("Laser")", "1", std::nullopt},
        {"1", "5", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string text = R"({"weapons":{"w":{"weaponType":)" + c.weaponType +
                                 R"(}},"settings":{"main":{"hapticShooting":)" + c.haptic + "}}}";
        std::string error;
        const std::optional<ConfigData> config = engine::json::FromText<ConfigData>(text, &error);
        // This has to be fatal: once both sides agree, a present config guarantees that c.expected
        // can be dereferenced below.
        ASSERT_EQ(config.has_value(), c.expected.has_value()) << text << ": " << error;
        if (config) {
            EXPECT_EQ(config->weapons.at("w").weaponType, c.expected->first) << text;
            EXPECT_EQ(config->settings.at("main").hapticShooting, c.expected->second) << text;
        }
    }
}

TEST(ConfigDataTest, ReadsDurationsVectorsAndLists) {
    const ConfigData config = Read(R"({
        "chasingMoney": {"m": {"matchTimer": {"secondsValue": 90}, "policeLevelTimer": [{"secondsValue": 30},
                               {"SecondsValue": 45.5}], "moneyPacks": [{"x": 10, "y": 3}, {"X": 50}],
                               "moneyProgressionLevels": [100, 250]}},
        "settings": {"main": {"dropWeaponDirections": [{"x": 1, "y": 0, "z": -1}]}},
        "levels": {"l": {"vehiclesAvailable": ["taxi", "van"], "playerSpawnPosition": "[[{\"x\":1}]]"}},
        "playersProgressionChasingMoney": {"playerBotHealth": {"multiplierValues": [1, 1.5]}}
    })");
    const auto& match = config.chasingMoney.at("m");
    EXPECT_EQ(static_cast<float>(match.matchTimer), 90.0f);
    EXPECT_EQ(match.policeLevelTimer, (std::vector<Duration>{Duration(30.0f), Duration(45.5f)}));
    // The second pack gives only X, so its y stays 0 and it reads as (50, 0).
    EXPECT_EQ(match.moneyPacks, (std::vector<glm::vec2>{{10.0f, 3.0f}, {50.0f, 0.0f}}));
    EXPECT_EQ(match.moneyProgressionLevels, (std::vector<int32_t>{100, 250}));
    EXPECT_EQ(config.settings.at("main").dropWeaponDirections, std::vector<glm::vec3>{glm::vec3(1.0f, 0.0f, -1.0f)});
    EXPECT_EQ(config.levels.at("l").vehiclesAvailable, (std::vector<std::string>{"taxi", "van"}));
    // The spawn position is itself JSON inside a string. It is kept as text with only the string
    // escapes removed, not parsed further.
    EXPECT_EQ(config.levels.at("l").playerSpawnPosition, R"([[{"x":1}]])");
    EXPECT_EQ(config.playersProgressionChasingMoney.at("playerBotHealth").multiplierValues,
              (std::vector<float>{1.0f, 1.5f}));
}

TEST(ConfigDataTest, SettingsDeclaresItsIdAndOneHundredAndThreeFields) {
    // The total is 104 with the id counted, so adding or removing a declared field means changing
    // this number too.
    EXPECT_EQ(std::tuple_size_v<decltype(Settings::Fields())>, 1u + 103u);
}

TEST(ConfigDataTest, PathLookupsAreNotImplemented) {
    const ConfigData config = Read(R"({"settings": {"main": {"playersHealth": 100}}})");
    // The value starts out filled so that the check below can tell a cleared value from one left
    // untouched by the failed lookup.
    std::any value = 7;
    std::string error;
    EXPECT_FALSE(config.InternalTryGetValue("settings", "main", "playersHealth", value, &error));
    EXPECT_FALSE(value.has_value());
    EXPECT_EQ(error, "Not implemented: path lookup of settings.main.playersHealth");
    EXPECT_FALSE(config.InternalTryGetValue("settings", "main", "playersHealth", value, nullptr));
}

TEST(ConfigDataTest, RowDictionaryHoldsCopiesOfEveryFieldButTheIdInDeclarationOrder) {
    Version version;
    version.id = "main";
    version.patch = 7;
    version.name = "seven";
    // The dictionary is filled here from the current field values, so the fields have to be set
    // first. Changing version.name afterwards reaches neither the copy nor its dictionary, which
    // still says "seven".
    version.OnAfterDeserialize();
    const Version copy = version;
    version.name = "changed";

    std::vector<std::string> names;
    for (const auto& [name, value] : copy.dict) {
        names.push_back(name);
    }
    // weight is listed although it was never set, because the dictionary follows the declared
    // fields and not the ones that were given a value.
    EXPECT_EQ(names, (std::vector<std::string>{"patch", "name", "weight"}));
    EXPECT_EQ(std::any_cast<int32_t>(copy.dict.at("patch")), 7);
    EXPECT_EQ(std::any_cast<std::string>(copy.dict.at("name")), "seven");
}

}  // namespace
