#pragma once

#include <cstdint>

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::GameModes::Common::Events {

// The local player rose to `level` in the match; the analytics tracker records it.
class PlayerLevelUpEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;

    PlayerLevelUpEvent(int32_t newLevel, bool maxLevel) : level(newLevel), isMaxLevel(maxLevel) {}

    int32_t level = 0;
    bool isMaxLevel = false;
};

}  // namespace GRVN::Services::GameModes::Common::Events
