#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Characters::Main::Events {

// The local player comes back; sent by the game-over and the timed respawn popups.
struct MainCharacterRespawnedEvent : QModules::EventsManager::IEvent {};

}  // namespace GRVN::Game::Characters::Main::Events
