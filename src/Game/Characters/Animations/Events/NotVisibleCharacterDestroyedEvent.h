#pragma once

#include <string>
#include <utility>

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Characters::Animations::Events {

// A dead body left the scene once no camera saw it.
struct NotVisibleCharacterDestroyedEvent : QModules::EventsManager::IEvent {
    NotVisibleCharacterDestroyedEvent() = default;
    explicit NotVisibleCharacterDestroyedEvent(std::string name) : characterObjectName(std::move(name)) {}

    // The character's object name as its animation recorded it at set-up.
    std::string characterObjectName;
};

}  // namespace GRVN::Game::Characters::Animations::Events
