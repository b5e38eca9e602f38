/*
 * Checks that the two logging calls put the same coloured module prefix before the message and
 * that each reaches its own level, by comparing the full list of captured lines, so an extra line
 * would fail too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QModules/GameConfiguration/GameConfigDebug.h"
#include "engine/testing/LogCapture.h"

namespace {

using QModules::GameConfiguration::GameConfigDebug;

TEST(GameConfigDebugTest, WritesInformationAndErrorsBehindTheModulesPrefix) {
    engine::testing::LogCapture log;
    GameConfigDebug::Log("Loading Variant: A");
    GameConfigDebug::LogError("Bad variant");
    EXPECT_EQ(log.Lines(engine::LogLevel::Info),
              std::vector<std::string>{"<color=#D9E042>[Game Configuration] </color>Loading Variant: A"});
    EXPECT_EQ(log.Lines(engine::LogLevel::Error),
              std::vector<std::string>{"<color=#D9E042>[Game Configuration] </color>Bad variant"});
}

}  // namespace
