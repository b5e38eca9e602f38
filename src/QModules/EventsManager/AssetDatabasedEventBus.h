#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/EditorSupport/IValidatable.h"
#include "QModules/EventsManager/AssetEventBus.h"
#include "QModules/EventsManager/AssetEventDatabase.h"
#include "QModules/EventsManager/DatabasedEventBus.h"

namespace QModules::EventsManager {

// A settings asset that holds one counting bus over its two references: it counts in the
// referenced database asset and delivers through the referenced bus asset. The counting bus is
// made at the first call of any operation and lives as long as the asset.
class AssetDatabasedEventBus final : public IEventBus, public EditorSupport::IValidatable {
public:
    static constexpr std::string_view CREATE_MENU_PATH = "Velmo/Events Manager/Databased Event Bus";

    // Throws std::invalid_argument when either reference is null: the bus could neither count nor
    // deliver without it.
    AssetDatabasedEventBus(std::shared_ptr<AssetEventDatabase> database, std::shared_ptr<AssetEventBus> eventBus);

    // The referenced database asset.
    AssetEventDatabase& database() const { return *m_database; }

    template <EventRecord T>
    const EventMetaData& GetMetaData(std::string_view eventName = {}) {
        return Bus().GetMetaData<T>(eventName);
    }
    template <EventRecord T>
    void ResetMetaData(std::string_view eventName = {}) {
        Bus().ResetMetaData<T>(eventName);
    }

    // Valid when the referenced database is.
    bool IsValid(std::vector<std::string>& errors) const override { return m_database->IsValid(errors); }

protected:
    void SendEventWithName(const SentEvent& event, std::string_view name) override;
    void SendEvent(const SentEvent& event) override;
    void AddListenerEntry(const IListenerChange& change) override;
    void RemoveListenerEntry(const IListenerChange& change) override;

private:
    DatabasedEventBus& Bus();

    std::shared_ptr<AssetEventDatabase> m_database;
    std::shared_ptr<AssetEventBus> m_eventBus;
    std::unique_ptr<DatabasedEventBus> m_databasedEventBus;
};

}  // namespace QModules::EventsManager
