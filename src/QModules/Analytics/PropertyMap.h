#pragma once

#include <tsl/ordered_map.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "QModules/Analytics/PropertyValue.h"

namespace QModules::Analytics {

// Event data and user properties: text keys to values, enumerated in the order they were
// added. A key is added once and never overwritten.
class PropertyMap {
public:
    using Entries = tsl::ordered_map<std::string, PropertyValue>;

    // Adds the entry and returns true; a key already present is skipped with a warning, the map
    // keeps its value and the answer is false.
    bool Add(std::string key, PropertyValue value);
    // The value under `key`, or null.
    const PropertyValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

    Entries::const_iterator begin() const { return m_entries.begin(); }
    Entries::const_iterator end() const { return m_entries.end(); }

    bool operator==(const PropertyMap& other) const { return m_entries == other.m_entries; }

private:
    Entries m_entries;
};

}  // namespace QModules::Analytics
