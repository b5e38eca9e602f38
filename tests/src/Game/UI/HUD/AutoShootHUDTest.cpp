#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/UI/HUD/AutoShootHUD.h"
#include "HudUiScene.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/ui/Button.h"

namespace {

using GRVN::Game::UI::HUD::AutoShootHUD;
using GRVN::Game::UI::HUD::AutoShootState;
using GRVN::Utils::UI::UiElementBuilder;

class AutoShootHUDTest : public ::testing::Test {
protected:
    AutoShootHUDTest() {
        button = UiElementBuilder::CreateButton(*ui.canvas, "AutoShoot",
                                                UiElementBuilder::At(glm::vec2(0.5f), {200, 200}), "AUTO");
        background = UiElementBuilder::CreateRect(button->GetGameObject(), "On", UiElementBuilder::Stretch());
        toggle->Bind(button, background);
        toggle->AutoShootChanged().Add([this](AutoShootState state) { raised.push_back(state); });
        ui.Frames(1);
    }

    void Click() {
        ui.Press(*ui.router.ScreenPointOf("AutoShoot"));
        ui.Release();
    }

    GRVN::Game::UI::HUD::Testing::HudUiScene ui;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> background;
    std::unique_ptr<AutoShootHUD> toggle = std::make_unique<AutoShootHUD>();
    std::vector<AutoShootState> raised;
};

TEST_F(AutoShootHUDTest, SettingsMatrix) {
    struct Case {
        bool enabled;
        bool byDefault;
        AutoShootState state;
        bool backgroundShown;
    };
    const std::vector<Case> cases = {
        {false, false, AutoShootState::ManualAndAutoShoot, false},
        {false, true, AutoShootState::ManualAndAutoShoot, false},
        {true, false, AutoShootState::OnlyManualShoot, false},
        {true, true, AutoShootState::OnlyAutoShoot, true},
    };
    for (const Case& c : cases) {
        AutoShootHUD fresh;
        fresh.Bind(button, background);
        fresh.Init(c.enabled, c.byDefault);
        EXPECT_EQ(fresh.AutoShootState(), c.state) << c.enabled << c.byDefault;
        EXPECT_EQ(button->GetGameObject().ActiveSelf(), c.enabled) << c.enabled << c.byDefault;
        EXPECT_EQ(background->ActiveSelf(), c.backgroundShown) << c.enabled << c.byDefault;
        EXPECT_EQ(button->onClick.ListenerCount(), c.enabled ? 1u : 0u) << "listening only when enabled";
    }
    EXPECT_EQ(button->onClick.ListenerCount(), 0u) << "each toggle took its handler off when it went";
    EXPECT_TRUE(raised.empty()) << "Init raises nothing";
}

TEST_F(AutoShootHUDTest, ClicksAlternateBetweenTheTwoStatesAndShowTheBackgroundForAutoShoot) {
    toggle->Init(true, false);
    Click();
    EXPECT_EQ(toggle->AutoShootState(), AutoShootState::OnlyAutoShoot);
    EXPECT_TRUE(background->ActiveSelf());
    Click();
    EXPECT_EQ(toggle->AutoShootState(), AutoShootState::OnlyManualShoot);
    EXPECT_FALSE(background->ActiveSelf());
    EXPECT_EQ(raised, (std::vector<AutoShootState>{AutoShootState::OnlyAutoShoot, AutoShootState::OnlyManualShoot}));
    // A second Init does not add the handler twice.
    toggle->Init(true, false);
    Click();
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(AutoShootHUDTest, ADisabledButtonCannotBeClickedAndGoingAwayLeavesOtherListeners) {
    toggle->Init(false, true);
    Click();
    EXPECT_EQ(toggle->AutoShootState(), AutoShootState::ManualAndAutoShoot);
    EXPECT_TRUE(raised.empty());

    toggle->Init(true, true);
    int32_t others = 0;
    button->onClick.AddListener(engine::Delegate<>([&others] { ++others; }));
    toggle.reset();
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    Click();
    EXPECT_EQ(others, 1);
}

}  // namespace
