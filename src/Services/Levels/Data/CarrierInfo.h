#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"

namespace GRVN::Services::Levels::Data {

// One briefcase carrier of a carrier wave.
struct CarrierInfo {
    // Money the carrier holds.
    int32_t MoneyAmount = 0;
    // Guards spawned with it.
    int32_t Guards = 0;
    int32_t BriefcaseLevel = 0;
    // Index of the level's carrier walking path it uses.
    int32_t PathID = 0;

    bool operator==(const CarrierInfo&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"MoneyAmount", &CarrierInfo::MoneyAmount},
                          engine::json::Field{"Guards", &CarrierInfo::Guards},
                          engine::json::Field{"BriefcaseLevel", &CarrierInfo::BriefcaseLevel},
                          engine::json::Field{"PathID", &CarrierInfo::PathID}};
    }
};

}  // namespace GRVN::Services::Levels::Data
