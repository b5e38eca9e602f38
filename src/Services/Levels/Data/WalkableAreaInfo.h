#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"

namespace GRVN::Services::Levels::Data {

// How many street characters a level keeps on one of its walking paths.
struct WalkableAreaInfo {
    // Index into the level's walking paths (IGameLevel::WalkableAreas).
    int32_t PathID = 0;
    int32_t Amount = 0;

    bool operator==(const WalkableAreaInfo&) const = default;

    // The members of one quota in a level row's JSON text: {"pathID": 0, "amount": 2}.
    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"pathID", &WalkableAreaInfo::PathID},
                          engine::json::Field{"amount", &WalkableAreaInfo::Amount}};
    }
};

}  // namespace GRVN::Services::Levels::Data
