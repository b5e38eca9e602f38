/*
 * Checks that one time provider reads the engine's clock on each call while the other holds a
 * fixed time until a new one is set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "QModules/Analytics/CustomTimeProvider.h"
#include "QModules/Analytics/UtcNowProvider.h"
#include "engine/core/SimulatedClock.h"

namespace QModules::Analytics {
namespace {

TEST(TimeProviderTest, NowFollowsTheEnginesClockAndACustomTimeStaysWhereItIsSet) {
    auto clock = std::make_shared<engine::SimulatedClock>(0.5);
    const UtcNowProvider now(clock);
    const engine::DateTime start = now.time();
    EXPECT_EQ(start, engine::DateTime::FromUtc(clock->UtcNow()));
    EXPECT_EQ(start.Kind(), engine::DateTimeKind::Utc);
    clock->AdvanceFrame();
    clock->AdvanceFrame();
    // Two frames of 0.5 seconds make exactly one second, compared in ticks to avoid rounding.
    EXPECT_EQ(now.time().Ticks() - start.Ticks(), engine::DateTime::TICKS_PER_SECOND);

    CustomTimeProvider past(start);
    clock->AdvanceFrame();
    EXPECT_EQ(past.time(), start);
    past.SetTime(now.time());
    EXPECT_EQ(past.time(), now.time());
}

}  // namespace
}  // namespace QModules::Analytics
