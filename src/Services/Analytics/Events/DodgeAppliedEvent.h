#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::Analytics::Events {

// The local player started a dodge. Counted for the match report.
class DodgeAppliedEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;
};

}  // namespace GRVN::Services::Analytics::Events
