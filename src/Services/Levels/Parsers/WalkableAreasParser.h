#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "Services/Levels/Data/WalkableAreaInfo.h"

namespace GRVN::Services::Levels::Parsers {

// Reads walking-path quotas: the quota form, an array of objects with the int members
// "pathID" and "amount" (names in any letter case; other members ignored, a missing one
// leaves 0), and the quota-by-level form, an array of quota-form arrays.
class WalkableAreasParser {
public:
    // `errors` is set false on entry and true on a failure, which is logged and gives an empty
    // result. An empty text or JSON null gives an empty result without a failure.
    static std::vector<Data::WalkableAreaInfo> ParseWalkableAreas(std::string_view json, bool& errors);
    // The first array under key 1, the second under key 2, and so on: the key is the police level.
    static tsl::ordered_map<int32_t, std::vector<Data::WalkableAreaInfo>> ParseWalkableAreasByLevel(
        std::string_view json, bool& errors);
};

}  // namespace GRVN::Services::Levels::Parsers
