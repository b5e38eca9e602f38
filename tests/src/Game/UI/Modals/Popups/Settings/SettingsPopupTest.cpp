/*
 * Runs the settings popup in a menu app and counts its hide events while the same clip plays
 * forwards on opening and backwards on closing. The clip's event at its start is passed in both
 * directions, and only the backward pass may close the popup.
 */
#include <gtest/gtest.h>

#include "Game/UI/Modals/Popups/Events/HidePopupEvent.h"
#include "Game/UI/Modals/Popups/Settings/SettingsPopup.h"
#include "Game/UI/Modals/Popups/Settings/SettingsPopupTemplate.h"
#include "src/MainMenu/MenusTestApp.h"

namespace {

using GRVN::Game::UI::Modals::Popups::Data::PopupType;
using GRVN::Game::UI::Modals::Popups::Events::HidePopupEvent;
using GRVN::Game::UI::Modals::Popups::Settings::SettingsPopup;
using GRVN::Game::UI::Modals::Popups::Settings::SettingsPopupTemplate;

TEST(SettingsPopupTest, ClosesWhenItsClipPlayedBackwardsReachesItsStartNotWhenOpening) {
    menustest::MenusTestApp menus;
    int closes = 0;
    menus.bus->AddListener<HidePopupEvent>([&](HidePopupEvent event) {
        EXPECT_EQ(event.popupType, PopupType::Settings);
        ++closes;
    });
    SettingsPopupTemplate::Register(menus.app.Templates());
    menus.app.Scenes().RegisterScene("MainMenu", [](engine::Scene&) {});
    menus.Start();

    auto popup = menus.InstantiatePopup<SettingsPopup>(SettingsPopupTemplate::NAME);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupType(), PopupType::Settings);
    popup->Show();
    // The opening passes the clip's event at its start without closing.
    menus.Frames(30);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(popup->IsClosing());

    // The click lands in the second frame of the tap; the clip then runs back for 0.25 s.
    menus.Tap("SettingsClose");
    // The popup counts as closing from the click on, but the hide event waits for the clip.
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_EQ(closes, 0);
    // The two batches of ten frames bracket the end of the backward run: no close after the first,
    // one after the second.
    menus.Frames(10);
    EXPECT_EQ(closes, 0);
    menus.Frames(10);
    EXPECT_EQ(closes, 1);
    // Further frames show that resting at the clip's start does not send the event again.
    menus.Frames(30);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(menus.logs.Count(engine::LogLevel::Error), 0);
}

}  // namespace
