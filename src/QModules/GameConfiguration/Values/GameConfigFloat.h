#pragma once

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A 32-bit float looked up in the current configuration.
class GameConfigFloat final : public AGameConfigValue<float> {
public:
    using AGameConfigValue<float>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
