#pragma once

#include <string>

#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Characters::BotPlayer {

// A bot player died; `shooterInformation` is the killing hit's record. The team modes count
// the kill from it.
struct BotPlayerDiedEvent : QModules::EventsManager::IEvent {
    std::string characterId;
    Data::ShooterInformation shooterInformation;
};

}  // namespace GRVN::Game::Characters::BotPlayer
