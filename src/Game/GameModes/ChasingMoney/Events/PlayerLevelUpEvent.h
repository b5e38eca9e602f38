#pragma once

#include <cstdint>

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::GameModes::ChasingMoney::Events {

// The local player reached a new in-match level.
class PlayerLevelUpEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;

    PlayerLevelUpEvent(int32_t newLevel, bool maxLevel) : level(newLevel), isMaxLevel(maxLevel) {}

    int32_t level;
    bool isMaxLevel;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Events
