/*
 * Shows tutorial pages one after another behind a single button, then loads the match scene.
 * m_stepIndex selects the visible page: OnShown draws the first, and each click raises the index
 * and either redraws or hands over to SwitchToGame. That coroutine watches the scene manager frame
 * by frame and closes the popup when the match scene has become active. Construct must have run
 * before the last page is left, because the scene manager is used there directly.
 */
#include "Game/UI/Modals/Popups/Tutorial/TutorialPopup.h"

#include <utility>

#include "Auto-generated/Scenes.h"
#include "Services/Analytics/Events/GameMatchStartedLoadingEvent.h"
#include "Services/Analytics/Events/TutorialScreenShown.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace GRVN::Game::UI::Modals::Popups::Tutorial {

TutorialPopup::TutorialPopup(engine::Ref<engine::ui::Button> button, std::vector<TutorialStep> tutorialSteps)
    : m_button(std::move(button)), m_tutorialSteps(std::move(tutorialSteps)) {
    SetPopupType(Data::PopupType::Tutorial);
}

void TutorialPopup::Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                              std::shared_ptr<engine::SceneManager> sceneManager) {
    m_eventBus = std::move(eventBus);
    m_sceneManager = std::move(sceneManager);
}

void TutorialPopup::OnShown() {
    ShowStep();
}

void TutorialPopup::AddListeners() {
    if (auto* button = m_button.Get()) {
        button->onClick.AddListener(engine::Delegate<>::From(this, &TutorialPopup::OnButtonClicked));
    }
}

void TutorialPopup::RemoveListeners() {
    if (auto* button = m_button.Get()) {
        button->onClick.RemoveListener(engine::Delegate<>::From(this, &TutorialPopup::OnButtonClicked));
    }
}

void TutorialPopup::OnButtonClicked() {
    ++m_stepIndex;
    // With three pages, indexes 1 and 2 show another page and index 3 starts the match. An empty
    // list starts it on the first click.
    if (m_stepIndex < static_cast<int32_t>(m_tutorialSteps.size())) {
        ShowStep();
    } else {
        SwitchToGame();
    }
}

void TutorialPopup::ShowStep() {
    // The loop visits every page, not just the current one, so the page shown before is hidden in
    // the same pass.
    for (std::size_t i = 0; i < m_tutorialSteps.size(); ++i) {
        const TutorialStep& step = m_tutorialSteps[i];
        const bool current = static_cast<int32_t>(i) == m_stepIndex;
        if (auto* page = step.stepObject.Get()) {
            page->SetActive(current);
        }
        // Sent separately from the activation above, so a page whose object is gone is still
        // reported.
        if (current && m_eventBus) {
            m_eventBus->Send(std::make_shared<Services::Analytics::Events::TutorialScreenShown>(step.id));
        }
    }
}

engine::Task<> TutorialPopup::SwitchToGame() {
    // A second click can no longer start the match twice.
    if (auto* button = m_button.Get()) {
        button->SetInteractable(false);
    }
    if (m_eventBus) {
        m_eventBus->Send(std::make_shared<Services::Analytics::Events::GameMatchStartedLoadingEvent>());
    }
    const std::string matchScene(k::Scenes::CMMAP_FOR_TEAMS);
    m_sceneManager->LoadScene(matchScene);
    // The active scene's name is the sign that loading has ended. It is checked before the first
    // wait, so a scene that is already active closes the popup without a frame's delay.
    while (true) {
        const engine::Scene* active = m_sceneManager->ActiveScene();
        if (active != nullptr && active->Name() == matchScene) {
            ClosePopup();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace GRVN::Game::UI::Modals::Popups::Tutorial
