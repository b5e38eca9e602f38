/*
 * Forwards the database operations to an EventDatabase that Database() makes from the registry and
 * m_id at first use and then keeps. IsValid looks only at the id, so a check neither opens nor
 * loads the store.
 */
#include "QModules/EventsManager/AssetEventDatabase.h"

#include <stdexcept>

#include "QModules/EventsManager/EventDatabase.h"
#include "QModules/EventsManager/EventDatabaseRegistry.h"
#include "QModules/EventsManager/IEventExtensions.h"

namespace QModules::EventsManager {

AssetEventDatabase::AssetEventDatabase(std::shared_ptr<EventDatabaseRegistry> registry, std::string id)
    : m_registry(std::move(registry)), m_id(std::move(id)) {
    // Refused at once, since Database() dereferences the registry without a further check.
    if (m_registry == nullptr) {
        throw std::invalid_argument("An event database asset needs the registry of event databases");
    }
}

AssetEventDatabase::~AssetEventDatabase() = default;

void AssetEventDatabase::Register(std::string_view eventName) {
    Database().Register(eventName);
}

const EventMetaData& AssetEventDatabase::GetMetaData(std::string_view eventName) {
    return Database().GetMetaData(eventName);
}

void AssetEventDatabase::ResetMetaData(std::string_view eventName) {
    Database().ResetMetaData(eventName);
}

void AssetEventDatabase::Save() {
    Database().Save();
}

const std::vector<std::string>& AssetEventDatabase::GetAllRegisteredEvents() {
    return Database().GetAllRegisteredEvents();
}

void AssetEventDatabase::ResetAllMetaData() {
    Database().ResetAllMetaData();
}

// Applies the same IsBlank test as the store's constructor, so the two agree on which ids are
// refused.
bool AssetEventDatabase::IsValid(std::vector<std::string>& errors) const {
    if (IEventExtensions::IsBlank(m_id)) {
        errors.emplace_back("The database id is empty");
        return false;
    }
    return true;
}

EventDatabase& AssetEventDatabase::Database() {
    if (m_database == nullptr) {
        // When the id is blank this throws before the assignment, so m_database stays null and the
        // next call tries and throws again.
        m_database = std::make_unique<EventDatabase>(*m_registry, m_id);
    }
    return *m_database;
}

}  // namespace QModules::EventsManager
