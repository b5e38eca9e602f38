#pragma once

#include <vector>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A list of 32-bit floats looked up in the current configuration.
class GameConfigFloatList final : public AGameConfigValue<std::vector<float>> {
public:
    using AGameConfigValue<std::vector<float>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
