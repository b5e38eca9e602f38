#pragma once

#include <string>

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::NPC::Events {

// Sent by the spawner after each police has been set up and registered.
struct PoliceSpawnedEvent : QModules::EventsManager::IEvent {
    static constexpr bool IS_OBJECT_RECORD = true;

    engine::Ref<engine::GameObject> police;
};

}  // namespace GRVN::Game::Characters::NPC::Events
