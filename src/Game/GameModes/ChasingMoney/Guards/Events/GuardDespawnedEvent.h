#pragma once

#include <string>
#include <utility>

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards::Events {

// A guard's object is being destroyed. The name is carried apart because the object may be gone
// by the time a queued delivery reaches the listener; the carrier spawner drops it by that name.
struct GuardDespawnedEvent : QModules::EventsManager::IEvent {
    GuardDespawnedEvent() = default;
    GuardDespawnedEvent(engine::TransformRef guardValue, std::string guardNameValue)
        : guard(std::move(guardValue)), guardName(std::move(guardNameValue)) {}

    engine::TransformRef guard;
    std::string guardName;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards::Events
