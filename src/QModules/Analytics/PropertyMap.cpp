/*
 * Implements insertion where the first value for a key wins, and lookup by key.
 */
#include "QModules/Analytics/PropertyMap.h"

#include <fmt/format.h>

#include <utility>

#include "QModules/Analytics/AnalyticsDebug.h"

namespace QModules::Analytics {

bool PropertyMap::Add(std::string key, PropertyValue value) {
    if (m_entries.find(key) != m_entries.end()) {
        AnalyticsDebug::LogWarning(fmt::format("Property '{}' is already present and is skipped", key));
        return false;
    }
    m_entries.emplace(std::move(key), std::move(value));
    return true;
}

// The pointer refers into the map's own storage, so use it before the map is changed or destroyed.
const PropertyValue* PropertyMap::Find(std::string_view key) const {
    const auto entry = m_entries.find(std::string(key));
    return entry != m_entries.end() ? &entry->second : nullptr;
}

}  // namespace QModules::Analytics
