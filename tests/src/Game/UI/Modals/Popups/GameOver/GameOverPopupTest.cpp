/*
 * Checks what the game over popup sends when its respawn button is clicked, first on a popup made
 * directly from its template and then on one opened through the popup manager. Listeners on the
 * bus write both kinds of event into one list, so their order can be compared as well as their
 * number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PopupsTestWorld.h"
#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "Game/UI/Modals/Popups/Events/HidePopupEvent.h"
#include "Game/UI/Modals/Popups/GameOver/GameOverPopup.h"
#include "engine/ui/Button.h"

namespace GRVN::Game::UI::Modals::Popups::GameOver {
namespace {

using Characters::Main::Events::MainCharacterRespawnedEvent;
using Data::PopupType;
using Strings = std::vector<std::string>;

class GameOverPopupTest : public ::testing::Test, public Testing::PopupsTestWorld {
protected:
    GameOverPopupTest() {
        bus->AddListener<MainCharacterRespawnedEvent>(
            [this](MainCharacterRespawnedEvent) { sent.push_back("respawned"); });
        bus->AddListener<Events::HidePopupEvent>([this](Events::HidePopupEvent event) {
            sent.push_back("hide " + std::string(engine::EnumToString(event.popupType)));
        });
    }

    // Finds the button by its child name and dereferences at once, so a template that renames the
    // child breaks these tests.
    static engine::ui::Button& RespawnButton(engine::GameObject& popup) {
        return *popup.GetTransform().Find("RespawnButton")->GetGameObject().GetComponent<engine::ui::Button>();
    }

    Strings sent;
};

TEST_F(GameOverPopupTest, TheRespawnButtonSendsTheRespawnBeforeItsHideRequestOnlyWhileShown) {
    const engine::Ref<engine::GameObject> popupObject = container->InstantiateTemplate("GameOverPopup");
    const engine::Ref<GameOverPopup> popup = popupObject->GetComponent<GameOverPopup>();
    engine::ui::Button& button = RespawnButton(*popupObject);

    // Not shown yet, so the click must reach no listener.
    button.onClick.Invoke();
    EXPECT_TRUE(sent.empty());

    popup->Show();
    // A second Show must not attach the click listener again, or one click would send each event
    // twice.
    popup->Show();
    button.onClick.Invoke();
    // Both injection methods ran with the bus: the respawn goes through its own, the hide
    // request through BasePopup's.
    EXPECT_EQ(sent, (Strings{"respawned", "hide GameOver"}));

    popup->Hide();
    button.onClick.Invoke();
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(GameOverPopupTest, ThroughTheManagerARespawnClosesThePopup) {
    StartManager();
    Show(PopupType::GameOver);
    world.StepFrames(1);
    const std::vector<engine::Ref<BasePopup>> popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    engine::ui::Button& button = RespawnButton(popups[0]->GetGameObject());

    RunInFrame([&] { button.onClick.Invoke(); });
    EXPECT_EQ(sent, (Strings{"respawned", "hide GameOver"}));
    EXPECT_FALSE(popups[0]);
    EXPECT_FALSE(canvas->IsEnabled());
    // Closing the popup must also give back its asset, leaving no reference to it.
    EXPECT_EQ(References(Testing::AssetOf(PopupType::GameOver)), 0);
}

}  // namespace
}  // namespace GRVN::Game::UI::Modals::Popups::GameOver
