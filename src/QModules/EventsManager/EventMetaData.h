#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/json/Field.h"

namespace QModules::EventsManager {

// The count of one event name in an event database: how many sends were counted since the entry
// was made or last reset, and when the last of them was. The stored form is the three m_ fields;
// the time of the last send travels in m_lastRegister as a 64-bit date-time (ticks in bits 0 to
// 61, the kind in bits 62 and 63, 01 for UTC).
class EventMetaData {
public:
    EventMetaData() = default;
    explicit EventMetaData(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    int32_t registerCount() const { return m_registerCount; }
    // Absent for a new or reset entry; every loaded entry has one (a stored 0 reads as 0001-01-01).
    const std::optional<engine::DateTime>& lastRegister() const { return m_lastRegisterTime; }
    bool hasBeenRegistered() const { return m_registerCount > 0; }

    // "name = '<name>' | registerCount = '<count>' | lastRegister = '<yyyy-MM-dd HH:mm:ss>'", the
    // last value empty when there is no last send.
    std::string ToString() const;

    // One more counted send at `utcNow`. The count stops at the largest 32-bit value.
    void AddRegistration(engine::DateTime utcNow);
    // Back to no counted send. The stored time keeps its old value: a reset entry is not written.
    void Reset();
    // Sets the time of the last send from the stored form, once the m_ fields have been read.
    void RestoreLastRegister();

    static int64_t ToStoredTime(engine::DateTime time);
    static engine::DateTime FromStoredTime(int64_t stored);

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"m_name", &EventMetaData::m_name},
                          engine::json::Field{"m_registerCount", &EventMetaData::m_registerCount},
                          engine::json::Field{"m_lastRegister", &EventMetaData::m_lastRegister}};
    }

private:
    std::string m_name;
    int32_t m_registerCount = 0;
    int64_t m_lastRegister = 0;
    std::optional<engine::DateTime> m_lastRegisterTime;
};

}  // namespace QModules::EventsManager
