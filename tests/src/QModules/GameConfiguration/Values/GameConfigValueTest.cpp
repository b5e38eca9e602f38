/*
 * Exercises the typed configuration values, which hold a tab, id and field to look up and a
 * default to fall back on. A read asks the current configuration root, and TestRoot's counter
 * shows how often that really happens. A found value is kept in the object, while a miss is not
 * remembered. Because the current root is shared by all tests in the process, the fixture clears
 * it around each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../ConfigValuesTestSupport.h"
#include "QModules/GameConfiguration/Values/GameConfigBool.h"
#include "QModules/GameConfiguration/Values/GameConfigBoolList.h"
#include "QModules/GameConfiguration/Values/GameConfigDouble.h"
#include "QModules/GameConfiguration/Values/GameConfigDoubleList.h"
#include "QModules/GameConfiguration/Values/GameConfigDuration.h"
#include "QModules/GameConfiguration/Values/GameConfigDurationList.h"
#include "QModules/GameConfiguration/Values/GameConfigFloat.h"
#include "QModules/GameConfiguration/Values/GameConfigFloatList.h"
#include "QModules/GameConfiguration/Values/GameConfigInt.h"
#include "QModules/GameConfiguration/Values/GameConfigIntList.h"
#include "QModules/GameConfiguration/Values/GameConfigLong.h"
#include "QModules/GameConfiguration/Values/GameConfigLongList.h"
#include "QModules/GameConfiguration/Values/GameConfigString.h"
#include "QModules/GameConfiguration/Values/GameConfigStringList.h"
#include "QModules/GameConfiguration/Values/GameConfigVector2.h"
#include "QModules/GameConfiguration/Values/GameConfigVector2List.h"
#include "QModules/GameConfiguration/Values/GameConfigVector3.h"
#include "QModules/GameConfiguration/Values/GameConfigVector3List.h"
#include "QModules/GameConfiguration/Values/GameConfigVector4.h"
#include "QModules/GameConfiguration/Values/GameConfigVector4List.h"
#include "engine/json/Record.h"
#include "engine/testing/LogCapture.h"

namespace QModules::GameConfiguration {
namespace {

using ConfigLoader::AConfigData;
using ConfigLoader::Duration;
using Testing::TestRoot;

class GameConfigValueTest : public ::testing::Test {
protected:
    // A root left by an earlier test would answer lookups in tests that expect no configuration.
    // Clearing on both sides also protects tests that don't use this fixture.
    void SetUp() override { AConfigData::ClearInstance(); }
    void TearDown() override { AConfigData::ClearInstance(); }

    static std::shared_ptr<const TestRoot> Register(const std::string& text) {
        // Reading also makes the new root the current one, replacing the previous root; the tests
        // depend on this effect as much as on the returned pointer, which they use to inspect the
        // lookup count.
        auto root = AConfigData::Read<TestRoot>(text);
        // A non-fatal check, because the fatal assertions of GoogleTest can only be used in
        // functions that return void.
        EXPECT_NE(root, nullptr) << text;
        return root;
    }
};

// Every kind reads its default without a configuration, and once through the current one.
template <typename Value, typename T>
void ExpectDefaultWithoutConfiguration(T defaultValue) {
    // T is deduced from the argument and compared without tolerance, since the default must come
    // back unchanged.
    const Value value("settings", "main", "missing", defaultValue);
    EXPECT_EQ(value.value(), defaultValue);
    // The conversion operator must agree with value().
    EXPECT_EQ(static_cast<T>(value), defaultValue);
    // A default in use doesn't count as having a value.
    EXPECT_FALSE(value.HasValue());
}

TEST_F(GameConfigValueTest, EveryKindGivesItsDefaultWithoutAConfiguration) {
    ExpectDefaultWithoutConfiguration<GameConfigString>(std::string("pistol"));
    // Braced types make the deduced T the exact element type of the value class.
    ExpectDefaultWithoutConfiguration<GameConfigInt>(int32_t{3});
    // 1 << 40 is 1099511627776, beyond 32 bits, so a default narrowed to int32_t on the way would
    // be noticed.
    ExpectDefaultWithoutConfiguration<GameConfigLong>(int64_t{1} << 40);
    ExpectDefaultWithoutConfiguration<GameConfigFloat>(1.5f);
    ExpectDefaultWithoutConfiguration<GameConfigDouble>(2.25);
    ExpectDefaultWithoutConfiguration<GameConfigBool>(true);
    ExpectDefaultWithoutConfiguration<GameConfigDuration>(Duration(90.0f));
    ExpectDefaultWithoutConfiguration<GameConfigVector2>(glm::vec2(1.0f, 2.0f));
    ExpectDefaultWithoutConfiguration<GameConfigVector3>(glm::vec3(1.0f, 2.0f, 3.0f));
    ExpectDefaultWithoutConfiguration<GameConfigVector4>(glm::vec4(1.0f));
    ExpectDefaultWithoutConfiguration<GameConfigStringList>(std::vector<std::string>{"a"});
    ExpectDefaultWithoutConfiguration<GameConfigIntList>(std::vector<int32_t>{1, 2});
    ExpectDefaultWithoutConfiguration<GameConfigLongList>(std::vector<int64_t>{3});
    ExpectDefaultWithoutConfiguration<GameConfigFloatList>(std::vector<float>{0.5f});
    ExpectDefaultWithoutConfiguration<GameConfigDoubleList>(std::vector<double>{0.25});
    ExpectDefaultWithoutConfiguration<GameConfigBoolList>(std::vector<bool>{true, false});
    ExpectDefaultWithoutConfiguration<GameConfigDurationList>(std::vector<Duration>{Duration(1.0f)});
    ExpectDefaultWithoutConfiguration<GameConfigVector2List>(std::vector<glm::vec2>{glm::vec2(1.0f)});
    ExpectDefaultWithoutConfiguration<GameConfigVector3List>(std::vector<glm::vec3>{glm::vec3(1.0f)});
    ExpectDefaultWithoutConfiguration<GameConfigVector4List>(std::vector<glm::vec4>{glm::vec4(1.0f)});
}

TEST_F(GameConfigValueTest, AFailedLookupIsRetriedAtEachReadAndAFoundValueIsKept) {
    // One object is read under three successive roots, because what it keeps between reads is what
    // is being tested.
    const GameConfigInt health("settings", "main", "playersHealth", 100);
    const auto empty = Register(R"({"variant": "A"})");
    EXPECT_EQ(health.value(), 100);
    EXPECT_EQ(health.value(), 100);
    // Two reads made two lookups: had the first miss been stored, the second read would not have
    // asked, and the value could never appear later.
    EXPECT_EQ(empty->lookups, 2);

    const auto first = Register(R"({"variant": "B", "ints": {"settings.main.playersHealth": 120}})");
    EXPECT_EQ(health.value(), 120);
    EXPECT_EQ(static_cast<int32_t>(health), 120);
    // Here two reads, one through value() and one through the conversion, cost a single lookup, as
    // the first hit is stored.
    EXPECT_EQ(first->lookups, 1);

    const auto later = Register(R"({"variant": "C", "ints": {"settings.main.playersHealth": 150}})");
    // The stored 120 outlives the change of root: the new 150 is never seen and the new root isn't
    // even asked. An object that has to follow a new configuration must therefore be created
    // afresh.
    EXPECT_EQ(health.value(), 120);
    EXPECT_EQ(later->lookups, 0);
}

TEST_F(GameConfigValueTest, AValueNotMarkedDynamicNeverLooksUp) {
    const auto root = Register(R"({"ints": {"settings.main.playersHealth": 120}})");
    GameConfigInt health("settings", "main", "playersHealth", 100);
    // With the flag off the default wins even though the root holds 120 for this very path.
    health.SetIsDynamicValid(false);
    EXPECT_EQ(health.value(), 100);
    EXPECT_EQ(root->lookups, 0);
}

TEST_F(GameConfigValueTest, AValueOfAnotherKindGivesTheDefaultWithAnError) {
    // The path exists but under texts, so the lookup succeeds and returns a string to a value that
    // wants an int.
    Register(R"({"texts": {"settings.main.playersHealth": "lots"}})");
    engine::testing::LogCapture log;
    const GameConfigInt health("settings", "main", "playersHealth", 100);
    EXPECT_EQ(health.value(), 100);
    EXPECT_FALSE(health.HasValue());
    // One error in total after both value() and HasValue() were called.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(GameConfigValueTest, ReadsFromItsAssetAndFindsDurations) {
    std::string error;
    // The default is itself a nested object, as a duration is stored by its secondsValue.
    const std::optional<GameConfigDuration> timer = engine::json::FromText<GameConfigDuration>(
        R"({"m_defaultValue": {"secondsValue": 60}, "m_isDynamicValid": true, "m_tab": "chasingMoney",
            "m_id": "m", "m_field": "matchTimer"})",
        &error);
    ASSERT_TRUE(timer.has_value()) << error;
    // Read before any root is registered, so the 60 seconds come from the asset's default; this
    // miss must not stop the next read from finding 180.
    EXPECT_EQ(timer->value(), Duration(60.0f));
    // The returned pointer is dropped, so the current instance alone has to keep the root alive
    // for the read below.
    Register(R"({"durations": {"chasingMoney.m.matchTimer": {"secondsValue": 180}}})");
    EXPECT_EQ(timer->value(), Duration(180.0f));
}

}  // namespace
}  // namespace QModules::GameConfiguration
