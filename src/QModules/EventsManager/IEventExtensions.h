#pragma once

#include <string>
#include <string_view>

#include "QModules/EventsManager/IEvent.h"

namespace QModules::EventsManager {

// The names of events. An event's current name during its delivery is the name it was sent with,
// else its default name.
class IEventExtensions {
public:
    // The full name of the event's run-time type, e.g. "GRVN.Game.Events.GameMatchReadyEvent".
    static const std::string& GetDefaultName(const IEvent& event);

    // `typeName` alone when `eventName` is blank, else `typeName`, one blank and `eventName`.
    static std::string GetMetaDataName(std::string_view typeName, std::string_view eventName);

    // Empty or only white space.
    static bool IsBlank(std::string_view name);
};

}  // namespace QModules::EventsManager
