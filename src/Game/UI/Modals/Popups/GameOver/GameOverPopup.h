#pragma once

#include <memory>

#include "Game/UI/Modals/Popups/BasePopup.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"

namespace GRVN::Game::UI::Modals::Popups::GameOver {

// Shown when the local player dies; its respawn button brings the player back and closes it.
class GameOverPopup : public engine::di::Injectable<GameOverPopup, BasePopup> {
public:
    // Runs after BasePopup's, with the same bus.
    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);

    void SetRespawnButton(engine::Ref<engine::ui::Button> respawnButton) { m_respawnButton = std::move(respawnButton); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // Sends MainCharacterRespawnedEvent, then the hide request.
    void OnRespawnButtonClicked();

    engine::Ref<engine::ui::Button> m_respawnButton;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
};

}  // namespace GRVN::Game::UI::Modals::Popups::GameOver
