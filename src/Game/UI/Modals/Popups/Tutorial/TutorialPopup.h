#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/UI/Modals/Popups/BasePopup.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Injectable.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace GRVN::Game::UI::Modals::Popups::Tutorial {

// The first-run tutorial: its pages one at a time, in list order, behind one button. Each page
// shown is reported with its id; the button after the last page starts the money-chase match.
// The popup belongs to the project-wide popup manager, so it stays on screen while the match
// scene loads and closes itself once that scene is active.
class TutorialPopup : public engine::di::Injectable<TutorialPopup, BasePopup> {
public:
    struct TutorialStep {
        // Reported with each showing of the page.
        std::string id;
        engine::Ref<engine::GameObject> stepObject;
    };

    TutorialPopup(engine::Ref<engine::ui::Button> button, std::vector<TutorialStep> tutorialSteps);

    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   std::shared_ptr<engine::SceneManager> sceneManager);

protected:
    void OnShown() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnButtonClicked();
    void ShowStep();
    // Runs on by itself once started; ends with the popup when it is destroyed first.
    engine::Task<> SwitchToGame();

    engine::Ref<engine::ui::Button> m_button;
    std::vector<TutorialStep> m_tutorialSteps;
    int32_t m_stepIndex = 0;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<engine::SceneManager> m_sceneManager;
};

}  // namespace GRVN::Game::UI::Modals::Popups::Tutorial
