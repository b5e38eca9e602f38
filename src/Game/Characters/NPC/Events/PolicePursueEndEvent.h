#pragma once

#include <string>

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::NPC::Events {

// A police stopped chasing its target: the target was lost, or the police went back to walking.
struct PolicePursueEndEvent : QModules::EventsManager::IEvent {
    engine::TransformRef police;
    engine::TransformRef target;
};

}  // namespace GRVN::Game::Characters::NPC::Events
