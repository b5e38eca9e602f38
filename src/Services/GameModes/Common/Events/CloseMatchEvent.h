#pragma once

#include <cstdint>
#include <vector>

#include "QModules/EventsManager/IEvent.h"
#include "Services/GameModes/Common/CloseMatchReason.h"

namespace GRVN::Services::GameModes::Common::Events {

// A team match closed; sent once by the mode's controller.
struct CloseMatchEvent : QModules::EventsManager::IEvent {
    CloseMatchReason closeMatchReason = CloseMatchReason::Exit;
    std::vector<int32_t> winnerTeamIds;
};

}  // namespace GRVN::Services::GameModes::Common::Events
