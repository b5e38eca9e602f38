#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game/UI/HUD/DamageHUD.h"

namespace {

using GRVN::Game::UI::HUD::DamageHUD;
using GRVN::Game::UI::HUD::DamageSide;

// The shot's direction at `degrees` from the facing (+z), positive toward the right (+x).
glm::vec3 ShotAt(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

TEST(DamageHUDTest, EdgeChoiceByTheShotsAngleFromTheFacing) {
    struct Case {
        float degrees;
        DamageSide side;
    };
    // Travelling the way the player faces, the shot came from behind: the bottom edge (Back).
    const std::vector<Case> cases = {
        {0.0f, DamageSide::Back},     {44.9f, DamageSide::Back},   {-44.9f, DamageSide::Back},
        {45.0f, DamageSide::Front},   {-45.0f, DamageSide::Front}, {45.1f, DamageSide::Left},
        {90.0f, DamageSide::Left},    {134.9f, DamageSide::Left},  {135.0f, DamageSide::Front},
        {-45.1f, DamageSide::Right},  {-90.0f, DamageSide::Right}, {-134.9f, DamageSide::Right},
        {-135.0f, DamageSide::Front}, {180.0f, DamageSide::Front},
    };
    for (const Case& c : cases) {
        // Exact boundaries: build them from the same trigonometry the HUD undoes.
        EXPECT_EQ(DamageHUD::SideOf(ShotAt(c.degrees), {0, 0, 1}), c.side) << c.degrees;
    }
    // Turned with the player: facing +x, a shot along +x came from behind.
    EXPECT_EQ(DamageHUD::SideOf({2, 0, 0}, {1, 0, 0}), DamageSide::Back);
    EXPECT_EQ(DamageHUD::SideOf({0, 0, -1}, {1, 0, 0}), DamageSide::Left);
    // No horizontal part in either vector: the angle is 0.
    EXPECT_EQ(DamageHUD::SideOf({0, -3, 0}, {0, 0, 1}), DamageSide::Back);
    EXPECT_EQ(DamageHUD::SideOf({0, 0, -1}, {0, 1, 0}), DamageSide::Back);
}

TEST(DamageHUDTest, AFlashRunsThereAndBackAndARunningEdgeIsNotRestarted) {
    DamageHUD::Settings settings;
    settings.defaultColor = {0, 0, 0, 0};
    settings.damageColor = {1, 0, 0, 1};
    settings.showAllSides = false;
    DamageHUD hud(settings);
    hud.ShowDamage({0, 0, 1}, {0, 0, 1});
    EXPECT_TRUE(hud.IsFlashing(DamageSide::Back));
    hud.Advance(0.25f);
    EXPECT_FLOAT_EQ(hud.EdgeColor(DamageSide::Back).a, 0.5f);
    // A second hit from behind leaves the running flash alone; one from the side starts its own.
    hud.ShowDamage({0, 0, 1}, {0, 0, 1});
    hud.ShowDamage({1, 0, 0}, {0, 0, 1});
    hud.Advance(0.5f);
    EXPECT_FLOAT_EQ(hud.EdgeColor(DamageSide::Back).a, 0.5f) << "on its way back";
    EXPECT_FLOAT_EQ(hud.EdgeColor(DamageSide::Left).a, 1.0f);
    EXPECT_FALSE(hud.IsFlashing(DamageSide::Front));
    hud.Advance(0.3f);
    EXPECT_FALSE(hud.IsFlashing(DamageSide::Back)) << "one second in all";
    EXPECT_EQ(hud.EdgeColor(DamageSide::Back), settings.defaultColor);
    EXPECT_EQ(hud.FlashCount(), 3);
    EXPECT_EQ(hud.LastSide(), DamageSide::Left);
}

TEST(DamageHUDTest, WithoutLoopsTheEdgeGoesToTheDamageColourAndSnapsBackAndAllSidesFlashByDefault) {
    DamageHUD::Settings settings;
    settings.defaultColor = {0, 0, 0, 0};
    settings.damageColor = {1, 0, 0, 1};
    settings.colorLoops = 0;
    DamageHUD hud(settings);
    hud.ShowDamage({0, 0, 1}, {0, 0, 1});
    for (DamageSide side : {DamageSide::Front, DamageSide::Right, DamageSide::Back, DamageSide::Left}) {
        EXPECT_TRUE(hud.IsFlashing(side));
    }
    hud.Advance(0.45f);
    EXPECT_NEAR(hud.EdgeColor(DamageSide::Front).a, 0.9f, 1e-5f);
    hud.Advance(0.1f);
    EXPECT_EQ(hud.EdgeColor(DamageSide::Front), settings.defaultColor);
    EXPECT_FALSE(hud.IsFlashing(DamageSide::Left));
}

}  // namespace
