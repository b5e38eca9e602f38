#pragma once

#include <string_view>

#include "QModules/EventsManager/EventMetaData.h"

namespace QModules::EventsManager {

// Counts of sends by event name, kept in stored settings. Main thread only.
class IEventDatabase {
public:
    virtual ~IEventDatabase() = default;

    // Counts one send under the name now.
    virtual void Register(std::string_view eventName) = 0;
    // The live entry of the name, made with no count when missing; later registrations and resets
    // change it. The reference stays valid as long as the database's store does.
    virtual const EventMetaData& GetMetaData(std::string_view eventName) = 0;
    // Zeroes the entry of the name; a name without an entry is left without one.
    virtual void ResetMetaData(std::string_view eventName) = 0;
    // Writes the counts and flushes the stored settings when anything changed since the last save.
    virtual void Save() = 0;
};

}  // namespace QModules::EventsManager
