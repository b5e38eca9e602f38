/*
 * Exercises loading a configuration from packaged resource files. A variant is chosen from the
 * variant file and the settings store, its name is turned into a resource path, and the text found
 * there becomes the shared AConfigData instance and is reported to the tracker. The tests follow
 * that path to its good end and break it at each stage, checking the log lines, the tracker and
 * the shared instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ConfigValuesTestSupport.h"
#include "QModules/GameConfiguration/ConfigLoader/OfflineConfigDataLoader.h"
#include "QModules/GameConfiguration/Variants/OfflineVariantSelector.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace QModules::GameConfiguration::ConfigLoader {
namespace {

using Testing::TestRoot;

constexpr const char* PREFIX = "<color=#D9E042>[Game Configuration] </color>";

class OfflineConfigDataLoaderTest : public ::testing::Test {
protected:
    // The shared instance outlives a test, so it is cleared before and after each one. Storing B
    // as the earlier choice makes the selection predictable, although A and B have equal weights.
    void SetUp() override {
        AConfigData::ClearInstance();
        m_folder.Write("Configs/VariantConfig", R"({"Variants": [{"variant": "A", "weight": 1}, {"variant": "B",
                                                    "weight": 1}]})");
        m_store->SetString(OfflineVariantSelector::STORED_SETTINGS_KEY, "B");
    }
    void TearDown() override { AConfigData::ClearInstance(); }

    // Each call builds a new loader, but the tracker, store and folder belong to the fixture, so
    // tests can write files first and inspect the effects afterwards.
    OfflineConfigDataLoader Loader(
        std::shared_ptr<const GeneratedFileSettings> settings = std::make_shared<const GeneratedFileSettings>()) const {
        return OfflineConfigDataLoader(m_tracker, std::move(settings),
                                       std::make_shared<const engine::assets::Resources>(m_folder.Root()), m_store);
    }
    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::vector<std::string> lines;
        for (const std::string& line : m_log.Lines(level)) {
            // rfind with position 0 matches only at the start of the line. Lines without the
            // module's prefix are dropped, and the prefix is cut off the rest.
            if (line.rfind(PREFIX, 0) == 0) {
                lines.push_back(line.substr(std::string(PREFIX).size()));
            }
        }
        return lines;
    }

    Testing::ResourceFolder m_folder;
    std::shared_ptr<engine::storage::MemorySettingsStore> m_store =
        std::make_shared<engine::storage::MemorySettingsStore>();
    std::shared_ptr<GameConfigurationTracker> m_tracker = std::make_shared<GameConfigurationTracker>(m_store);
    // The fixed seed keeps any random choice the same from run to run.
    engine::Random m_random{3};
    engine::testing::LogCapture m_log;
};

TEST_F(OfflineConfigDataLoaderTest, LoadsTheChosenVariantsFileAndReportsItsVariant) {
    // The file is found under the selected name B, but its own variant says B-2. The two differ on
    // purpose, to show that the tracker receives the name from inside the file.
    m_folder.Write("Configs/GameConfig_B", R"({"variant": "B-2", "ints": {"settings.main.playersHealth": 90}})");
    const auto root = Loader().Load<TestRoot>(m_random);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ints.at("settings.main.playersHealth"), 90);
    EXPECT_EQ(AConfigData::Instance(), root);
    EXPECT_EQ(m_tracker->userData().config, "B-2");
    EXPECT_EQ(Lines(engine::LogLevel::Info), std::vector<std::string>{"Loading Variant: B,force? (False)"});
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(OfflineConfigDataLoaderTest, AMissingFileIsLoggedAndGivesNothing) {
    EXPECT_EQ(Loader().Load<TestRoot>(m_random), nullptr);
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{"Couldn't find 'Configs/GameConfig_B' file on a Resource folder. Variant = B"});
    // The loading line appears even though the file is missing, so on its own it is no sign of
    // success.
    EXPECT_EQ(Lines(engine::LogLevel::Info), std::vector<std::string>{"Loading Variant: B,force? (False)"});
    EXPECT_EQ(m_tracker->userData().config, "UNDEFINED");
    EXPECT_FALSE(AConfigData::HasInstance());
}

TEST_F(OfflineConfigDataLoaderTest, TextThatDoesNotReadEndsTheLoadWithoutReporting) {
    // The variant must be text, so the number 7 makes the read fail. Unlike with a missing file,
    // the loading line is then absent too.
    m_folder.Write("Configs/GameConfig_B", R"({"variant": 7})");
    EXPECT_EQ(Loader().Load<TestRoot>(m_random), nullptr);
    const std::vector<std::string> errors = Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Couldn't read 'Configs/GameConfig_B': ", 0), 0u) << errors[0];
    EXPECT_EQ(Lines(engine::LogLevel::Info), std::vector<std::string>{});
    EXPECT_EQ(m_tracker->userData().config, "UNDEFINED");
}

TEST_F(OfflineConfigDataLoaderTest, NoVariantChosenIsABadSelection) {
    // The stored choice is removed below and the one listed variant has weight 0, so the selection
    // has nothing to pick and returns an empty name.
    m_folder.Write("Configs/VariantConfig", R"({"Variants": [{"variant": "A", "weight": 0}]})");
    m_store->DeleteAll();
    EXPECT_EQ(Loader().Load<TestRoot>(m_random), nullptr);
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{"Bad variant selection. Variant is null or empty :: variant = "});
}

TEST_F(OfflineConfigDataLoaderTest, OnlyListedVariantsBecomeResourcePaths) {
    m_folder.Write("Configs/GameConfig_A", R"({"variant": "A"})");
    // The file for C exists but C is not in the variant file, so its refusal comes from the list
    // and not from a missing file. The same check stops a name that would step out of the folder.
    m_folder.Write("Configs/GameConfig_C", R"({"variant": "C"})");
    const OfflineConfigDataLoader loader = Loader();
    EXPECT_NE(loader.LoadVariant<TestRoot>("A"), nullptr);
    EXPECT_EQ(loader.LoadVariant<TestRoot>("C"), nullptr);
    EXPECT_EQ(loader.LoadVariant<TestRoot>("../GameConfig_A"), nullptr);
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              (std::vector<std::string>{"Variant 'C' is not in the variant file",
                                        "Variant '../GameConfig_A' is not in the variant file"}));
}

TEST_F(OfflineConfigDataLoaderTest, IsValidOnlyWithValidFileSettings) {
    auto settings = std::make_shared<GeneratedFileSettings>();
    std::vector<std::string> errors;
    // Default settings name no output folder, which is enough to make the loader invalid. Null
    // settings are accepted by the constructor and fail the same check at the end.
    EXPECT_FALSE(Loader(settings).IsValid(errors));
    EXPECT_EQ(errors, std::vector<std::string>{"Invalid File settings"});
    settings->SetOutputFolder({"guid", "Assets/Generated"});
    errors.clear();
    EXPECT_TRUE(Loader(settings).IsValid(errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(Loader(nullptr).IsValid(errors));
}

}  // namespace
}  // namespace QModules::GameConfiguration::ConfigLoader
