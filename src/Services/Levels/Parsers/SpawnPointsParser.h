#pragma once

#include <string_view>

#include "Services/Levels/Data/SpawnPointLists.h"

namespace GRVN::Services::Levels::Parsers {

// Reads the spawn-point form: an array of spawn-point lists, each an array of points, each an
// array of at least three numbers x, y, z (further numbers ignored).
class SpawnPointsParser {
public:
    // Empty for an empty text or JSON null. On any failure (malformed JSON, a value of the wrong
    // form, a point of fewer than three numbers) logs an error with the failure's message and
    // returns an empty list: lists read before the failure are dropped too.
    static Data::SpawnPointLists ParseSpawnPoints(std::string_view json);
};

}  // namespace GRVN::Services::Levels::Parsers
