#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Level::Events {

// Sent once per game scene by the scene's level when the scene's container initialises it. The
// levels configuration picks the level of the active scene on it, then the match configurations
// pick that level's match.
struct LevelInitializedEvent : QModules::EventsManager::IEvent {};

}  // namespace GRVN::Game::Level::Events
