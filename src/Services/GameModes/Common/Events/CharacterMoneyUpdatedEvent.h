#pragma once

#include <cstdint>
#include <string>

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::GameModes::Common::Events {

// A player's money changed by `moneyDeltaAmount`, shown to the player; the match adds it to
// that player's points.
class CharacterMoneyUpdatedEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;

    CharacterMoneyUpdatedEvent(std::string id, int32_t delta) : characterId(std::move(id)), moneyDeltaAmount(delta) {}

    std::string characterId;
    int32_t moneyDeltaAmount = 0;
};

}  // namespace GRVN::Services::GameModes::Common::Events
