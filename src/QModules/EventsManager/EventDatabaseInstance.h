#pragma once

#include <tsl/ordered_map.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "QModules/EventsManager/EventMetaData.h"

namespace engine {
class Clock;
}
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::EventsManager {

// The counts of one database id, kept in the stored settings under KEY_PREFIX + id as compact
// JSON: {"m_serializedMetaData":[{"m_name":..,"m_registerCount":..,"m_lastRegister":..},..]}, the
// counted entries in the order their names were first used. Handles of one id share one store
// (EventDatabaseRegistry); main thread only.
//
// A stored text that cannot be read (not JSON, not of that form, an entry without a name or with
// a negative count, or a name listed twice) is logged and the store starts empty; being dirty from
// its creation, it overwrites that text at its first save.
class EventDatabaseInstance {
public:
    static constexpr std::string_view KEY_PREFIX = "EVENT_DATABASE_";
    static constexpr std::size_t ENTRY_CAPACITY = 100;

    // Loads the stored counts of the id. Throws std::invalid_argument("Please, pass in a valid id")
    // when the id is empty or only white space.
    EventDatabaseInstance(std::string_view id, std::shared_ptr<engine::storage::ISettingsStore> settings,
                          std::shared_ptr<const engine::Clock> clock);
    EventDatabaseInstance(const EventDatabaseInstance&) = delete;
    EventDatabaseInstance& operator=(const EventDatabaseInstance&) = delete;

    const std::string& id() const { return m_id; }
    const std::string& Key() const { return m_key; }
    // True from creation and after every registration or reset until the next save.
    bool IsDirty() const { return m_isDirty; }

    // GetMetaData and Register throw std::invalid_argument("The name of an event can't be null or
    // empty") for an empty or blank name.
    void Register(std::string_view eventName);
    // Entries live as long as the store: the map never removes one and keeps them in a deque.
    const EventMetaData& GetMetaData(std::string_view eventName);
    void ResetMetaData(std::string_view eventName);
    void Save();
    // The names of the entries counted now, in map order. Valid until the next registration or reset.
    const std::vector<std::string>& GetAllRegisteredEvents() const;
    // Zeroes every entry and deletes the stored key without flushing the settings.
    void ResetAllMetaData();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using Entries = tsl::ordered_map<std::string, EventMetaData, NameHash, std::equal_to<>,
                                     std::allocator<std::pair<std::string, EventMetaData>>,
                                     std::deque<std::pair<std::string, EventMetaData>>>;

    void Load();
    // Empty when the text is a readable database, else why not.
    std::string ReadStoredText(std::string_view text);
    void Clear();
    EventMetaData& GetOrAddEntry(std::string_view eventName);

    std::string m_id;
    std::string m_key;
    std::shared_ptr<engine::storage::ISettingsStore> m_settings;
    std::shared_ptr<const engine::Clock> m_clock;
    Entries m_entries;
    // What the stored form holds: the loaded entries, then after each save the counted ones.
    std::vector<EventMetaData> m_serializedMetaData;
    mutable std::vector<std::string> m_registeredEvents;
    mutable bool m_registeredEventsStale = true;
    bool m_isDirty = true;
};

}  // namespace QModules::EventsManager
