/*
 * Captures the log around two vibration requests and checks that a development build writes one
 * line for each, in call order, while a build without that macro writes nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::platform::Haptics;

TEST(HapticsTest, DevelopmentBuildsLogEachRequest) {
    engine::testing::LogCapture logs;
    Haptics haptics;
    haptics.Vibrate(std::chrono::milliseconds(20));
    haptics.VibrateNope();
#ifdef GRVN_DEVELOPMENT_BUILD
    EXPECT_EQ(logs.Lines(), (std::vector<std::string>{"Haptics: Single 20 ms", "Haptics: Nope"}));
#else
    EXPECT_TRUE(logs.Lines().empty());
#endif
}

}  // namespace
