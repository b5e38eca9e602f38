#pragma once

#include <cstdint>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A 64-bit integer looked up in the current configuration.
class GameConfigLong final : public AGameConfigValue<int64_t> {
public:
    using AGameConfigValue<int64_t>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
