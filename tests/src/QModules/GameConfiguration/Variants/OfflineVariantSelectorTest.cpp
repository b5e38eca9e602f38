/*
 * Checks how a variant is chosen by weight, remembered in a settings store and replaced when the
 * remembered name no longer fits the variant file. The static pick is tested first with given
 * draws; the later tests go through a resource folder, a settings store, a seeded random source
 * and a log capture, shared within a test. Selectors are built anew per call, so whatever carries
 * over from one selection to the next has to come from the store or the folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ConfigValuesTestSupport.h"
#include "QModules/GameConfiguration/Variants/OfflineVariantSelector.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace QModules::GameConfiguration {
namespace {

constexpr const char* KEY = "QModules.GameConfiguration.ConfigData_Variant";
constexpr const char* PREFIX = "<color=#D9E042>[Game Configuration] </color>";

// Shares are laid end to end in list order, with the lower bound included. For weights 1 and 3, A
// owns 0 up to but not including 1 and B owns the rest up to 4. A draw equal to the total still
// goes to the last variant with a positive weight, so 4.0 gives B.
TEST(OfflineVariantSelectorPickTest, EachVariantOwnsAHalfOpenShareOfTheWeights) {
    const std::vector<BaseVariant> ab = {{"A", 1.0f}, {"B", 3.0f}};
    // Zero and negative weights own no share and do not lower the total: 1 + 1 = 2, not 0. Draw 0
    // skips Z and gives A, and draw 2 gives B rather than the trailing E.
    const std::vector<BaseVariant> withBlanks = {{"Z", 0.0f}, {"A", 1.0f}, {"N", -2.0f}, {"B", 1.0f}, {"E", 0.0f}};
    struct Case {
        const std::vector<BaseVariant>* variants;
        float draw;
        std::optional<std::string> chosen;
    };
    const std::vector<Case> cases = {
        {&ab, 0.0f, "A"},         {&ab, 0.5f, "A"},         {&ab, 0.999f, "A"},
        {&ab, 1.0f, "B"},         {&ab, 3.5f, "B"},         {&ab, 4.0f, "B"},
        {&withBlanks, 0.0f, "A"}, {&withBlanks, 1.0f, "B"}, {&withBlanks, 2.0f, "B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OfflineVariantSelector::Pick(*c.variants, c.draw), c.chosen) << c.draw;
    }
    EXPECT_EQ(OfflineVariantSelector::TotalWeight(ab), 4.0f);
    EXPECT_EQ(OfflineVariantSelector::TotalWeight(withBlanks), 2.0f);
    // With no positive weight there is no share to land in, so the result is empty rather than a
    // fallback to the first entry.
    EXPECT_EQ(OfflineVariantSelector::Pick({{"A", 0.0f}, {"B", -1.0f}}, 0.0f), std::nullopt);
    EXPECT_EQ(OfflineVariantSelector::Pick({}, 0.0f), std::nullopt);
}

class OfflineVariantSelectorTest : public ::testing::Test {
protected:
    // Each call returns a new selector that shares the store but has read nothing yet, much like a
    // restart of the game with its settings kept.
    OfflineVariantSelector Selector() const {
        return OfflineVariantSelector(std::make_shared<const GeneratedFileSettings>(),
                                      std::make_shared<const engine::assets::Resources>(m_folder.Root()), m_store);
    }
    void WriteVariants(const std::string& variants) const {
        m_folder.Write("Configs/VariantConfig", R"({"Variants": [)" + variants + "]}");
    }

    Testing::ResourceFolder m_folder;
    std::shared_ptr<engine::storage::MemorySettingsStore> m_store =
        std::make_shared<engine::storage::MemorySettingsStore>();
    // The fixed seed makes the draws repeat from run to run, so the counts tested below do not
    // vary by chance.
    engine::Random m_random{7};
    engine::testing::LogCapture m_log;
};

TEST_F(OfflineVariantSelectorTest, ADrawIsStoredSavedAndKeptWithoutDrawingAgain) {
    WriteVariants(R"({"variant": "A", "weight": 1}, {"variant": "B", "weight": 3})");
    const std::string chosen = Selector().Select(m_random);
    ASSERT_TRUE(chosen == "A" || chosen == "B") << chosen;
    // The choice must be both written and saved, as the next selector learns of it through the
    // store alone.
    EXPECT_EQ(m_store->GetString(KEY), chosen);
    EXPECT_EQ(m_store->SaveCount(), 1);

    engine::Random untouched{7};
    // This copy goes through five selections while the other generator stays put. If a selection
    // consumed a number, the next values of the two would differ.
    engine::Random afterwards = untouched;
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Selector().Select(afterwards), chosen);
    }
    EXPECT_EQ(afterwards.Value(), untouched.Value());
    EXPECT_EQ(m_store->SaveCount(), 1);
    EXPECT_EQ(Selector().GetAllVariants(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Selector().GetAllVariantsInString(), "A|B");
    EXPECT_EQ(m_log.Count(engine::LogLevel::Error), 0);
}

TEST_F(OfflineVariantSelectorTest, DrawsFollowTheWeights) {
    WriteVariants(R"({"variant": "A", "weight": 1}, {"variant": "Never", "weight": 0}, {"variant": "B", "weight": 3})");
    int32_t countA = 0;
    for (int32_t i = 0; i < 400; ++i) {
        // Forgetting the stored choice forces a new draw in each round; otherwise the first result
        // would be repeated 400 times.
        m_store->DeleteAll();
        const std::string chosen = Selector().Select(m_random);
        ASSERT_NE(chosen, "Never");
        countA += chosen == "A" ? 1 : 0;
    }
    // A holds 1 of 4 weight units, so about 100 of 400 draws are expected. The standard deviation
    // is about 8.7, which puts these bounds roughly 3.5 deviations away.
    EXPECT_GT(countA, 70);
    EXPECT_LT(countA, 130);
}

TEST_F(OfflineVariantSelectorTest, AStoredNameTheFileDoesNotListIsReplacedByANewDraw) {
    WriteVariants(R"({"variant": "A", "weight": 1})");
    for (const std::string stored : {"Retired", "../../secrets", ""}) {
        m_store->SetString(KEY, stored);
        // The log is emptied per name so that the comparison below sees exactly one error, the one
        // for this name.
        m_log.Clear();
        EXPECT_EQ(Selector().Select(m_random), "A") << stored;
        EXPECT_EQ(m_store->GetString(KEY), "A");
        EXPECT_EQ(m_log.Lines(engine::LogLevel::Error),
                  std::vector<std::string>{std::string(PREFIX) + "Stored variant '" + stored +
                                           "' is not in the variant file; choosing a new one"});
    }
}

TEST_F(OfflineVariantSelectorTest, NoFileOrNoPositiveWeightChoosesNothing) {
    // A stored name is not enough by itself: without the file there is no list to check it
    // against, so nothing is chosen.
    m_store->SetString(KEY, "A");
    EXPECT_EQ(Selector().Select(m_random), "");
    EXPECT_EQ(Selector().GetAllVariants(), std::vector<std::string>{});
    // Two identical lines are expected, one from Select and one from GetAllVariants, as each call
    // used its own selector and looked for the file again.
    EXPECT_EQ(m_log.Lines(engine::LogLevel::Error),
              std::vector<std::string>(2, std::string(PREFIX) + "Couldn't find 'Configs/VariantConfig' file on a "
                                                                "Resource folder"));

    // The key is removed first so that the HasKey check below shows that a failed choice writes
    // nothing.
    m_store->DeleteAll();
    WriteVariants(R"({"variant": "A", "weight": 0}, {"variant": "B", "weight": -1})");
    EXPECT_EQ(Selector().Select(m_random), "");
    EXPECT_FALSE(m_store->HasKey(KEY));
    EXPECT_EQ(m_store->SaveCount(), 0);

    // Here the file is valid JSON but Variants is an object instead of an array; that gives one
    // error and no choice.
    m_folder.Write("Configs/VariantConfig", R"({"Variants": {"A": 1}})");
    m_log.Clear();
    EXPECT_EQ(Selector().Select(m_random), "");
    EXPECT_EQ(m_log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace QModules::GameConfiguration
