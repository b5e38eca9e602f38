#pragma once

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "Services/Levels/Data/WeaponCrateInfo.h"

namespace GRVN::Services::Levels::Parsers {

// Reads a level's crate fields. Both operations return an empty list for an empty text or JSON
// null, and on a failure (malformed JSON, a value of the wrong form, a position of fewer than
// three numbers) log it and keep what was read before the failing entry.
class CrateParser {
public:
    // An array of pairs [weapon id, [x, y, z]]. The id is a string; any other value but null is
    // taken as its JSON text.
    static std::vector<Data::WeaponCrateInfo> ParseWeapons(std::string_view json);
    // An array of points [x, y, z].
    static std::vector<glm::vec3> ParseMedkits(std::string_view json);
};

}  // namespace GRVN::Services::Levels::Parsers
