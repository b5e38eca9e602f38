#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::Analytics::Events {

// A vehicle hit the local player. Counted for the match report.
class CarHitEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;
};

}  // namespace GRVN::Services::Analytics::Events
