#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/EditorSupport/IValidatable.h"
#include "QModules/EventsManager/IEventDatabase.h"

namespace QModules::EventsManager {

class EventDatabase;
class EventDatabaseRegistry;

// A settings asset that holds the event database of its id (the setting m_id), so that the
// objects given the asset share it. The database is taken from the registry at the first call of
// any operation; a blank id makes that call throw std::invalid_argument("Please, pass in a valid
// id"), which IsValid reports beforehand.
class AssetEventDatabase final : public IEventDatabase, public EditorSupport::IValidatable {
public:
    static constexpr std::string_view CREATE_MENU_PATH = "Velmo/Events Manager/Database";

    // Throws std::invalid_argument when the registry is null.
    AssetEventDatabase(std::shared_ptr<EventDatabaseRegistry> registry, std::string id);
    ~AssetEventDatabase() override;
    AssetEventDatabase(const AssetEventDatabase&) = delete;
    AssetEventDatabase& operator=(const AssetEventDatabase&) = delete;

    void Register(std::string_view eventName) override;
    const EventMetaData& GetMetaData(std::string_view eventName) override;
    void ResetMetaData(std::string_view eventName) override;
    void Save() override;
    const std::string& id() const { return m_id; }
    const std::vector<std::string>& GetAllRegisteredEvents();
    void ResetAllMetaData();

    bool IsValid(std::vector<std::string>& errors) const override;

private:
    EventDatabase& Database();

    std::shared_ptr<EventDatabaseRegistry> m_registry;
    std::string m_id;
    std::unique_ptr<EventDatabase> m_database;
};

}  // namespace QModules::EventsManager
