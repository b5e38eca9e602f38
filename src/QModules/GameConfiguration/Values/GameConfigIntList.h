#pragma once

#include <cstdint>
#include <vector>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A list of 32-bit integers looked up in the current configuration.
class GameConfigIntList final : public AGameConfigValue<std::vector<int32_t>> {
public:
    using AGameConfigValue<std::vector<int32_t>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
