#pragma once

#include <tuple>
#include <vector>

#include "QModules/GameConfiguration/Variants/BaseVariant.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration {

// The variant file: {"Variants": [{"variant": "A", "weight": 1}, ...]}.
struct BaseVariantData {
    std::vector<BaseVariant> Variants;

    static constexpr auto Fields() { return std::tuple{engine::json::Field{"Variants", &BaseVariantData::Variants}}; }
};

}  // namespace QModules::GameConfiguration
