/*
 * Turns the match clock into a rising level number. Tick passes the elapsed seconds to CheckLevel,
 * which compares them with the next threshold and leaves the step itself to ChangeLevel: store the
 * index, tell the HUD, send the event. The state between ticks is m_currentAggressionLevelIndex,
 * which Initialize puts at -1 so that the first step leads to index 0.
 */
#include "Game/GameModes/ChasingMoney/PoliceLevelController.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Game/Characters/NPC/Events/PoliceLevelChangedEvent.h"
#include "Game/GameModes/ChasingMoney/IMatchStateProvider.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Game::GameModes::ChasingMoney {

PoliceLevelController::PoliceLevelController(
    std::shared_ptr<IMatchStateProvider> matchStateProvider,
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> chasingMoneyConfigService,
    std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
    engine::Ref<UI::HUD::IChasingMoneyHUD> chasingMoneyHUD)
    : m_matchStateProvider(std::move(matchStateProvider)),
      m_chasingMoneyConfigService(std::move(chasingMoneyConfigService)),
      m_eventBus(std::move(eventBus)),
      m_chasingMoneyHUD(std::move(chasingMoneyHUD)) {}

void PoliceLevelController::Initialize() {
    m_currentAggressionLevelIndex = -1;
}

void PoliceLevelController::Tick() {
    if (!m_matchStateProvider || !m_matchStateProvider->IsMatchActive()) {
        return;
    }
    CheckLevel(m_matchStateProvider->GetElapsedSeconds());
}

void PoliceLevelController::CheckLevel(float elapsedSeconds) {
    const std::vector<float> thresholds = m_chasingMoneyConfigService->CurrentMatch().PoliceLevelTimer;
    const auto count = static_cast<int32_t>(thresholds.size());
    // An empty list gives count 0, and -1 >= -1 returns here, so thresholds.back() below has an
    // element to read. The same test ends the climb at the last level.
    if (m_currentAggressionLevelIndex >= count - 1) {
        if (m_chasingMoneyHUD) {
            m_chasingMoneyHUD->SetPoliceSecondsLeft(0.0f);
        }
        return;
    }
    // The countdown is to the last level, not to the next one.
    if (m_chasingMoneyHUD) {
        m_chasingMoneyHUD->SetPoliceSecondsLeft(thresholds.back() - elapsedSeconds);
    }
    const int32_t next = m_currentAggressionLevelIndex + 1;
    // With thresholds 0, 60 and 120 and the clock at 70, index -1 becomes 0 in this tick and 1 in
    // the next, then waits for 120.
    if (elapsedSeconds >= thresholds[static_cast<std::size_t>(next)]) {
        ChangeLevel(next, count);
    }
}

void PoliceLevelController::ChangeLevel(int32_t levelIndex, int32_t levelCount) {
    // CheckLevel passes an index that is already in range. std::clamp itself needs levelCount to
    // be at least 1, or its upper bound would fall below 0.
    m_currentAggressionLevelIndex = std::clamp(levelIndex, 0, levelCount - 1);
    if (m_chasingMoneyHUD) {
        m_chasingMoneyHUD->SetPoliceLevelIndex(m_currentAggressionLevelIndex);
    }
    const int32_t level = m_currentAggressionLevelIndex + 1;
    GRVNLogger::Log([level] { return "Police level changed to " + std::to_string(level); });
    auto event = std::make_shared<Characters::NPC::Events::PoliceLevelChangedEvent>();
    event->level = level;
    // Sent after the index is stored, so a handler that asks for CurrentAggressionLevel gets the
    // same level as the event carries.
    m_eventBus->Send(std::move(event));
}

}  // namespace GRVN::Game::GameModes::ChasingMoney
