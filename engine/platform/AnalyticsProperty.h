#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine::platform {

// One value an analytics service is sent: none, a text, an integer, a number or a flag.
using AnalyticsValue = std::variant<std::monostate, std::string, int64_t, double, bool>;

// One named value of an event's or a user's properties.
struct AnalyticsProperty {
    std::string key;
    AnalyticsValue value;

    bool operator==(const AnalyticsProperty&) const = default;
};

// Properties in the order they were added; keys are distinct.
using AnalyticsProperties = std::vector<AnalyticsProperty>;

}  // namespace engine::platform
