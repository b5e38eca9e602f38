#pragma once

#include <string>

#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Characters::NPC::Events {

// Sent by a civilian when it dies; the spawner replaces it.
struct CivilianDiedEvent : QModules::EventsManager::IEvent {
    std::string civilianId;
    Data::ShooterInformation shooterInformation;
};

}  // namespace GRVN::Game::Characters::NPC::Events
