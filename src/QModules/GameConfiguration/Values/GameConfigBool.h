#pragma once

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A flag looked up in the current configuration.
class GameConfigBool final : public AGameConfigValue<bool> {
public:
    using AGameConfigValue<bool>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
