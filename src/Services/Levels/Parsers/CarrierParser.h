#pragma once

#include <string_view>
#include <vector>

#include "Services/Levels/Data/CarrierWaveInfo.h"

namespace GRVN::Services::Levels::Parsers {

// Reads the carrier-wave form: an array of waves, each an array of carrier objects with the int
// members "MoneyAmount", "Guards", "BriefcaseLevel" and "PathID" (names in any letter case;
// other members ignored, a missing one leaves 0).
class CarrierParser {
public:
    // Empty for an empty text or JSON null; on any failure logs it and returns an empty list.
    static std::vector<Data::CarrierWaveInfo> ParseWaves(std::string_view json);
};

}  // namespace GRVN::Services::Levels::Parsers
