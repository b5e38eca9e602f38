/*
 * Keeps the counts of one id in memory and moves them to and from the stored settings as JSON. The
 * constructor ends with Load, which fills m_entries through ReadStoredText, or empties everything
 * when that reports a failure. Afterwards Register and the resets change entries and set two
 * flags: m_isDirty, which lets Save write, and m_registeredEventsStale, which makes
 * GetAllRegisteredEvents rebuild its list of names. Register and GetMetaData find their entry
 * through GetOrAddEntry, which adds a missing one.
 */
#include "QModules/EventsManager/EventDatabaseInstance.h"

#include <fmt/format.h>

#include <stdexcept>

#include "QModules/EventsManager/EventsManagerDebug.h"
#include "QModules/EventsManager/IEventExtensions.h"
#include "engine/core/Clock.h"
#include "engine/json/Record.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::EventsManager {
namespace {

constexpr std::string_view SERIALIZED_MEMBER = "m_serializedMetaData";

}  // namespace

EventDatabaseInstance::EventDatabaseInstance(std::string_view id,
                                             std::shared_ptr<engine::storage::ISettingsStore> settings,
                                             std::shared_ptr<const engine::Clock> clock)
    : m_id(id), m_settings(std::move(settings)), m_clock(std::move(clock)) {
    if (IEventExtensions::IsBlank(id)) {
        throw std::invalid_argument("Please, pass in a valid id");
    }
    if (m_settings == nullptr || m_clock == nullptr) {
        throw std::invalid_argument("An event database needs stored settings and a clock");
    }
    // Load reads under m_key, so the key must be complete before it runs; the id main gives
    // EVENT_DATABASE_main.
    m_key = std::string(KEY_PREFIX) + m_id;
    m_entries.reserve(ENTRY_CAPACITY);
    m_serializedMetaData.reserve(ENTRY_CAPACITY);
    Load();
}

void EventDatabaseInstance::Register(std::string_view eventName) {
    EventMetaData& entry = GetOrAddEntry(eventName);
    // Asked before the count goes up, because the list of names changes only when an uncounted
    // entry becomes counted.
    if (!entry.hasBeenRegistered()) {
        m_registeredEventsStale = true;
    }
    entry.AddRegistration(engine::DateTime::FromUtc(m_clock->UtcNow()));
    m_isDirty = true;
}

// Asking for an unknown name adds its entry, which fixes its place in the order of names, but
// leaves the dirty flag alone.
const EventMetaData& EventDatabaseInstance::GetMetaData(std::string_view eventName) {
    return GetOrAddEntry(eventName);
}

// An unknown name, blank included, is ignored rather than added or refused.
void EventDatabaseInstance::ResetMetaData(std::string_view eventName) {
    auto found = m_entries.find(eventName);
    if (found == m_entries.end()) {
        return;
    }
    // The ordered map's iterators give const access to an entry; value() is the way to one that
    // can be changed.
    found.value().Reset();
    m_registeredEventsStale = true;
    m_isDirty = true;
}

void EventDatabaseInstance::Save() {
    if (!m_isDirty) {
        return;
    }
    m_isDirty = false;
    m_serializedMetaData.clear();
    // Uncounted entries, such as those only looked up, stay in memory and are left out of the
    // stored list.
    for (const auto& [name, entry] : m_entries) {
        if (entry.hasBeenRegistered()) {
            m_serializedMetaData.push_back(entry);
        }
    }
    engine::json::Value stored = engine::json::Value::MakeObject();
    stored.Add(std::string(SERIALIZED_MEMBER), engine::json::WriteValue(m_serializedMetaData));
    m_settings->SetString(m_key, engine::json::Write(stored, engine::json::WriteStyle::Compact));
    m_settings->Save();
}

const std::vector<std::string>& EventDatabaseInstance::GetAllRegisteredEvents() const {
    if (m_registeredEventsStale) {
        m_registeredEvents.clear();
        for (const auto& [name, entry] : m_entries) {
            if (entry.hasBeenRegistered()) {
                m_registeredEvents.push_back(name);
            }
        }
        m_registeredEventsStale = false;
    }
    return m_registeredEvents;
}

// The entries are zeroed in place, not erased, so references handed out by GetMetaData remain
// valid. The dirty flag makes the next Save write the key again.
void EventDatabaseInstance::ResetAllMetaData() {
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        entry.value().Reset();
    }
    m_settings->DeleteKey(m_key);
    m_registeredEventsStale = true;
    m_isDirty = true;
}

void EventDatabaseInstance::Load() {
    const std::string text = m_settings->GetString(m_key, "");
    if (text.empty()) {
        return;
    }
    // A failure can come after some entries were already added, so Clear drops them all; a list
    // whose third entry is nameless loses the first two as well.
    if (const std::string failure = ReadStoredText(text); !failure.empty()) {
        Clear();
        EventsManagerDebug::LogWarning(fmt::format(
            "[EventDatabase] Load: the stored events of \"{}\" could not be read ({}); starting with an empty "
            "database that the next save overwrites",
            m_key, failure));
    }
}

std::string EventDatabaseInstance::ReadStoredText(std::string_view text) {
    std::string error;
    const std::optional<engine::json::Value> stored = engine::json::Parse(text, &error);
    if (!stored) {
        return error;
    }
    const engine::json::Value* list = stored->Find(SERIALIZED_MEMBER);
    if (list == nullptr) {
        return fmt::format("no {} list", SERIALIZED_MEMBER);
    }
    if (!engine::json::ReadValue(*list, m_serializedMetaData, &error)) {
        // Errors inside the list start with the item's index: "[2].m_name: expected a string ...".
        return fmt::format("{}{}{}", SERIALIZED_MEMBER, error.starts_with('[') ? "" : ": ", error);
    }
    for (std::size_t index = 0; index < m_serializedMetaData.size(); ++index) {
        EventMetaData& entry = m_serializedMetaData[index];
        if (IEventExtensions::IsBlank(entry.name())) {
            return fmt::format("entry {} has no name", index);
        }
        if (entry.registerCount() < 0) {
            return fmt::format("entry {} has a negative count", index);
        }
        // Must come before the insertion, which copies the entry: the map would otherwise hold a
        // copy without its restored time.
        entry.RestoreLastRegister();
        if (!m_entries.try_emplace(entry.name(), entry).second) {
            return fmt::format("entry {} names \"{}\" a second time", index, entry.name());
        }
    }
    return {};
}

void EventDatabaseInstance::Clear() {
    m_entries.clear();
    m_serializedMetaData.clear();
    m_registeredEventsStale = true;
}

EventMetaData& EventDatabaseInstance::GetOrAddEntry(std::string_view eventName) {
    if (IEventExtensions::IsBlank(eventName)) {
        throw std::invalid_argument("The name of an event can't be null or empty");
    }
    auto found = m_entries.find(eventName);
    if (found == m_entries.end()) {
        found = m_entries.try_emplace(std::string(eventName), EventMetaData(std::string(eventName))).first;
    }
    return found.value();
}

}  // namespace QModules::EventsManager
