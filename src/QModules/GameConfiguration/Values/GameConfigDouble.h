#pragma once

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A 64-bit float looked up in the current configuration.
class GameConfigDouble final : public AGameConfigValue<double> {
public:
    using AGameConfigValue<double>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
