// Any text given to the level parsers (the JSON held inside a level's text fields) parses or
// is logged and gives an empty result, without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Services/Levels/Parsers/CarrierParser.h"
#include "Services/Levels/Parsers/CrateParser.h"
#include "Services/Levels/Parsers/SpawnPointsParser.h"
#include "Services/Levels/Parsers/WalkableAreasParser.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace GRVN::Services::Levels::Parsers;
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SpawnPointsParser::ParseSpawnPoints(text);
    CrateParser::ParseWeapons(text);
    CrateParser::ParseMedkits(text);
    CarrierParser::ParseWaves(text);
    bool errors = false;
    WalkableAreasParser::ParseWalkableAreas(text, errors);
    WalkableAreasParser::ParseWalkableAreasByLevel(text, errors);
    return 0;
}
