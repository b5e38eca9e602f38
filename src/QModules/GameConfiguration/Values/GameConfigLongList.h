#pragma once

#include <cstdint>
#include <vector>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A list of 64-bit integers looked up in the current configuration.
class GameConfigLongList final : public AGameConfigValue<std::vector<int64_t>> {
public:
    using AGameConfigValue<std::vector<int64_t>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
