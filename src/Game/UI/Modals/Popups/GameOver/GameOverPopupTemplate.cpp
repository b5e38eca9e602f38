/*
 * Registers a builder that turns an empty root into the game-over popup. The shared frame comes
 * first, then a child object with a rect, an image and a button, and the popup component on the
 * root is given that button.
 */
#include "Game/UI/Modals/Popups/GameOver/GameOverPopupTemplate.h"

#include "Game/UI/Modals/Popups/GameOver/GameOverPopup.h"
#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::UI::Modals::Popups::GameOver {

void GameOverPopupTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, [](engine::GameObject& root) {
        PopupFrameBuilder::BuildRoot(root);
        auto buttonObject = root.GetScene().CreateGameObject("RespawnButton", &root.GetTransform());
        auto buttonRect = buttonObject->AddComponent<engine::ui::RectTransform>();
        buttonRect->SetSizeDelta({400.0f, 140.0f});
        buttonObject->AddComponent<engine::ui::Image>();
        auto popup = root.AddComponent<GameOverPopup>();
        // ClosePopup puts this type into its hide request; left at None, the request would name no
        // popup.
        popup->SetPopupType(Data::PopupType::GameOver);
        // The button has to be set before the popup is shown, since AddListeners attaches nothing
        // when it is empty.
        popup->SetRespawnButton(buttonObject->AddComponent<engine::ui::Button>());
    });
}

}  // namespace GRVN::Game::UI::Modals::Popups::GameOver
