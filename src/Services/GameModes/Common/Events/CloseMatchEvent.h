#pragma once

#include <cstdint>
#include <vector>

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::GameModes::Common::Events {

// A team match closed; `closeMatchReason` is the mode's reason code.
struct CloseMatchEvent : QModules::EventsManager::IEvent {
    int32_t closeMatchReason = 0;
    std::vector<int32_t> winnerTeamIds;
};

}  // namespace GRVN::Services::GameModes::Common::Events
