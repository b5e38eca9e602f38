#pragma once

#include <memory>
#include <utility>

#include "Game/Level/Events/LevelInitializedEvent.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/GameModes/Common/MatchRows.h"
#include "Services/Levels/ILevelsConfigService.h"

namespace GRVN::Services::GameModes::Common {

// The current match of a team mode: on each LevelInitializedEvent, the first of `matches` played
// on the level the levels configuration has just chosen on the same event. Its owner starts
// following after the levels configuration subscribed, so it hears the event after it; it
// stops following when told or when destroyed. The owner keeps `matches` alive.
template <typename TMatches>
class CurrentMatchFollower {
public:
    using Match = typename TMatches::mapped_type;

    CurrentMatchFollower(const TMatches& matches, std::shared_ptr<Levels::ILevelsConfigService> levelsConfigService,
                         std::shared_ptr<QModules::EventsManager::IEventBus> eventBus)
        : m_matches(matches), m_levelsConfigService(std::move(levelsConfigService)), m_eventBus(std::move(eventBus)) {}
    ~CurrentMatchFollower() { Follow(false); }
    CurrentMatchFollower(const CurrentMatchFollower&) = delete;
    CurrentMatchFollower& operator=(const CurrentMatchFollower&) = delete;

    const Match& Current() const { return m_current; }

    // Attaches or detaches the level listener; asking for the state it is in does nothing.
    void Follow(bool follow) {
        using Game::Level::Events::LevelInitializedEvent;
        if (follow == m_following) {
            return;
        }
        m_following = follow;
        const auto callback = QModules::EventsManager::IEventBus::Callback<LevelInitializedEvent>::From(
            this, &CurrentMatchFollower::OnLevelInitialized);
        if (follow) {
            m_eventBus->template AddListener<LevelInitializedEvent>(callback);
        } else {
            m_eventBus->template RemoveListener<LevelInitializedEvent>(callback);
        }
    }

private:
    void OnLevelInitialized(const Game::Level::Events::LevelInitializedEvent& /*event*/) {
        m_current = MatchRows::MatchOfLevel(m_matches, m_levelsConfigService->CurrentLevel().Id);
    }

    const TMatches& m_matches;
    std::shared_ptr<Levels::ILevelsConfigService> m_levelsConfigService;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    Match m_current;
    bool m_following = false;
};

}  // namespace GRVN::Services::GameModes::Common
