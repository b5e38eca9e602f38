#pragma once

#include <cstdint>
#include <string>

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Characters::NPC::Events {

// The money chase raised or lowered the police level (from 1); more police join at a new level.
struct PoliceLevelChangedEvent : QModules::EventsManager::IEvent {
    static constexpr bool IS_OBJECT_RECORD = true;

    int32_t level = 1;
};

}  // namespace GRVN::Game::Characters::NPC::Events
