#pragma once

#include <cstdint>

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::GameModes::Common::Events {

// The local player's level-up is shown, after the money that caused it has landed on its plate.
class PlayerLevelUpVisualEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;

    PlayerLevelUpVisualEvent(int32_t newLevel, bool maxLevel) : level(newLevel), isMaxLevel(maxLevel) {}

    int32_t level = 0;
    bool isMaxLevel = false;
};

}  // namespace GRVN::Services::GameModes::Common::Events
