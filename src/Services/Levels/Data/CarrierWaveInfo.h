#pragma once

#include <vector>

#include "Services/Levels/Data/CarrierInfo.h"

namespace GRVN::Services::Levels::Data {

// One wave of briefcase carriers, spawned together.
struct CarrierWaveInfo {
    std::vector<CarrierInfo> Carriers;

    bool operator==(const CarrierWaveInfo&) const = default;
};

}  // namespace GRVN::Services::Levels::Data
