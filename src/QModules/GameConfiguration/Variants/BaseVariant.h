#pragma once

#include <string>
#include <tuple>

#include "engine/json/Field.h"

namespace QModules::GameConfiguration {

// One named variant of the configuration and its weight in the random choice.
struct BaseVariant {
    std::string variant;
    float weight = 0.0f;

    bool operator==(const BaseVariant&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"variant", &BaseVariant::variant},
                          engine::json::Field{"weight", &BaseVariant::weight}};
    }
};

}  // namespace QModules::GameConfiguration
