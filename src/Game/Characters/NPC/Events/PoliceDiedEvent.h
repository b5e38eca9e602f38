#pragma once

#include <string>

#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Characters::NPC::Events {

// Sent by a street police when it dies; the spawner replaces it.
struct PoliceDiedEvent : QModules::EventsManager::IEvent {
    std::string policeId;
    Data::ShooterInformation shooterInformation;
};

}  // namespace GRVN::Game::Characters::NPC::Events
