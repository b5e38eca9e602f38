/*
 * Runs the HUD's screen object and two of its text widgets in a small simulated scene and checks
 * what a player would see or trigger. The fixture builds the screen, joins it to a HUD object and
 * runs one frame; its tests then act through touches, scripted keys or the HUD itself and read the
 * result back by object name through the router. The remaining tests set up their own scene: one
 * lets a container do the joining, the others drive a results plate and a money counter directly.
 * Input and animation advance with the frames a test runs, so the frame counts are part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "Game/GameModes/ChasingMoney/PlayerMatchStats.h"
#include "Game/Scene/GameSceneProviders.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/UI/HUD/AutoShootHUD.h"
#include "Game/UI/HUD/DamageHUD.h"
#include "Game/UI/HUD/GameHUD.h"
#include "Game/UI/HUD/GameHUDBuilder.h"
#include "Game/UI/HUD/GameHUDScreen.h"
#include "Game/UI/HUD/Joysticks/KeyboardMovementFinger.h"
#include "Game/UI/HUD/MatchResultStatsPlate.h"
#include "Game/UI/HUD/MovementJoystick.h"
#include "Game/UI/HUD/PlayerMoneyHUD.h"
#include "Game/UI/HUD/QuorvelAimingJoystick.h"
#include "Game/UI/HUD/StormglintAimingJoystick.h"
#include "HudUiScene.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/Weapons/WeaponService.h"
#include "engine/di/Container.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/Text.h"

namespace {

using namespace GRVN::Game::UI::HUD;
using engine::input::Key;

// The HUD's scene object as the game scenes place it, attached to a HUD without settings.
class GameHUDTest : public ::testing::Test {
protected:
    // The dependencies are handed over by hand here, where the container test further down has
    // them injected. Both Construct calls come before the first frame, so no frame runs with a
    // half-connected screen.
    GameHUDTest() {
        screen = GameHUDBuilder::Build(ui.GetScene());
        screen->GetGameObject().GetComponent<KeyboardMovementFinger>()->Construct(ui.touches, ui.screen);
        screen->Construct(hud);
        ui.Frames(1);
    }

    std::string TextOf(const std::string& name) {
        auto object = ui.router.FindActiveObject(name);
        return object ? object->GetComponent<engine::ui::Text>()->GetText() : "<none>";
    }

    // Declared first so that it is destroyed last: the HUD and the screen reference below belong
    // to this running scene.
    Testing::HudUiScene ui;
    std::shared_ptr<GameHUD> hud = std::make_shared<GameHUD>(nullptr);
    engine::Ref<GameHUDScreen> screen;
};

TEST_F(GameHUDTest, SetupStartsTheIndicatorsAndShowHidesTheWholeScreen) {
    GRVN::Services::Weapons::Data::WeaponInfo pistol;
    pistol.Id = "pistol";
    pistol.Capacity = 7;
    auto weapons = std::make_shared<GRVN::Services::Weapons::WeaponService>(ui.app.GetTime());
    weapons->Initialize();
    weapons->SetCurrentWeapon(std::make_shared<GRVN::Services::Weapons::Data::WeaponData>(pistol), true);
    auto grenades =
        std::make_shared<GRVN::Game::Characters::Attacks::Grenades::CharacterGrenadeService>(ui.app.GetTime());
    grenades->Initialize();
    // The state before Setup is pinned down first: empty ammunition text and a visible grenade
    // button. Without this the checks after Setup could pass on a screen that had looked that way
    // from the start.
    EXPECT_EQ(TextOf("AmmoText"), "");
    ASSERT_TRUE(ui.router.FindActiveObject("GrenadeButton"));

    hud->Setup(weapons, nullptr, grenades);
    EXPECT_NE(TextOf("AmmoText"), "") << "the reload indicator shows the weapon's ammunition";
    EXPECT_FALSE(ui.router.FindActiveObject("GrenadeButton")) << "no grenades, no grenade button";

    hud->Show(false);
    // ScreenPointOf yields nothing while the button is hidden, so a point that is missing and then
    // present again shows that Show reaches the objects on the screen and not just the flag behind
    // IsShown.
    EXPECT_FALSE(ui.router.ScreenPointOf("ReloadButton"));
    EXPECT_FALSE(hud->IsShown());
    hud->Show(true);
    EXPECT_TRUE(ui.router.ScreenPointOf("ReloadButton"));
}

TEST_F(GameHUDTest, TheScreensSticksToggleAndEdgesAreTheHUDsParts) {
    hud->AutoShootToggle().Init(true, false);
    ui.Frames(1);
    // The point is dereferenced unchecked, so the button has to be on the screen by now. Press and
    // Release each run a frame, which makes this one complete tap; it moves the toggle from its
    // Init state to OnlyAutoShoot.
    ui.Press(*ui.router.ScreenPointOf("AutoShootButton"));
    ui.Release();
    EXPECT_EQ(hud->AutoShootToggle().AutoShootState(), AutoShootState::OnlyAutoShoot);
    EXPECT_TRUE(ui.router.FindActiveObject("AutoShootBackground"));

    // A tap on the right of the screen is the first scheme's stick (the second one is hidden).
    hud->StormglintAimingJoystick()->SetVisible(false);
    ui.Frames(1);
    // On the 1080 wide screen x = 900 lies in the right half. No drag comes between press and
    // release, so the stick takes it as a tap and schedules a button press.
    ui.Press({900, 500});
    ui.Release();
    EXPECT_TRUE(hud->QuorvelAimingJoystick()->HasScheduledButtonPressed());

    // One call lights two edges, top and left. The checks ask just for an alpha above zero, so
    // they don't depend on the exact strength reached after five frames.
    hud->DamageHUD()->ShowDamage({0, 0, 1}, {0, 0, 1});
    ui.Frames(5);
    EXPECT_GT(ui.router.FindActiveObject("DamageTop")->GetComponent<engine::ui::Image>()->Color().a, 0.0f);
    EXPECT_GT(ui.router.FindActiveObject("DamageLeft")->GetComponent<engine::ui::Image>()->Color().a, 0.0f);
}

TEST_F(GameHUDTest, ScriptedKeysHoldAFingerOnTheMovementStick) {
    // Both keys go up in frame 12 to leave a stretch without input, and in frame 16 two opposite
    // keys go down together. W is never released after that, which the last check of this test
    // relies on.
    const auto commands = engine::input::TouchScript::Parse(
        "at 3 key down w\n"
        "at 8 key down d\n"
        "at 12 key up w\n"
        "at 12 key up d\n"
        "at 16 key down s\n"
        "at 16 key down w\n"
        "at 20 key up s\n");
    ui.touches->SetSource(std::make_unique<engine::input::TouchScript>(commands, ui.router));
    std::vector<glm::vec2> directions;
    std::vector<bool> fingerDown;
    // Samples the stick once a frame, in the late phase. The callback refers to two local vectors,
    // so frames may run only while this test body does.
    ui.app.AddPhaseCallback(
        engine::FramePhase::LateTick, engine::Delegate<>([this, &directions, &fingerDown] {
            directions.push_back(hud->MovementJoystick()->Direction());
            fingerDown.push_back(ui.touches->FindTouch(KeyboardMovementFinger::FINGER_ID).has_value());
        }));
    ui.Frames(24);
    // The fixture has already run frame 1, so the first sample belongs to frame 2: at(3) reads
    // directions[1].
    const auto at = [&directions](int64_t frame) { return directions[static_cast<std::size_t>(frame - 2)]; };
    EXPECT_EQ(at(3), glm::vec2(0.0f)) << "the finger goes down the frame after the key";
    EXPECT_EQ(at(5), glm::vec2(0, 1)) << "pressed at the centre, then dragged to the rim";
    // Up and right together give (1, 1) scaled to length one, and 1 / sqrt(2) is about 0.7071 on
    // each axis.
    EXPECT_NEAR(at(10).x, 0.7071f, 1e-3f);
    EXPECT_NEAR(at(10).y, 0.7071f, 1e-3f);
    EXPECT_EQ(at(15), glm::vec2(0.0f)) << "no key, no finger";
    EXPECT_FALSE(fingerDown[15 - 2]);
    EXPECT_EQ(at(19), glm::vec2(0.0f)) << "opposite keys cancel out";
    EXPECT_EQ(at(24), glm::vec2(0, 1));

    // W is still held by the script, so the finger can be gone only because the stick was hidden.
    hud->MovementJoystick()->SetVisible(false);
    ui.Frames(3);
    EXPECT_EQ(ui.touches->FindTouch(KeyboardMovementFinger::FINGER_ID), std::nullopt) << "a hidden stick lets go";
}

TEST(GameHUDContainerTest, TheSceneContainerMakesTheHUDAndItsScreenAttachesWhenInjected) {
    Testing::HudUiScene ui;
    // The providers and the screen must exist before the container works on the scene: the first
    // is looked up in the hierarchy, the second is injected there.
    ui.GetScene().CreateGameObject("Providers")->AddComponent<GRVN::Game::Scene::GameSceneProviders>();
    auto screen = GameHUDBuilder::Build(ui.GetScene());
    auto container = engine::di::Container::Create();
    container->SetHierarchy(ui.GetScene());
    container->Bind<QModules::EventsManager::IEventBus>().FromInstance(
        std::make_shared<QModules::EventsManager::EventBus>());
    container->Bind<engine::input::TouchInput>().FromInstance(ui.touches);
    container->Bind<engine::platform::Screen>().FromInstance(ui.screen);
    container->BindInterfacesTo<GRVN::Game::Scene::GameSceneProviders>().FromComponentInHierarchy().AsSingle();
    // A single instance answers to both IGameHUD and GameHUD. That is why hiding through the
    // interface below disables the canvas of the very screen that the concrete type reports.
    container->BindInterfacesAndSelfTo<GameHUD>().AsSingle();
    container->InjectScene(ui.GetScene());
    const auto hud = container->Resolve<IGameHUD>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(container->Resolve<GameHUD>()->Screen(), screen);
    hud->Show(false);
    EXPECT_FALSE(screen->GetParts().canvas->IsEnabled());
}

TEST(MatchResultStatsPlateTest, KillsArePlainNumbersAndTheProgressTakesItsSignFromTheValue) {
    Testing::HudUiScene ui;
    auto plate = ui.canvas->AddComponent<MatchResultStatsPlate>();
    std::vector<engine::Ref<engine::ui::Text>> texts;
    for (const char* name : {"Players", "Police", "Civilians", "Progress"}) {
        texts.push_back(ui.GetScene().CreateGameObject(name)->AddComponent<engine::ui::Text>());
    }
    plate->SetTexts(texts[0], texts[1], texts[2], texts[3]);
    // The fourth count, 99, appears in none of the texts. The progress is a fraction: 0.125
    // becomes 12.50%.
    plate->SetStats({3, 12, 40, 99}, 0.125f);
    EXPECT_EQ(texts[0]->GetText(), "3");
    EXPECT_EQ(texts[1]->GetText(), "12");
    EXPECT_EQ(texts[2]->GetText(), "40");
    EXPECT_EQ(texts[3]->GetText(), "Capture Progress +12.50%");

    // Zero counts as positive and gets a plus sign. The last case is 0.004%, which rounds to 0.00
    // and keeps its plus.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "Capture Progress +0.00%"},
        {-0.05f, "Capture Progress -5.00%"},
        {1.0f, "Capture Progress +100.00%"},
        {0.00004f, "Capture Progress +0.00%"},
    };
    for (const auto& [delta, text] : cases) {
        EXPECT_EQ(MatchResultStatsPlate::ProgressText(delta), text) << delta;
    }
}

TEST(PlayerMoneyHUDTest, CountsToTheNewAmountInWholeNumbersAndRestartsFromTheShownAmount) {
    Testing::HudUiScene ui;
    auto text = ui.GetScene().CreateGameObject("Money")->AddComponent<engine::ui::Text>();
    auto money = ui.canvas->AddComponent<PlayerMoneyHUD>();
    money->SetText(text);
    money->SetPlayerMoney(5);
    EXPECT_EQ(text->GetText(), "$ 0000005");
    // The target becomes 5 + 1000 = 1005. Halfway through, the text shows 5 + 500 = 505, still
    // padded to seven digits.
    money->AddPlayerMoney(1000);
    ui.Frames(31);
    // Half a second into an in-out count: halfway.
    EXPECT_EQ(text->GetText(), "$ 0000505");
    money->AddPlayerMoney(-5);
    ui.Frames(2);
    EXPECT_EQ(text->GetText(), "$ 0001004") << "the new count starts from the shown amount, 1005";
    // The target is now 1005 - 5 = 1000, and 61 more frames are enough for the count to end
    // exactly there.
    ui.Frames(61);
    EXPECT_EQ(text->GetText(), "$ 0001000");
}

}  // namespace
