/*
 * Turns a property map into the property list the analytics services take, keeping the map's
 * iteration order and widening numbers on the way.
 */
#include "QModules/Analytics/Adapters/PlatformProperties.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <variant>

namespace QModules::Analytics {

engine::platform::AnalyticsProperties PlatformProperties::Convert(const PropertyMap* map) {
    engine::platform::AnalyticsProperties properties;
    if (map == nullptr) {
        return properties;
    }
    properties.reserve(map->Size());
    for (const auto& [key, value] : *map) {
        // The stated return type gives every alternative the same result type, as std::visit
        // requires.
        engine::platform::AnalyticsValue converted = std::visit(
            [](const auto& held) -> engine::platform::AnalyticsValue {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<Held, float>) {
                    // A direct cast of 0.1f would give about 0.10000000149; formatting it as "0.1"
                    // and parsing that gives the double 0.1.
                    return std::stod(fmt::format("{}", held));
                } else if constexpr (std::is_same_v<Held, int32_t>) {
                    return static_cast<int64_t>(held);
                } else {
                    return held;
                }
            },
            value);
        properties.push_back(engine::platform::AnalyticsProperty{key, std::move(converted)});
    }
    return properties;
}

}  // namespace QModules::Analytics
