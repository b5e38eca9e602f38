#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"

namespace GRVN::Utils {

// The values and names of an enumeration, in ascending order of value, read from its name
// table on first use and kept for the rest of the run. Safe to first read from any thread.
template <engine::NamedEnum TEnumType>
class EnumInfo {
public:
    static const std::vector<TEnumType>& Values() { return Get().m_values; }
    static const std::vector<std::string_view>& Names() { return Get().m_names; }

private:
    struct Cache {
        std::vector<TEnumType> m_values;
        std::vector<std::string_view> m_names;
    };

    static const Cache& Get() {
        static const Cache cache = Build();
        return cache;
    }

    static Cache Build() {
        using Underlying = std::underlying_type_t<TEnumType>;
        auto entries = engine::EnumTable<TEnumType>();
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return static_cast<Underlying>(a.value) < static_cast<Underlying>(b.value);
        });
        Cache cache;
        cache.m_values.reserve(entries.size());
        cache.m_names.reserve(entries.size());
        for (const auto& entry : entries) {
            cache.m_values.push_back(entry.value);
            cache.m_names.push_back(entry.name);
        }
        return cache;
    }
};

}  // namespace GRVN::Utils
