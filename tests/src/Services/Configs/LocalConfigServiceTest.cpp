/*
 * Drives the real loader over a temporary content root: a test writes the packaged file, calls
 * Load, then compares the events raised, the configuration held and the lines logged. Load reports
 * before it returns, so nothing here waits. A file is accepted if it parses, has usable main rows
 * and carries a greater patch than the one held; a refusal raises error 0 and keeps what was held.
 * Bad files run as a parameter table, each as a first load and over a held configuration.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Services/Configs/LocalConfigService.h"
#include "src/Services/Configs/ConfigTestSupport.h"

namespace {

using configtest::ConfigText;
using engine::LogLevel;

class LocalConfigServiceTest : public configtest::ConfigFixture {
protected:
    LocalConfigServiceTest() {
        // Both events write to one list, so a comparison with a single entry also proves that the
        // other event stayed silent.
        m_loader->ConfigLoaded() += [this] { outcomes.push_back("loaded"); };
        m_loader->ErrorLoadingConfig() += [this](int64_t code) { outcomes.push_back("error " + std::to_string(code)); };
    }

    // An empty result means nothing is held, so one comparison covers both presence and patch.
    std::optional<int32_t> HeldPatch() const {
        const auto held = m_loader->ConfigData();
        if (held == nullptr) {
            return std::nullopt;
        }
        return held->version.at("main").patch;
    }

    // Fails the test for an entry of another level as it collects, so callers need to compare only
    // the texts.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : m_log.Entries()) {
            EXPECT_EQ(entry.level, LogLevel::Error) << entry.text;
            lines.push_back(entry.text);
        }
        return lines;
    }

    std::vector<std::string> outcomes;
};

TEST_F(LocalConfigServiceTest, ReadsThePackagedConfigurationAndReportsBeforeLoadReturns) {
    PutConfig(ConfigText(3, "B"));
    m_loader->Load();
    EXPECT_EQ(outcomes, std::vector<std::string>{"loaded"});
    ASSERT_NE(m_loader->ConfigData(), nullptr);
    // The text says "B" although PutConfig writes GameConfig_A.json: the variant is taken from the
    // content, not from the file name.
    EXPECT_EQ(m_loader->ConfigData()->variant, "B");
    EXPECT_EQ(HeldPatch(), 3);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(LocalConfigServiceTest, ReplacesTheHeldConfigurationOnlyByAGreaterPatch) {
    struct Case {
        int32_t candidatePatch;
        bool accepted;
    };
    // Each round starts with patch 5 held: 4 is refused as smaller, 5 as equal, and 6 replaces it.
    for (const Case c : {Case{4, false}, Case{5, false}, Case{6, true}}) {
        // Keeps the rounds independent: with a 6 still held, the setup load of patch 5 would
        // itself be refused.
        m_loader->InvalidateConfig();
        PutConfig(ConfigText(5));
        m_loader->Load();
        // Drops the "loaded" of the setup load, leaving only the outcome of the candidate.
        outcomes.clear();

        PutConfig(ConfigText(c.candidatePatch));
        m_loader->Load();
        EXPECT_EQ(outcomes, std::vector<std::string>{c.accepted ? "loaded" : "error 0"}) << c.candidatePatch;
        EXPECT_EQ(HeldPatch(), c.accepted ? c.candidatePatch : 5) << c.candidatePatch;
    }
    // A refused patch is no failure of the data: nothing is logged.
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(LocalConfigServiceTest, InvalidatedConfigurationIsForgottenAndAnyPatchIsAcceptedAfter) {
    PutConfig(ConfigText(5));
    m_loader->Load();
    m_loader->InvalidateConfig();
    EXPECT_EQ(m_loader->ConfigData(), nullptr);
    // Patch 1 would be refused if the loader still compared it with the 5 it held before.
    PutConfig(ConfigText(1));
    m_loader->Load();
    EXPECT_EQ(HeldPatch(), 1);
}

// One content the loader must refuse. The name becomes part of the generated test's name, so it
// has to be unique and made of letters and digits.
struct RefusedCase {
    std::string name;
    std::optional<std::string> text;  // empty: no packaged file at all
    std::string message;              // empty: only the prefix is checked (a parser message follows)
};

class RefusedConfigTest : public LocalConfigServiceTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedConfigTest, IsLoggedAndReportedAndLeavesWhatIsHeld) {
    const RefusedCase& c = GetParam();
    for (const bool holdingOne : {false, true}) {
        SCOPED_TRACE(holdingOne ? "while a configuration is held" : "as the first load");
        m_loader->InvalidateConfig();
        if (holdingOne) {
            // Patch 1 is lower than the 9 used in the table, so no case is refused for its patch,
            // which would log nothing and hide the fault being tested.
            PutConfig(ConfigText(1));
            m_loader->Load();
        }
        // Removes the setup file too; otherwise the case without a file would find the patch 1
        // file again. PutConfig creates the directories anew.
        std::filesystem::remove_all(m_root);
        if (c.text) {
            PutConfig(*c.text);
        }
        outcomes.clear();
        m_log.Clear();

        m_loader->Load();

        EXPECT_EQ(outcomes, std::vector<std::string>{"error 0"});
        // A refusal must neither clear nor replace: patch 1 stays if it was held, and nothing
        // appears if nothing was.
        EXPECT_EQ(HeldPatch(), holdingOne ? std::optional<int32_t>(1) : std::nullopt);
        const std::vector<std::string> lines = ErrorLines();
        // Builds without logs still check the event and the held configuration above; only the
        // text comparison falls away.
        if (!GRVNLogger::LogsEnabled()) {
            EXPECT_TRUE(lines.empty());
        } else if (!c.message.empty()) {
            EXPECT_EQ(lines, Logged({"[Configs]: " + c.message}));
        } else {
            ASSERT_EQ(lines.size(), 1u);
            const std::string prefix = "[12:00:00] [Configs]: Update config exception ";
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the line begins with the prefix.
            EXPECT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
            // A longer line shows that the parser's own message was added, without tying the test
            // to its wording.
            EXPECT_GT(lines[0].size(), prefix.size()) << "the reader's message is missing";
        }
    }
}

// The truncated text ends inside the key "main" of the version tab. The version row is checked
// before the settings: NoVersionTab has no bot health either, yet the version is what gets
// reported. Row names are case-sensitive, so "Main" does not serve as "main", and a health left
// out reads as 0.
INSTANTIATE_TEST_SUITE_P(
    LocalConfigServiceTest, RefusedConfigTest,
    ::testing::Values(RefusedCase{"NoFile", std::nullopt, "Config is empty"},
                      RefusedCase{"EmptyText", "", "Config is empty"}, RefusedCase{"NotJson", "this is no JSON", ""},
                      RefusedCase{"TruncatedJson", ConfigText(9).substr(0, 30), ""},
                      RefusedCase{"NotAnObject", "[]", "Update config exception expected an object, got an array"},
                      RefusedCase{"ValueOfTheWrongForm", R"({"version":{"main":{"patch":"9"}},"settings":{"main":{}}})",
                                  "Update config exception version.main.patch: expected an integer, got a string"},
                      RefusedCase{"NullRow", R"({"version":{"main":null},"settings":{"main":{}}})",
                                  "Update config exception version.main: expected an object, got null"},
                      RefusedCase{"NoVersionTab", R"({"settings":{"main":{}}})",
                                  "Update config exception the version tab has no row \"main\""},
                      RefusedCase{"NoMainVersionRow", R"({"version":{"v2":{"patch":9}},"settings":{"main":{}}})",
                                  "Update config exception the version tab has no row \"main\""},
                      RefusedCase{"NoMainSettingsRow", R"({"version":{"main":{"patch":9}},"settings":{"Main":{}}})",
                                  "Update config exception the settings tab has no row \"main\""},
                      // The bots' target weights divide by their health.
                      RefusedCase{"NoBotHealth", R"({"version":{"main":{"patch":9}},"settings":{"main":{}}})",
                                  "Update config exception settings.main.playerBotHealth is 0; it must be above 0"},
                      RefusedCase{"NegativeBotHealth",
                                  R"({"version":{"main":{"patch":9}},"settings":{"main":{"playerBotHealth":-5}}})",
                                  "Update config exception settings.main.playerBotHealth is -5; it must be above 0"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return param.param.name; });

}  // namespace
