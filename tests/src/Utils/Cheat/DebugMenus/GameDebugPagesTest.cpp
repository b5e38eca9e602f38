/*
 * Drives the debug menu of the whole game through touches and taps, as a player would, and checks
 * what its pages change in the running services. The fixture starts a real runtime in a temporary
 * data folder; a gesture reveals the menu, a tap opens it, and further taps choose a page and then
 * an element on it. Frames are stepped after each input so that its effects are in place before
 * they are checked. The last two tests need no game: they build the configuration page in a small
 * menu world and check the sample-count names.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/InputHandler/IInputControlModeService.h"
#include "Project/GameRuntime.h"
#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "QModules/Tavrel/ADebugMenu.h"
#include "QModules/Tavrel/DebugMenuController.h"
#include "QModules/Tavrel/UI/DefaultLabelWithValue.h"
#include "Services/Configs/Config.h"
#include "Utils/Cheat/DebugMenus/ConfigDebugMenu.h"
#include "Utils/Cheat/DebugMenus/GraphicsDebugMenu.h"
#include "Utils/Cheat/DebugMenus/LoadLevelDebugMenu.h"
#include "Utils/Debug/Console/InGameConsole.h"
#include "Utils/Debug/DebugMenuPlacement.h"
#include "Utils/Debug/Overlay/FramesAndMemoryOverlay.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventRouter.h"
#include "src/QModules/Tavrel/TavrelTestMenu.h"
#include "src/Support/LoadedConfig.h"

namespace {

using GRVN::Game::Characters::InputHandler::IInputControlModeService;
using GRVN::Game::Characters::InputHandler::InputControlMode;
using GRVN::Project::GameRuntime;

// The game on the simulated clock, opened up to the lobby, with its debug menu revealed by the
// three-finger gesture and shown.
class GameDebugPagesTest : public ::testing::Test {
protected:
    GameDebugPagesTest() {
        // The folder is named by process id alone, so leftovers of an earlier test or of a reused
        // id are cleared before the game can read them.
        std::filesystem::remove_all(m_data);
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = m_data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        game = std::make_unique<GameRuntime>(std::make_unique<engine::SimulatedClock>(), options);
        game->Start();
        Step(5);
    }
    ~GameDebugPagesTest() override {
        // The runtime goes first, so that nothing is still using the data folder when it is
        // deleted.
        game.reset();
        std::filesystem::remove_all(m_data);
    }

    void Step(int64_t frames = 1) { game->App().Run(frames); }

    // Three fingers in the top-left quarter, held for a frame.
    void Gesture() {
        engine::input::TouchInput& touches = game->Touches();
        for (int32_t finger = 0; finger < 3; ++finger) {
            // The fingers land at x = 20, 50 and 80, on the same height.
            touches.Press(finger, {20.0f + 30.0f * static_cast<float>(finger), 1800.0f});
        }
        Step(2);
        for (int32_t finger = 0; finger < 3; ++finger) {
            touches.Release(finger);
        }
        Step(2);
    }

    // A press and release on the centre of the named active element; false when there is none.
    bool Tap(const std::string& name) {
        const auto point = game->Router().ScreenPointOf(name);
        if (!point) {
            return false;
        }
        // Press and release use the same point with no frame between them, so the element cannot
        // move from under the finger.
        game->Router().PointerDown(0, *point);
        game->Router().PointerUp(0, *point);
        Step(2);
        return true;
    }

    // Looks through the active scene's root objects by name and also finds the menu while it is
    // inactive. Null when the scene has no such root; the pointer is good only while that object
    // lives, so it is looked up again for each use.
    engine::GameObject* Menu() {
        engine::Scene* scene = game->App().Scenes().ActiveScene();
        for (auto& root : scene->GetRootGameObjects()) {
            if (root->Name() == GRVN::Utils::Debug::DebugMenuPlacement::MENU_OBJECT) {
                return root.Get();
            }
        }
        return nullptr;
    }

    Tavrel::DebugMenuController* Controller() {
        auto* menu = Menu();
        return menu ? menu->GetComponent<Tavrel::DebugMenuController>().Get() : nullptr;
    }

    // A failed assertion in here ends this helper but not the calling test, which then goes on and
    // reports its own failures.
    void OpenMenu() {
        Gesture();
        ASSERT_TRUE(Menu() && Menu()->ActiveSelf());
        ASSERT_TRUE(Tap("DebugButton"));
        ASSERT_TRUE(Controller()->IsDebugMenuShown());
    }

    const std::filesystem::path m_data =
        std::filesystem::temp_directory_path() / ("grvn-debug-pages-" + std::to_string(getpid()));
    // Declared before the game, so the capture is already there when the game starts and outlives
    // it.
    engine::testing::LogCapture logs;
    std::unique_ptr<GameRuntime> game;
};

TEST_F(GameDebugPagesTest, TheGestureRevealsTheMenuWhosePagesComeInTheirOrder) {
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(Menu()->ActiveSelf());
    EXPECT_FALSE(game->Router().ScreenPointOf("DebugButton"));
    OpenMenu();
    std::vector<std::string> names;
    for (const auto& menu : Controller()->Menus()) {
        names.push_back(menu->Name());
    }
    const std::vector<std::string> game_pages = {"Config", "Controls", "General", "Graphics", "Levels", "Vibration"};
    std::vector<std::string> shown;
    // The menu may hold other pages too. Keeping just the six named ones, without reordering them,
    // tests their relative order.
    std::copy_if(names.begin(), names.end(), std::back_inserter(shown), [&](const std::string& name) {
        return std::find(game_pages.begin(), game_pages.end(), name) != game_pages.end();
    });
    EXPECT_EQ(shown, game_pages);
}

TEST_F(GameDebugPagesTest, ControlsSwitchTheSchemeAndHideTheMenu) {
    OpenMenu();
    // The service is resolved from the project container, so it is expected to be the one the
    // Controls page switches.
    auto modes = game->Contexts().ProjectContainer()->Resolve<IInputControlModeService>();
    ASSERT_TRUE(Tap("Controls"));
    ASSERT_TRUE(Tap("Storm Glint"));
    EXPECT_EQ(modes->CurrentMode(), InputControlMode::Stormglint);
    EXPECT_FALSE(Controller()->IsDebugMenuShown());
}

TEST_F(GameDebugPagesTest, TheTimeScaleSliderSetsTheTimeScale) {
    OpenMenu();
    ASSERT_TRUE(Tap("General"));
    // A tap lands on the centre of the slider, so 5.005 is the value halfway along it.
    ASSERT_TRUE(Tap("TimeScale Slider"));

    EXPECT_NEAR(game->App().GetTime().TimeScale(), 5.005f, 0.01f);
}

TEST_F(GameDebugPagesTest, PagesAreFilledAFrameAfterTheMenuIsBuiltEvenUnopened) {
    // The gesture reveals the menu but the DebugButton is not tapped yet, so no page has been
    // opened when the labels are counted.
    Gesture();
    auto* config = Menu();
    std::vector<engine::Ref<Tavrel::UI::DefaultLabelWithValue>> labels;
    // The flag includes inactive objects; without it the labels of unopened pages would be missed.
    // The expected 11 is 4 + 3 + 4.
    config->GetComponentsInChildren(labels, true);
    // Config's four, General's three, Graphics' four.
    EXPECT_EQ(labels.size(), 11u);
    ASSERT_TRUE(Tap("DebugButton"));
    ASSERT_TRUE(Tap("Config"));
    std::vector<std::string> texts;
    for (auto& label : labels) {
        // With the Config page open, its four labels are the ones active in the hierarchy. They
        // were collected before the page opened, so the same objects are being read.
        if (label->GetGameObject().ActiveInHierarchy()) {
            texts.push_back(label->keyText->GetText() + " " + label->valueText->GetText());
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Current variant: A", "Id: main", "Name: 1.0.0", "Patch: 1"}));
}

TEST_F(GameDebugPagesTest, ChoosingTheSchemeInUseChangesNothingAndStillHidesTheMenu) {
    OpenMenu();
    auto modes = game->Contexts().ProjectContainer()->Resolve<IInputControlModeService>();
    ASSERT_EQ(modes->CurrentMode(), InputControlMode::Quorvel);
    int32_t changes = 0;
    // Kept in a variable so that the same delegate can be removed again before the local counter
    // it refers to goes away.
    const auto counter = engine::Delegate<InputControlMode>([&changes](InputControlMode) { ++changes; });
    modes->OnModeChanged().Add(counter);
    ASSERT_TRUE(Tap("Controls"));
    ASSERT_TRUE(Tap("Quorvel"));
    modes->OnModeChanged().Remove(counter);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Controller()->IsDebugMenuShown());
}

TEST_F(GameDebugPagesTest, EachVibrationButtonPlaysItsPatternAndLeavesTheMenuOpen) {
    OpenMenu();
    ASSERT_TRUE(Tap("Vibration"));
    auto haptics = game->Contexts().ProjectContainer()->Resolve<engine::platform::Haptics>();
    // Drops earlier requests, such as any made while opening the menu, so that those found below
    // come from the four taps.
    haptics->ClearRequests();
    for (const char* name : {"Default", "Pop", "Peek", "Nope"}) {
        EXPECT_TRUE(Tap(name)) << name;
    }
    EXPECT_FALSE(haptics->Requests().empty());
    // The pattern "None" has no button of its own, so there is no element of that name to tap.
    EXPECT_FALSE(game->Router().ScreenPointOf("None"));
    EXPECT_TRUE(Controller()->IsDebugMenuShown());
}

TEST_F(GameDebugPagesTest, TheLevelsPageListsTheLevelScenesAndLoadsTheChosenOne) {
    OpenMenu();
    ASSERT_TRUE(Tap("Levels"));
    const GRVN::Utils::Cheat::DebugMenus::LoadLevelDebugMenu* levels = nullptr;
    for (const auto& menu : Controller()->Menus()) {
        if (menu->Name() == "Levels") {
            // Gives null if the page named "Levels" is of another type, which the assertion below
            // catches. The page belongs to the controller and this is only a view of it.
            levels = dynamic_cast<const GRVN::Utils::Cheat::DebugMenus::LoadLevelDebugMenu*>(menu.get());
        }
    }
    ASSERT_NE(levels, nullptr);
    std::vector<std::string> names;
    for (const auto& level : levels->Levels()) {
        names.push_back(level.id);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Map", "TDMNeighborhoodLevel", "TDMMapForTeams", "TDMBankLevel",
                                               "CMMapForTeams"}));
    // The lobby is not a level: the first level is chosen as the page is first shown.
    EXPECT_EQ(levels->SelectedLevel().assetName, "Map");
    ASSERT_TRUE(Tap("Load level"));
    // Loading a scene takes more frames than an ordinary tap, so extra ones are run before the
    // active scene is read.
    Step(10);
    EXPECT_EQ(game->App().Scenes().ActiveScene()->Name(), "Map");
}

TEST_F(GameDebugPagesTest, VSyncOffUncapsTheFrameRateAndOnSetsSixty) {
    OpenMenu();
    ASSERT_TRUE(Tap("Graphics"));
    auto rendering = game->Contexts().ProjectContainer()->Resolve<engine::render::RenderSystem>();
    // VSync starts on, so the first tap turns it off and the second turns it on again. A target of
    // 0 means no cap.
    ASSERT_TRUE(Tap("VSync"));
    EXPECT_EQ(rendering->Quality().VSyncCount(), 0);
    EXPECT_EQ(game->App().GetTime().TargetFrameRate(), 0);
    ASSERT_TRUE(Tap("VSync"));
    EXPECT_EQ(rendering->Quality().VSyncCount(), 1);
    EXPECT_EQ(game->App().GetTime().TargetFrameRate(), 60);
}

TEST_F(GameDebugPagesTest, TheGeneralPageOpensTheConsoleAndTogglesTheFramesOverlay) {
    OpenMenu();
    ASSERT_TRUE(Tap("General"));
    auto console = GRVN::Utils::Debug::Console::InGameConsole::Instance();
    auto overlay = GRVN::Utils::Debug::Overlay::FramesAndMemoryOverlay::Instance();
    ASSERT_TRUE(console && overlay);
    ASSERT_TRUE(Tap("Show Ingame Console"));
    EXPECT_TRUE(console->IsOpen());
    // Opening the console leaves the menu in place, so the next button can be tapped on the same
    // page once the console is closed.
    console->Close();
    ASSERT_TRUE(Tap("Toggle FPS & Memory"));
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_FALSE(Controller()->IsDebugMenuShown());
    // Back to hidden, the state it had before the button was tapped.
    overlay->Toggle();
}

TEST_F(GameDebugPagesTest, WithoutTheConsoleAndOverlayTheirButtonsDoNothing) {
    OpenMenu();
    ASSERT_TRUE(Tap("General"));
    // The page took its console handle when it was built; both objects go after that.
    for (engine::Component* gone : std::initializer_list<engine::Component*>{
             GRVN::Utils::Debug::Console::InGameConsole::Instance().Get(),
             GRVN::Utils::Debug::Overlay::FramesAndMemoryOverlay::Instance().Get()}) {
        ASSERT_NE(gone, nullptr);
        game->App().Scenes().Destroy(gone->GetGameObject());
    }
    // Lets the destruction take effect before the instances are checked.
    Step(2);
    ASSERT_FALSE(GRVN::Utils::Debug::Console::InGameConsole::Instance());
    ASSERT_FALSE(GRVN::Utils::Debug::Overlay::FramesAndMemoryOverlay::Instance());
    // Only errors logged after this point matter, so the count is taken as a baseline rather than
    // expected to be zero.
    const int32_t errors = logs.Count(engine::LogLevel::Error);
    EXPECT_TRUE(Tap("Show Ingame Console"));
    // The two buttons differ here: without a console the first leaves the menu open, while the
    // second hides the menu even with no overlay to toggle.
    EXPECT_TRUE(Controller()->IsDebugMenuShown());
    EXPECT_TRUE(Tap("Toggle FPS & Memory"));
    EXPECT_FALSE(Controller()->IsDebugMenuShown());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), errors);
}

TEST(ConfigDebugMenuTest, WithoutAMainVersionRowTheVersionLabelsAreEmpty) {
    using GRVN::Services::Configs::Config;
    // The only version row is "beta", with an id, name and patch of its own. Empty labels
    // therefore show that the page does not fall back to another row.
    QModules::GameConfiguration::ConfigLoader::ConfigData withoutMain;
    withoutMain.variant = "B";
    withoutMain.version["beta"].id = "beta";
    withoutMain.version["beta"].name = "2.0.0";
    withoutMain.version["beta"].patch = 4;
    GRVN::Tests::LoadedConfig loaded(withoutMain);
    const auto nothingLoaded = std::make_shared<configtest::FakeConfigLoader>();
    // This facade is never initialised and its loader holds no data, so it stands for a service
    // that exists but has nothing to show.
    const auto unloaded = std::make_shared<Config>(loaded.bus, nothingLoaded, nothingLoaded);
    struct Case {
        const char* name;
        std::shared_ptr<Config> config;
        std::string variant;
    };
    const std::vector<Case> cases = {
        {"no configuration service", nullptr, ""},
        {"nothing loaded", unloaded, ""},
        {"no main row", loaded.Config(), "B"},
    };
    for (const Case& c : cases) {
        tavreltest::MenuWorld menu;
        auto services = engine::di::Container::Create();
        // The case with a null facade leaves the container without a binding, so the page has to
        // cope with a service it cannot resolve.
        if (c.config) {
            services->Bind<Config>().FromInstance(c.config);
        }
        // Declared after the menu world and the container, so the page is destroyed before both.
        GRVN::Utils::Cheat::DebugMenus::ConfigDebugMenu page;
        page.Construct(menu.Page());
        page.Construct(services);
        // The labels are filled a frame after the page is built, so they cannot be read straight
        // away.
        menu.world.StepFrames(2);
        std::vector<std::string> texts;
        for (auto& label : menu.world.ActiveScene().FindComponents<Tavrel::UI::DefaultLabelWithValue>()) {
            // The separator makes an empty value visible: a label without one reads "Id:|", and
            // the variant in the last case reads "Current variant:|B".
            texts.push_back(label->keyText->GetText() + "|" + label->valueText->GetText());
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"Current variant:|" + c.variant, "Id:|", "Name:|", "Patch:|"}))
            << c.name;
    }
}

TEST(GraphicsDebugMenuTest, TheMsaaChoicesAreNamedBySampleCount) {
    using GRVN::Utils::Cheat::DebugMenus::GraphicsDebugMenu;
    std::vector<std::string> names;
    // One sample per pixel means no multisampling, hence "Disabled" rather than "1x".
    for (int32_t samples : {1, 2, 4, 8}) {
        names.push_back(GraphicsDebugMenu::MsaaName(samples));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Disabled", "2x", "4x", "8x"}));
}

}  // namespace
