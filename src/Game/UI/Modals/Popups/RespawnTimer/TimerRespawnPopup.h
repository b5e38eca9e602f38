#pragma once

#include <memory>
#include <string>

#include "Game/UI/Modals/Popups/BasePopup.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::GameModes::Common::Events {
struct CloseMatchEvent;
}

namespace GRVN::Game::UI::Modals::Popups::RespawnTimer {

// The respawn countdown after the local player's death: each showing counts the settings'
// secondsToRespawnPlayer down in scaled time, one step per frame while shown, then sends
// MainCharacterRespawnedEvent and closes. CloseMatchEvent closes it at once, with no respawn.
// The text shows the seconds left rounded half to even; the optional fill shows the share
// left, from 1 down to 0 and never below.
class TimerRespawnPopup : public engine::di::Injectable<TimerRespawnPopup, BasePopup> {
public:
    // Runs after BasePopup's, with the same bus.
    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   std::shared_ptr<Services::Configs::Config> config);

    void SetCountdownText(engine::Ref<engine::ui::Text> countdownText) { m_countdownText = std::move(countdownText); }
    void SetCountdownFill(engine::Ref<engine::ui::Image> countdownFill) { m_countdownFill = std::move(countdownFill); }

    float SecondsLeft() const { return m_currentSecondsToRespawnPlayer; }
    const engine::Ref<engine::ui::Text>& CountdownTextLabel() const { return m_countdownText; }
    const engine::Ref<engine::ui::Image>& CountdownFillImage() const { return m_countdownFill; }

    // "3" for 3.2 seconds, "2" for 2.5, "4" for 3.5: the nearest whole number, halves to even.
    static std::string CountdownText(float secondsLeft);
    // The share of `totalSeconds` left, within 0..1; 0 when the total is not above 0.
    static float CountdownFill(float secondsLeft, float totalSeconds);

protected:
    void OnSetup() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Update() override;

private:
    void ShowCountdown();
    void OnCloseMatch(Services::GameModes::Common::Events::CloseMatchEvent event);

    engine::Ref<engine::ui::Text> m_countdownText;
    engine::Ref<engine::ui::Image> m_countdownFill;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Services::Configs::Config> m_config;
    float m_totalSeconds = 0.0f;
    float m_currentSecondsToRespawnPlayer = 0.0f;
    // Set once the countdown has sent its respawn, so a frame before the hide lands sends no other.
    bool m_finished = false;
};

}  // namespace GRVN::Game::UI::Modals::Popups::RespawnTimer
