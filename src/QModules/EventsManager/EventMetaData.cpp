/*
 * Counts the registrations of one event and converts the time of the last one between a DateTime
 * and a single 64-bit number for storage. AddRegistration sets both forms of the time. After an
 * entry is read from storage, RestoreLastRegister must rebuild the DateTime from the number, since
 * ToString shows only the DateTime.
 */
#include "QModules/EventsManager/EventMetaData.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>

namespace QModules::EventsManager {
namespace {

constexpr int KIND_SHIFT = 62;
// The low 62 bits hold the ticks, the top two the kind.
constexpr uint64_t TICKS_MASK = (uint64_t{1} << KIND_SHIFT) - 1;
constexpr int64_t TICKS_PER_DAY = engine::DateTime::TICKS_PER_SECOND * 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t UNIX_EPOCH_DAYS = engine::DateTime::UNIX_EPOCH_TICKS / TICKS_PER_DAY;

std::string DateTimeText(engine::DateTime time) {
    // Stored ticks are below 2^62, so the year stays far inside what year_month_day holds.
    const int64_t days = time.Ticks() / TICKS_PER_DAY;
    // Second 45296 of a day prints as 12:34:56; fractions of a second are cut off.
    const int64_t secondOfDay = (time.Ticks() % TICKS_PER_DAY) / engine::DateTime::TICKS_PER_SECOND;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days - UNIX_EPOCH_DAYS}}};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                       secondOfDay / 60 % 60, secondOfDay % 60);
}

}  // namespace

std::string EventMetaData::ToString() const {
    return fmt::format("{} = '{}' | {} = '{}' | {} = '{}'", "name", m_name, "registerCount", m_registerCount,
                       "lastRegister", m_lastRegisterTime.has_value() ? DateTimeText(*m_lastRegisterTime) : "");
}

void EventMetaData::AddRegistration(engine::DateTime utcNow) {
    // The count stops at 2147483647 instead of overflowing, while the time still moves on.
    if (m_registerCount < std::numeric_limits<int32_t>::max()) {
        ++m_registerCount;
    }
    m_lastRegisterTime = utcNow;
    m_lastRegister = ToStoredTime(utcNow);
}

// Leaves m_lastRegister as it was; the next registration overwrites it.
void EventMetaData::Reset() {
    m_registerCount = 0;
    m_lastRegisterTime.reset();
}

void EventMetaData::RestoreLastRegister() {
    m_lastRegisterTime = FromStoredTime(m_lastRegister);
}

int64_t EventMetaData::ToStoredTime(engine::DateTime time) {
    // UTC sets bit 62; any other kind is stored as 0 and comes back as Unspecified.
    const auto kind = static_cast<uint64_t>(time.Kind() == engine::DateTimeKind::Utc ? 1 : 0);
    return static_cast<int64_t>((kind << KIND_SHIFT) | (static_cast<uint64_t>(time.Ticks()) & TICKS_MASK));
}

engine::DateTime EventMetaData::FromStoredTime(int64_t stored) {
    const auto bits = static_cast<uint64_t>(stored);
    const auto ticks = static_cast<int64_t>(bits & TICKS_MASK);
    // The shift works on unsigned bits, so a negative stored number gives 2 or 3 and takes the
    // default branch.
    switch (bits >> KIND_SHIFT) {
        case 0:
            return engine::DateTime(ticks, engine::DateTimeKind::Unspecified);
        case 1:
            return engine::DateTime(ticks, engine::DateTimeKind::Utc);
        default:
            // Never written by this store; both local forms are read as local ticks.
            return engine::DateTime(ticks, engine::DateTimeKind::Local);
    }
}

}  // namespace QModules::EventsManager
