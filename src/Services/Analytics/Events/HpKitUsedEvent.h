#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::Analytics::Events {

// The local player used a medkit; sent once per use.
class HpKitUsedEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;
};

}  // namespace GRVN::Services::Analytics::Events
