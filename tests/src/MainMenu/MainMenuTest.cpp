/*
 * Runs the real main menu scene headless against fake progress and settings kept in memory. Two
 * flows are covered: the map bar, which moves from the last shown progress to the current one, and
 * the buttons, which send popup requests or start the match. Inputs such as the progress values
 * have to be set before Start, when the scene is built. Bus listeners record what the menu asked
 * for, and at what moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Characters/UI/ProgressBar.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "MainMenu/MainMenuScene.h"
#include "Services/Analytics/Events/GameMatchStartedLoadingEvent.h"
#include "Utils/StoredSettings/StoredSettingsKeys.h"
#include "src/MainMenu/MenusTestApp.h"

namespace {

using GRVN::Game::Characters::UI::ProgressBar;
using GRVN::Game::UI::Modals::Popups::Data::PopupType;
using GRVN::Game::UI::Modals::Popups::Events::ShowPopupEvent;
using GRVN::Services::Analytics::Events::GameMatchStartedLoadingEvent;
using GRVN::Utils::StoredSettingsKeys;

// The main menu scene between an empty match scene and nothing else; the bus records the
// popup requests and the match starts.
class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest() {
        menus.bus->AddListener<ShowPopupEvent>([this](ShowPopupEvent event) {
            shownPopups.push_back(event);
            // The flag and the save count are read while the request is being handled, which shows
            // whether they were stored before it. Entry i of all three vectors belongs to the same
            // request.
            tutorialFlagAtShow.push_back(menus.store->GetInt(StoredSettingsKeys::Tutorial));
            savesAtShow.push_back(menus.store->SaveCount());
        });
        menus.bus->AddListener<GameMatchStartedLoadingEvent>(
            [this](const std::shared_ptr<GameMatchStartedLoadingEvent>&) { ++matchesStarted; });
        menus.app.Scenes().RegisterScene("MainMenu", GRVN::MainMenu::MainMenuScene::Build);
        menus.app.Scenes().RegisterScene("CMMapForTeams", [](engine::Scene&) {});
    }

    menustest::MenusTestApp menus;
    std::vector<ShowPopupEvent> shownPopups;
    std::vector<int32_t> tutorialFlagAtShow;
    std::vector<int32_t> savesAtShow;
    int matchesStarted = 0;
};

TEST_F(MainMenuTest, TheMapBarAnimatesOnlyWhenTheStoredProgressDiffersFromTheLastShown) {
    struct Case {
        float lastShown;
        float current;
        bool animates;
    };
    // Equality is relative. For 0.5 the limit is 0.5 * 1e-6 = 5e-7, and a difference of about 1e-7
    // lies below it. For 0 and 1e-7 the limit shrinks with the larger value to about 1e-13, so the
    // same difference counts as a change.
    const std::vector<Case> cases = {
        {0.3f, 0.3f, false},
        // Within one millionth of the larger value.
        {0.5f, 0.5f + 1e-7f, false},
        {0.2f, 0.5f, true},
        {0.6f, 0.4f, true},
        // Near zero only the smallest floats count as equal.
        {0.0f, 1e-7f, true},
    };
    for (const auto& c : cases) {
        // Every row gets an application of its own, as the progress fake and the opened scene
        // would carry over otherwise.
        menustest::MenusTestApp run;
        run.app.Scenes().RegisterScene("MainMenu", GRVN::MainMenu::MainMenuScene::Build);
        run.metaProgress->lastShownMapProgress = c.lastShown;
        run.metaProgress->mapProgress = c.current;
        run.Start();
        auto& bar = *run.app.Scenes().ActiveScene()->FindComponent<ProgressBar>();

        // Shown at once; the last shown value is stored before any animation has run.
        EXPECT_FLOAT_EQ(bar.Value(), c.lastShown) << c.lastShown << " -> " << c.current;
        // One update if the bar is going to animate, none if not. Storing it this early means that
        // leaving the menu halfway does not replay the animation.
        EXPECT_EQ(run.metaProgress->lastShownUpdates, c.animates ? 1 : 0) << c.lastShown << " -> " << c.current;
        EXPECT_FLOAT_EQ(run.metaProgress->lastShownMapProgress, c.animates ? c.current : c.lastShown);

        // The bar bounces first, then moves to the current value.
        run.Frames(6);
        // After six frames the bounce is still under way: the bar is enlarged, but it has no
        // target value yet, so the move has not begun.
        const float scale = bar.GetGameObject().GetTransform().LocalScale().x;
        EXPECT_EQ(scale > 1.0f, c.animates) << c.lastShown << " -> " << c.current;
        EXPECT_FALSE(bar.TargetValue().has_value());
        // These 300 frames leave time for the bounce and the move. The target is empty again once
        // the bar has arrived.
        run.Frames(60 * 5);
        EXPECT_FALSE(bar.TargetValue().has_value());
        EXPECT_FLOAT_EQ(bar.Value(), c.animates ? c.current : c.lastShown);
        EXPECT_EQ(run.metaProgress->lastShownUpdates, c.animates ? 1 : 0);
        EXPECT_EQ(run.logs.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(MainMenuTest, WithoutItsTweenTheBarAnimatesAtOnce) {
    // Has to come before Start, where the installer reads it while binding the project services.
    menus.bindTweenManager = false;
    menus.metaProgress->lastShownMapProgress = 0.2f;
    menus.metaProgress->mapProgress = 0.5f;
    menus.Start();
    auto bar = menus.app.Scenes().ActiveScene()->FindComponent<ProgressBar>();
    menus.Frames(1);
    // Exactly 1, so no bounce took place. The target is there after a single frame, whereas with
    // the tween it is still empty after six.
    EXPECT_EQ(bar->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    ASSERT_TRUE(bar->TargetValue().has_value());
    EXPECT_FLOAT_EQ(*bar->TargetValue(), 0.5f);
    // A missing tween manager is an accepted case and must not be logged as an error.
    EXPECT_EQ(menus.logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(MainMenuTest, TheFirstPlayOpensTheTutorialWithTheFlagAlreadySavedAndTheNextStartsTheMatch) {
    menus.Start();
    menus.Tap("Play");
    ASSERT_EQ(shownPopups.size(), 1u);
    EXPECT_EQ(shownPopups[0].popupType, PopupType::Tutorial);
    EXPECT_EQ(shownPopups[0].metadata, nullptr);
    EXPECT_FALSE(shownPopups[0].showBackground);
    // Already 1, with one save made, when the popup was requested; a player who quits during the
    // tutorial is not sent to it again.
    EXPECT_EQ(tutorialFlagAtShow[0], 1);
    EXPECT_EQ(savesAtShow[0], 1);
    EXPECT_EQ(matchesStarted, 0);
    EXPECT_EQ(menus.ActiveSceneName(), "MainMenu");

    // Back in the main menu later: the flag is kept, so play goes straight to the match.
    menus.app.Scenes().LoadScene("MainMenu");
    menus.Tap("Play");
    // Still the one request from before: the second tap brought no popup and went to the match.
    EXPECT_EQ(shownPopups.size(), 1u);
    EXPECT_EQ(matchesStarted, 1);
    EXPECT_EQ(menus.ActiveSceneName(), "CMMapForTeams");
}

TEST_F(MainMenuTest, TheSettingsButtonAsksForTheSettingsPopup) {
    menus.Start();
    menus.Tap("Settings");
    ASSERT_EQ(shownPopups.size(), 1u);
    EXPECT_EQ(shownPopups[0].popupType, PopupType::Settings);
    EXPECT_EQ(shownPopups[0].metadata, nullptr);
    EXPECT_FALSE(shownPopups[0].showBackground);
    // Opening the settings must not mark the tutorial as seen, or the first play would skip it.
    EXPECT_EQ(menus.store->GetInt(StoredSettingsKeys::Tutorial), 0);
    EXPECT_EQ(menus.ActiveSceneName(), "MainMenu");
}

}  // namespace
