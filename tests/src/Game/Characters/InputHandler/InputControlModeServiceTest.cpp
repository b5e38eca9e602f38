/*
 * Holds two mode holders to one set of expectations. A typed test runs the same body for both
 * classes and reads the starting mode first, so their different defaults don't matter to it. A
 * plain test then pins those defaults and shows the namesake returning to its own through
 * Initialize.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Game/Characters/InputHandler/InputControlModeService.h"
#include "Services/InputControl/InputControlModeService.h"

namespace {

using GRVN::Game::Characters::InputHandler::InputControlMode;

// The live holder and its unbound namesake share the same contract apart from the first mode.
template <typename Service>
class InputControlModeServiceTest : public ::testing::Test {};

using Services = ::testing::Types<GRVN::Game::Characters::InputHandler::InputControlModeService,
                                  GRVN::Services::InputControl::InputControlModeService>;
TYPED_TEST_SUITE(InputControlModeServiceTest, Services);

TYPED_TEST(InputControlModeServiceTest, NotifiesOnlyARealChangeAfterTheModeIsReadable) {
    TypeParam service;
    std::vector<std::pair<InputControlMode, InputControlMode>> heard;  // (argument, CurrentMode)
    // Reading the mode back inside the callback exposes the order: a holder that notified before
    // storing would put the old mode in the second half of the pair.
    service.OnModeChanged().Add([&](InputControlMode mode) { heard.emplace_back(mode, service.CurrentMode()); });

    const InputControlMode first = service.CurrentMode();
    const InputControlMode other =
        first == InputControlMode::Quorvel ? InputControlMode::Stormglint : InputControlMode::Quorvel;
    service.SetMode(first);
    EXPECT_TRUE(heard.empty());

    service.SetMode(other);
    // The repeated mode must add no entry, so three calls leave two pairs.
    service.SetMode(other);
    service.SetMode(first);
    EXPECT_EQ(heard, (std::vector<std::pair<InputControlMode, InputControlMode>>{{other, other}, {first, first}}));
}

TEST(InputControlModeServiceStartTest, TheLiveHolderStartsWithTheFirstSchemeAndTheNamesakeWithTheSecond) {
    EXPECT_EQ(GRVN::Game::Characters::InputHandler::InputControlModeService().CurrentMode(), InputControlMode::Quorvel);

    GRVN::Services::InputControl::InputControlModeService namesake;
    EXPECT_EQ(namesake.CurrentMode(), InputControlMode::Stormglint);
    int notifications = 0;
    namesake.OnModeChanged().Add([&](InputControlMode) { ++notifications; });
    namesake.SetMode(InputControlMode::Quorvel);
    // Initialize goes back to Stormglint silently: the count stays at the one made by SetMode.
    namesake.Initialize();
    EXPECT_EQ(namesake.CurrentMode(), InputControlMode::Stormglint);
    EXPECT_EQ(notifications, 1);
}

}  // namespace
