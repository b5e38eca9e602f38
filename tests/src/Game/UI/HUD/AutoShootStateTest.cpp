#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "Game/UI/HUD/AutoShootState.h"

namespace {

using GRVN::Game::UI::HUD::AutoShootState;

TEST(AutoShootStateTest, EachStateKeepsItsNumberAndItsName) {
    struct Case {
        AutoShootState state;
        int32_t number;
        std::string_view name;
    };
    for (const Case& c : {Case{AutoShootState::ManualAndAutoShoot, 0, "ManualAndAutoShoot"},
                          Case{AutoShootState::OnlyAutoShoot, 1, "OnlyAutoShoot"},
                          Case{AutoShootState::OnlyManualShoot, 2, "OnlyManualShoot"}}) {
        EXPECT_EQ(static_cast<int32_t>(c.state), c.number);
        EXPECT_EQ(engine::EnumToString(c.state), c.name);
        EXPECT_EQ(engine::EnumFromString<AutoShootState>(c.name), c.state);
    }
    EXPECT_FALSE(engine::EnumFromString<AutoShootState>("AutoShoot").has_value());
}

}  // namespace
