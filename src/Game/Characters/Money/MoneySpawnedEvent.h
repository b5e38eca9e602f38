#pragma once

#include <string>

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::Money {

class MoneyCanvasItem;

// A thrown bundle of a character that has an id came to rest as a pick-up.
class MoneySpawnedEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;

    // The id of the character whose drop it is.
    std::string characterId;
    engine::Ref<MoneyCanvasItem> moneyCanvasItem;
};

}  // namespace GRVN::Game::Characters::Money
