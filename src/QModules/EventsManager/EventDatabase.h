#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/EventsManager/IEventDatabase.h"

namespace QModules::EventsManager {

class EventDatabaseInstance;
class EventDatabaseRegistry;

// A handle on the store of one database id: every operation goes to the store the registry keeps
// for that id, so all handles of one id see the same counts.
class EventDatabase final : public IEventDatabase {
public:
    // Takes the registry's store of the id, made and loaded when it is the first. A blank id throws
    // std::invalid_argument("Please, pass in a valid id").
    EventDatabase(EventDatabaseRegistry& registry, std::string_view id);

    void Register(std::string_view eventName) override;
    const EventMetaData& GetMetaData(std::string_view eventName) override;
    void ResetMetaData(std::string_view eventName) override;
    void Save() override;
    // The names counted now, in the order of their first use; valid until the next registration or reset.
    const std::vector<std::string>& GetAllRegisteredEvents() const;
    void ResetAllMetaData();

    const std::string& id() const;

private:
    std::shared_ptr<EventDatabaseInstance> m_instance;
};

}  // namespace QModules::EventsManager
