/*
 * Runs a timer that Update lowers by the frame time until it ends the popup. OnSetup loads the
 * length and clears m_finished, so each set-up starts a fresh countdown, and ShowCountdown
 * repaints the text and bar after each change of the time. Running out and a closed match both end
 * by setting m_finished and calling ClosePopup. Once that flag is up, Update does nothing until
 * OnSetup runs again.
 */
#include "Game/UI/Modals/Popups/RespawnTimer/TimerRespawnPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::Modals::Popups::RespawnTimer {

using QModules::EventsManager::IEventBus;
using Services::GameModes::Common::Events::CloseMatchEvent;

void TimerRespawnPopup::Construct(std::shared_ptr<IEventBus> eventBus,
                                  std::shared_ptr<Services::Configs::Config> config) {
    m_eventBus = std::move(eventBus);
    m_config = std::move(config);
}

std::string TimerRespawnPopup::CountdownText(float secondsLeft) {
    // The default rounding mode rounds halves to the even neighbour.
    return std::to_string(static_cast<long long>(std::nearbyint(secondsLeft)));
}

float TimerRespawnPopup::CountdownFill(float secondsLeft, float totalSeconds) {
    // Written as a negation so that a NaN total also gives 0; a plain "<= 0" test would let it
    // through to the division.
    if (!(totalSeconds > 0.0f)) {
        return 0.0f;
    }
    return std::clamp(secondsLeft / totalSeconds, 0.0f, 1.0f);
}

void TimerRespawnPopup::OnSetup() {
    // Without a config the total is 0: the bar starts empty and the first Update already ends the
    // countdown.
    m_totalSeconds = m_config ? m_config->Settings().secondsToRespawnPlayer : 0.0f;
    m_currentSecondsToRespawnPlayer = m_totalSeconds;
    m_finished = false;
    ShowCountdown();
}

void TimerRespawnPopup::AddListeners() {
    if (m_eventBus) {
        m_eventBus->AddListener<CloseMatchEvent>(
            IEventBus::Callback<CloseMatchEvent>::From(this, &TimerRespawnPopup::OnCloseMatch));
    }
}

void TimerRespawnPopup::RemoveListeners() {
    if (m_eventBus) {
        // Built from the same object and method as in AddListeners, so that it names the callback
        // added there.
        m_eventBus->RemoveListener<CloseMatchEvent>(
            IEventBus::Callback<CloseMatchEvent>::From(this, &TimerRespawnPopup::OnCloseMatch));
    }
}

void TimerRespawnPopup::Update() {
    if (m_finished) {
        return;
    }
    m_currentSecondsToRespawnPlayer -= GetTime().DeltaTime();
    if (m_currentSecondsToRespawnPlayer > 0.0f) {
        ShowCountdown();
        return;
    }
    // Drops the overshoot of the last frame. With 0.1 seconds left and a 0.9 second frame the
    // value is -0.8, which the label would round to "-1".
    m_currentSecondsToRespawnPlayer = 0.0f;
    m_finished = true;
    ShowCountdown();
    if (m_eventBus) {
        m_eventBus->Send(Characters::Main::Events::MainCharacterRespawnedEvent{});
    }
    ClosePopup();
}

void TimerRespawnPopup::ShowCountdown() {
    if (engine::ui::Text* text = m_countdownText.Get()) {
        text->SetText(CountdownText(m_currentSecondsToRespawnPlayer));
    }
    if (engine::ui::Image* fill = m_countdownFill.Get()) {
        fill->SetFillAmount(CountdownFill(m_currentSecondsToRespawnPlayer, m_totalSeconds));
    }
}

void TimerRespawnPopup::OnCloseMatch(CloseMatchEvent /*event*/) {
    // Keeps a later Update from sending the respawn event while the popup is still closing.
    m_finished = true;
    ClosePopup();
}

}  // namespace GRVN::Game::UI::Modals::Popups::RespawnTimer
