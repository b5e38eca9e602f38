/*
 * Tests a logger template whose bool parameter switches all output on or off at compile time. The
 * fixture sends engine log entries to an in-memory sink and fixes the time stamp, so whole lines
 * can be compared as text. One shared list of calls is run against both the enabled and the
 * disabled variant. The stamp source is set through GRVNLogger yet read by EnabledLogger, so it is
 * static state shared across variants and has to be put back after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Logger/LogTags.h"
#include "engine/core/Log.h"
#include "engine/core/SimulatedClock.h"

namespace {

using EnabledLogger = BasicGRVNLogger<true>;
using DisabledLogger = BasicGRVNLogger<false>;

// Copies entries in arrival order, so a test can match them by index to the calls it made.
class RecordingSink : public engine::ILogSink {
public:
    void Write(const engine::LogEntry& entry) override { entries.push_back(entry); }
    std::vector<engine::LogEntry> entries;
};

class GRVNLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::Log::AddSink(m_sink);
        GRVNLogger::SetTimeStampSource([] { return std::string("12:34:56"); });
    }
    void TearDown() override {
        // The source is static and outlives the fixture. Clearing it also drops a callback that
        // may refer to a clock local to the finished test body.
        GRVNLogger::SetTimeStampSource({});
        engine::Log::RemoveSink(m_sink);
        engine::Log::SetConsoleEnabled(true);
    }

    const std::vector<engine::LogEntry>& Entries() const { return m_sink->entries; }

private:
    std::shared_ptr<RecordingSink> m_sink = std::make_shared<RecordingSink>();
};

// Lists every overload once: three levels, with or without a tag, with a ready text or a producer,
// so 3 x 2 x 2 = 12. The plain-text closures ignore the producer argument, which lets all of them
// share one function type.
template <typename Logger>
std::vector<std::function<void(const typename Logger::MessageFunction&)>> AllTwelveCalls() {
    const auto tag = LogTags::Configs;
    return {
        [](const auto&) { Logger::Log("plain"); },
        [](const auto& produce) { Logger::Log(produce); },
        [tag](const auto&) { Logger::Log("plain", tag); },
        [tag](const auto& produce) { Logger::Log(produce, tag); },
        [](const auto&) { Logger::LogWarning("plain"); },
        [](const auto& produce) { Logger::LogWarning(produce); },
        [tag](const auto&) { Logger::LogWarning("plain", tag); },
        [tag](const auto& produce) { Logger::LogWarning(produce, tag); },
        [](const auto&) { Logger::LogError("plain"); },
        [](const auto& produce) { Logger::LogError(produce); },
        [tag](const auto&) { Logger::LogError("plain", tag); },
        [tag](const auto& produce) { Logger::LogError(produce, tag); },
    };
}

TEST_F(GRVNLoggerTest, EnabledLoggerWritesTimeStampedLinesAtTheCallsLevel) {
    const auto produce = [] { return std::string("produced"); };
    const auto calls = AllTwelveCalls<EnabledLogger>();
    for (const auto& call : calls) {
        call(produce);
    }

    using engine::LogLevel;
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "[12:34:56] plain"},
        {LogLevel::Info, "[12:34:56] produced"},
        {LogLevel::Info, "[12:34:56] [Configs]: plain"},
        {LogLevel::Info, "[12:34:56] [Configs]: produced"},
        {LogLevel::Warning, "[12:34:56] plain"},
        {LogLevel::Warning, "[12:34:56] produced"},
        {LogLevel::Warning, "[12:34:56] [Configs]: plain"},
        {LogLevel::Warning, "[12:34:56] [Configs]: produced"},
        {LogLevel::Error, "[12:34:56] plain"},
        {LogLevel::Error, "[12:34:56] produced"},
        {LogLevel::Error, "[12:34:56] [Configs]: plain"},
        {LogLevel::Error, "[12:34:56] [Configs]: produced"},
    };
    // This must stop the test on failure, because the loop below indexes Entries() with the
    // positions of the expected list.
    ASSERT_EQ(Entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Entries()[i].level, expected[i].first) << "call " << i;
        EXPECT_EQ(Entries()[i].text, expected[i].second) << "call " << i;
    }
}

TEST_F(GRVNLoggerTest, EmptyTagWritesTheUntaggedForm) {
    // The bracketed name here belongs to the message and is not a tag. An empty tag must not add a
    // "[]: " prefix.
    EnabledLogger::LogWarning("[PopupManager] no popup", "");
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].text, "[12:34:56] [PopupManager] no popup");
}

// Six of the twelve calls take a producer. The count staying at 0 shows that a disabled logger
// never pays for building a message.
TEST_F(GRVNLoggerTest, DisabledLoggerWritesNothingAndNeverCallsTheProducer) {
    int produced = 0;
    const auto produce = [&produced] {
        ++produced;
        return std::string("produced");
    };
    for (const auto& call : AllTwelveCalls<DisabledLogger>()) {
        call(produce);
    }
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(produced, 0);
}

TEST_F(GRVNLoggerTest, LoggingIsEnabledExactlyInDevelopmentBuilds) {
#ifdef GRVN_DEVELOPMENT_BUILD
    EXPECT_TRUE(GRVNLogger::LogsEnabled());
#else
    EXPECT_FALSE(GRVNLogger::LogsEnabled());
#endif
    EXPECT_FALSE(DisabledLogger::LogsEnabled());
}

TEST_F(GRVNLoggerTest, StampReadsZeroUntilASourceIsSet) {
    // Replaces the fixture's fixed stamp with an empty function, the same state TearDown leaves
    // behind.
    GRVNLogger::SetTimeStampSource({});
    EnabledLogger::Log("early");
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].text, "[00:00:00] early");
}

// Pins the process time zone to UTC for one test and restores it after.
class UtcTimeZone {
public:
    UtcTimeZone() {
        // The text is copied at once, since the pointer from getenv may no longer be valid after
        // setenv changes the variable.
        if (const char* previous = std::getenv("TZ")) {
            m_previous = previous;
        }
        setenv("TZ", "UTC0", 1);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // conversions.
        tzset();
    }
    ~UtcTimeZone() {
        if (m_previous) {
            setenv("TZ", m_previous->c_str(), 1);
        } else {
            // A variable that was unset is removed again rather than set to an empty text, which
            // is why the old value is optional.
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the environment a second time, possibly over a newer setting.
    UtcTimeZone(const UtcTimeZone&) = delete;
    UtcTimeZone& operator=(const UtcTimeZone&) = delete;

private:
    std::optional<std::string> m_previous;
};

TEST_F(GRVNLoggerTest, LocalTimeStampReadsTheEngineClock) {
    const UtcTimeZone utc;
    // One frame of 1 h 2 min 5.9 s after midnight UTC: the stamp drops the fraction.
    engine::SimulatedClock clock(3725.9);
    // The source keeps reading this clock and does not store one moment: the two lines below get
    // different stamps from a single source.
    GRVNLogger::SetTimeStampSource(GRVNLogger::LocalTimeStamp(clock));

    EnabledLogger::Log("at start");
    clock.AdvanceFrame();
    EnabledLogger::Log("one frame later");

    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Entries()[0].text, "[00:00:00] at start");
    EXPECT_EQ(Entries()[1].text, "[01:02:05] one frame later");
}

}  // namespace
