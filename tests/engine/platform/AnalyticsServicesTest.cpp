#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/json/Value.h"
#include "engine/platform/DesktopAdvertisingIdentifier.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopEventAnalytics.h"
#include "engine/platform/DesktopProductAnalytics.h"
#include "engine/platform/MemoryAttribution.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory. Its name contains the process id, so test processes running
// at the same time do not share one, and it is cleared both before and after, in case an earlier
// run left something behind.
class AnalyticsServicesTest : public ::testing::Test {
protected:
    AnalyticsServicesTest()
        : m_dataDirectory(fs::temp_directory_path() / ("grvn-analytics-services-" + std::to_string(getpid()))) {
        fs::remove_all(m_dataDirectory);
    }
    ~AnalyticsServicesTest() override { fs::remove_all(m_dataDirectory); }

    // Every line of a file, each parsed.
    std::vector<json::Value> ReadLines(std::string_view fileName) const {
        // A file that cannot be opened gives an empty list. A line that does not parse fails the
        // test but still adds a default value, so the number of entries matches the number of
        // lines.
        std::vector<json::Value> lines;
        std::ifstream in(m_dataDirectory / fileName);
        for (std::string line; std::getline(in, line);) {
            std::optional<json::Value> value = json::Parse(line);
            EXPECT_TRUE(value.has_value()) << line;
            lines.push_back(value.value_or(json::Value()));
        }
        return lines;
    }

    // Returns the raw bytes, so a search for a secret covers the whole file, including places
    // where parsed fields would not show it.
    std::string ReadText(std::string_view fileName) const {
        std::ifstream in(m_dataDirectory / fileName);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_dataDirectory;
};

TEST_F(AnalyticsServicesTest, ProductAnalyticsWritesEveryCallAsALineAndNeverTheKey) {
    {
        // The inner scope ends the service's life before its file is read.
        DesktopProductAnalytics analytics(m_dataDirectory);
        analytics.Initialize("secret-key-123");
        analytics.SetUserProperties({{"session", int64_t{3}}, {"uuid", std::string("device")}});
        // An empty value must be written as null and not dropped, and a name containing a space
        // must be kept unchanged.
        analytics.LogEvent("LAUNCH_SESSION_STARTED", {{"session_during_day", int64_t{1}}, {"bad value", {}}});
        analytics.UploadEvents();
    }
    const std::vector<json::Value> lines = ReadLines(DesktopProductAnalytics::FILE_NAME);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(json::Write(lines[0]), R"({"call":"Initialize","hasApiKey":true})");
    EXPECT_EQ(json::Write(lines[1]), R"({"call":"SetUserProperties","properties":{"session":3,"uuid":"device"}})");
    EXPECT_EQ(
        json::Write(lines[2]),
        R"({"call":"LogEvent","event":"LAUNCH_SESSION_STARTED","properties":{"session_during_day":1,"bad value":null}})");
    EXPECT_EQ(json::Write(lines[3]), R"({"call":"UploadEvents"})");
    EXPECT_EQ(ReadText(DesktopProductAnalytics::FILE_NAME).find("secret-key-123"), std::string::npos);

    // A later run appends to the same file.
    DesktopEventAnalytics second(m_dataDirectory);
    // Event analytics has its own file, so this call does not add to the product lines. Those go
    // from 4 to 5 through the UploadEvents call below.
    second.LogEvent("game_level_started", {{"level", int64_t{4}}});
    DesktopProductAnalytics again(m_dataDirectory);
    again.UploadEvents();
    EXPECT_EQ(ReadLines(DesktopProductAnalytics::FILE_NAME).size(), 5u);
    ASSERT_EQ(ReadLines(DesktopEventAnalytics::FILE_NAME).size(), 1u);
    EXPECT_EQ(json::Write(ReadLines(DesktopEventAnalytics::FILE_NAME)[0]),
              R"({"call":"LogEvent","event":"game_level_started","properties":{"level":4}})");
}

TEST_F(AnalyticsServicesTest, DesktopAttributionAnswersOrganicFromAWorkerThreadAndHidesTheToken) {
    // Atomic because the callback sets it on another thread. It is set last, after the plain
    // variables answerThread and answer have been written.
    std::atomic<bool> answered = false;
    std::thread::id answerThread;
    AttributionData answer;
    {
        DesktopAttribution attribution(m_dataDirectory);
        attribution.SetAttributionCallback([&](const AttributionData& data) {
            answerThread = std::this_thread::get_id();
            answer = data;
            answered = true;
        });
        AttributionConfig config;
        config.appToken = "token-abc";
        attribution.Start(config);
        // A second Start must do nothing. If it did, the count of three lines below would be
        // higher.
        attribution.Start(config);
        attribution.TrackEvent("INSTALL_PARAMETERS_RECEIVED", {{"key", "null"}});
    }
    // Checked directly after the scope closes, without waiting, so the answer must have been
    // delivered by the time the service is destroyed.
    ASSERT_TRUE(answered);
    EXPECT_NE(answerThread, std::this_thread::get_id());
    EXPECT_EQ(answer.network, DesktopAttribution::ORGANIC);
    const std::vector<json::Value> lines = ReadLines(DesktopAttribution::FILE_NAME);
    ASSERT_EQ(lines.size(), 3u);  // one start, the answer, the event
    EXPECT_EQ(ReadText(DesktopAttribution::FILE_NAME).find("token-abc"), std::string::npos);
}

TEST_F(AnalyticsServicesTest, MemoryAttributionAnswersOnTheCallersThread) {
    MemoryAttribution attribution;
    // With no callback set there is nobody to answer, and the call reports that by returning
    // false.
    EXPECT_FALSE(attribution.Answer({}));
    std::thread::id answerThread;
    attribution.SetAttributionCallback([&](const AttributionData&) { answerThread = std::this_thread::get_id(); });
    std::thread worker([&] { EXPECT_TRUE(attribution.Answer({})); });
    // Taken before join, because a joined thread no longer has its id.
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(answerThread, workerId);
}

TEST_F(AnalyticsServicesTest, AdvertisingIdentifierIsStableForAnInstallAndAFailedReadDisallowsTracking) {
    const AdvertisingIdInfo first = DesktopAdvertisingIdentifier(m_dataDirectory).Read();
    // A second object over the same directory must find the id of the first, which shows that it
    // is stored there and not made anew for each object. Its 36 characters fit the usual text form
    // of a UUID.
    const AdvertisingIdInfo second = DesktopAdvertisingIdentifier(m_dataDirectory).Read();
    EXPECT_TRUE(first.IsTrackingAllowed());
    EXPECT_EQ(first.id.size(), 36u);
    EXPECT_EQ(first.id, second.id);

    struct Case {
        AdvertisingIdInfo info;
        bool allowed;
    };
    // Tracking is allowed only when the read succeeded and the user has not limited it. The id
    // alone is not enough, and a default value, as left by a read that never happened, counts as
    // not allowed.
    for (const Case& c : {Case{{true, "id", false}, true}, Case{{true, "id", true}, false},
                          Case{{false, "id", false}, false}, Case{{}, false}}) {
        EXPECT_EQ(c.info.IsTrackingAllowed(), c.allowed) << c.info.succeeded << c.info.limitAdTracking;
    }
}

}  // namespace
}  // namespace engine::platform
