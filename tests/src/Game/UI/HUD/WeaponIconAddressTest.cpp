/*
 * Checks that a weapon icon name turns into a sprite path only when its characters are permitted,
 * and that empty names, separators, dots, spaces, percent signs and non-ASCII bytes give no
 * address.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/UI/HUD/WeaponIconAddress.h"

namespace {

using GRVN::Game::UI::HUD::WeaponIconAddress;

TEST(WeaponIconAddressTest, OnlyLettersDigitsUnderscoresAndDashesMakeAnAddress) {
    EXPECT_EQ(WeaponIconAddress::Of("Pistol_01"),
              "Assets/_Core/Sprites/Game/UI/HUD/Buttons/Weapons/SM_Wep_Pistol_01.png");
    EXPECT_EQ(WeaponIconAddress::Of("rifle-2"), "Assets/_Core/Sprites/Game/UI/HUD/Buttons/Weapons/SM_Wep_rifle-2.png");
    const std::vector<const char*> refused = {"", "../secret", "a/b", "a.png", "a b", "a\\b", "%2e%2e", "\xc3\xa9"};
    for (const char* icon : refused) {
        EXPECT_FALSE(WeaponIconAddress::Of(icon).has_value()) << icon;
    }
}

}  // namespace
