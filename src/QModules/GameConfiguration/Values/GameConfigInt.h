#pragma once

#include <cstdint>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A 32-bit integer looked up in the current configuration.
class GameConfigInt final : public AGameConfigValue<int32_t> {
public:
    using AGameConfigValue<int32_t>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
