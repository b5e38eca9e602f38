#pragma once

#include <string>

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::NPC::Events {

// A police started chasing a target.
struct PolicePursueEvent : QModules::EventsManager::IEvent {
    engine::TransformRef police;
    engine::TransformRef target;
};

}  // namespace GRVN::Game::Characters::NPC::Events
