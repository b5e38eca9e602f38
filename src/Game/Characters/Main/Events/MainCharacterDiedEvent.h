#pragma once

#include <string>

#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Characters::Main::Events {

// The local player died; `shooterInformation` is a copy of the killer's record.
struct MainCharacterDiedEvent : QModules::EventsManager::IEvent {
    std::string characterId;
    Characters::Data::ShooterInformation shooterInformation;
};

}  // namespace GRVN::Game::Characters::Main::Events
