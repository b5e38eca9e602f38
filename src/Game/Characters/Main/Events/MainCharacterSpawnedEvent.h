#pragma once

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::Main::Events {

// The local player's set-up is over; its transform is where the cameras and providers look.
struct MainCharacterSpawnedEvent : QModules::EventsManager::IEvent {
    engine::TransformRef mainCharacterTransform;
};

}  // namespace GRVN::Game::Characters::Main::Events
