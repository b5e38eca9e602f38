#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/Logger/GRVNLogger.h"
#include "engine/testing/LogCapture.h"

namespace GRVN::Tests {

// The captured error lines without the game logger's "[HH:mm:ss] " stamp.
inline std::vector<std::string> ErrorMessages(const engine::testing::LogCapture& capture) {
    std::vector<std::string> messages;
    for (const engine::LogEntry& entry : capture.Entries()) {
        if (entry.level != engine::LogLevel::Error) {
            continue;
        }
        const std::size_t stampEnd = entry.text.find("] ");
        messages.push_back(stampEnd == std::string::npos ? entry.text : entry.text.substr(stampEnd + 2));
    }
    return messages;
}

// The game logger writes these errors in development builds and nothing otherwise.
inline void ExpectErrors(const engine::testing::LogCapture& capture, const std::vector<std::string>& messages) {
    EXPECT_EQ(ErrorMessages(capture), GRVNLogger::LogsEnabled() ? messages : std::vector<std::string>{});
}

// As ExpectErrors, for messages that end in a JSON reader's own wording.
inline void ExpectErrorsStartingWith(const engine::testing::LogCapture& capture,
                                     const std::vector<std::string>& prefixes) {
    const std::vector<std::string> messages = ErrorMessages(capture);
    if (!GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(messages.empty());
        return;
    }
    ASSERT_EQ(messages.size(), prefixes.size()) << ::testing::PrintToString(messages);
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        EXPECT_THAT(messages[i], ::testing::StartsWith(prefixes[i]));
    }
}

}  // namespace GRVN::Tests
