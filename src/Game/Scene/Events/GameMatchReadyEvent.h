#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Scene::Events {

// Every player of the game scene has spawned and the match may begin; sent once per scene.
struct GameMatchReadyEvent : QModules::EventsManager::IEvent {};

}  // namespace GRVN::Game::Scene::Events
