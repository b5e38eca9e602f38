/*
 * Runs a modal's life from Setup through Show and Hide to destruction, calling the subclass hooks
 * at each step. Show, Hide and OnDestroy all go through ManageListeners, whose flag keeps
 * attaching and detaching paired.
 */
#include "Game/UI/Modals/BaseModal.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace GRVN::Game::UI::Modals {

void BaseModal::Setup(std::shared_ptr<Data::IModalMetadata> metadata) {
    m_metadata = std::move(metadata);
    OnSetup();
}

void BaseModal::Show(const std::function<void()>& showCallback) {
    ManageListeners(true);
    GetGameObject().SetActive(true);
    if (showCallback) {
        showCallback();
    }
    OnShown();
}

void BaseModal::Hide(const std::function<void()>& hideCallback) {
    ManageListeners(false);
    GetGameObject().SetActive(false);
    OnHidden();
    if (hideCallback) {
        hideCallback();
    }
}

void BaseModal::OnDestroy() {
    ManageListeners(false);
}

void BaseModal::ManageListeners(bool add) {
    if (m_listenersAdded == add) {
        return;
    }
    // Set before the hook runs, so a nested call asking for the same state returns early.
    m_listenersAdded = add;
    if (add) {
        AddListeners();
    } else {
        RemoveListeners();
    }
}

}  // namespace GRVN::Game::UI::Modals
