/*
 * Walks a tutorial popup from its first page to the match scene inside a running menu app and
 * checks what it reports on the event bus. The fixture subscribes its listeners and registers
 * templates and scenes before the app starts; each test then instantiates a popup, shows it and
 * clicks its button. The listeners' tallies are the shared state that the assertions read after
 * each step. One test clicks within frames and the other outside any frame, which moves the moment
 * of the scene load and of the close.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/UI/Modals/Popups/Events/HidePopupEvent.h"
#include "Game/UI/Modals/Popups/Tutorial/TutorialPopup.h"
#include "Game/UI/Modals/Popups/Tutorial/TutorialPopupTemplate.h"
#include "Services/Analytics/Events/GameMatchStartedLoadingEvent.h"
#include "Services/Analytics/Events/TutorialScreenShown.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "src/MainMenu/MenusTestApp.h"

namespace {

using GRVN::Game::UI::Modals::Popups::Data::PopupType;
using GRVN::Game::UI::Modals::Popups::Events::HidePopupEvent;
using GRVN::Game::UI::Modals::Popups::Tutorial::TutorialPopup;
using GRVN::Game::UI::Modals::Popups::Tutorial::TutorialPopupTemplate;
using GRVN::Services::Analytics::Events::GameMatchStartedLoadingEvent;
using GRVN::Services::Analytics::Events::TutorialScreenShown;
using Ids = std::vector<std::string>;

constexpr const char* EMPTY_TUTORIAL = "Popups/EmptyTutorial";

// The tutorial popup over the main menu, the match scene after it; the bus records what the
// popup reports.
class TutorialPopupTest : public ::testing::Test {
protected:
    TutorialPopupTest() {
        menus.bus->AddListener<TutorialScreenShown>(
            [this](const std::shared_ptr<TutorialScreenShown>& event) { shownIds.push_back(event->stepId); });
        menus.bus->AddListener<GameMatchStartedLoadingEvent>(
            [this](const std::shared_ptr<GameMatchStartedLoadingEvent>&) { ++matchesStarted; });
        // The type check sits in the listener, so a hide request for another kind of popup fails
        // whichever test is running, and it is still counted.
        menus.bus->AddListener<HidePopupEvent>([this](HidePopupEvent event) {
            EXPECT_EQ(event.popupType, PopupType::Tutorial);
            ++closes;
        });
        TutorialPopupTemplate::Register(menus.app.Templates());
        // A popup with a button and an empty step list. The button hangs under the root, where the
        // test finds it by searching the children.
        menus.app.Templates().Register(EMPTY_TUTORIAL, [](engine::GameObject& root) {
            auto button = root.GetScene().CreateGameObject("Button", &root.GetTransform());
            root.AddComponent<TutorialPopup>(button->AddComponent<engine::ui::Button>(),
                                             std::vector<TutorialPopup::TutorialStep>{});
        });
        // Empty builders are enough here: the tests only need the scenes to load and to be named
        // as the active one.
        menus.app.Scenes().RegisterScene("MainMenu", [](engine::Scene&) {});
        menus.app.Scenes().RegisterScene("CMMapForTeams", [](engine::Scene&) {});
        menus.Start();
    }

    // Which of the template's pages are active, in order.
    std::vector<bool> ActivePages(engine::GameObject& root) {
        std::vector<bool> active;
        for (const char* id : {"tutorial_move", "tutorial_shoot", "tutorial_money"}) {
            bool found = false;
            // The pages are looked for exactly two levels below the root. An id that is not found
            // there stays false, so a missing page reads the same as an inactive one.
            for (engine::Transform* panelChild : root.GetTransform().Children()) {
                for (engine::Transform* page : panelChild->Children()) {
                    if (page->GetGameObject().Name() == id) {
                        found = page->GetGameObject().ActiveSelf();
                    }
                }
            }
            active.push_back(found);
        }
        return active;
    }

    menustest::MenusTestApp menus;
    Ids shownIds;
    int matchesStarted = 0;
    int closes = 0;
};

TEST_F(TutorialPopupTest, PagesShowOneAtATimeAndTheLastClickStartsTheMatchThenClosesOnItsScene) {
    auto popup = menus.InstantiatePopup<TutorialPopup>(TutorialPopupTemplate::NAME);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupType(), PopupType::Tutorial);
    popup->Show();
    EXPECT_EQ(shownIds, (Ids{"tutorial_move"}));
    EXPECT_EQ(ActivePages(popup->GetGameObject()), (std::vector<bool>{true, false, false}));

    menus.Tap("TutorialNext");
    EXPECT_EQ(shownIds, (Ids{"tutorial_move", "tutorial_shoot"}));
    EXPECT_EQ(ActivePages(popup->GetGameObject()), (std::vector<bool>{false, true, false}));
    menus.Tap("TutorialNext");
    EXPECT_EQ(shownIds, (Ids{"tutorial_move", "tutorial_shoot", "tutorial_money"}));
    EXPECT_EQ(ActivePages(popup->GetGameObject()), (std::vector<bool>{false, false, true}));
    // Three pages take two clicks to walk through; reaching the last page does not start the match
    // yet.
    EXPECT_EQ(matchesStarted, 0);

    // The match scene loads at the end of the click's frame; the popup sees it a frame later.
    menus.Tap("TutorialNext");
    EXPECT_EQ(matchesStarted, 1);
    // The click that starts the match reports no further page, so the count stays at three.
    EXPECT_EQ(shownIds.size(), 3u);
    EXPECT_EQ(menus.ActiveSceneName(), "CMMapForTeams");
    EXPECT_EQ(closes, 0);
    auto button = menus.router.FindActiveObject("TutorialNext");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->GetComponent<engine::ui::Button>()->Interactable());
    menus.Frames(1);
    EXPECT_EQ(closes, 1);

    // The manager would have closed it; a disabled button cannot start a second match.
    menus.Tap("TutorialNext");
    // The extra frames leave time for a second load or a second close to show up in the counts.
    menus.Frames(3);
    EXPECT_EQ(matchesStarted, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(menus.logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(TutorialPopupTest, WithoutPagesNothingIsShownAndTheFirstClickStartsTheMatch) {
    auto popup = menus.InstantiatePopup<TutorialPopup>(EMPTY_TUTORIAL);
    ASSERT_TRUE(popup);
    popup->Show();
    EXPECT_TRUE(shownIds.empty());

    menus.app.RunFrame();
    // Invokes the click handler directly instead of tapping, so it runs between frames and not
    // inside one.
    popup->GetGameObject().GetComponentInChildren<engine::ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(shownIds.empty());
    EXPECT_EQ(matchesStarted, 1);
    // Outside a frame the load happens at once, so the popup closes at once.
    EXPECT_EQ(menus.ActiveSceneName(), "CMMapForTeams");
    EXPECT_EQ(closes, 1);
}

}  // namespace
