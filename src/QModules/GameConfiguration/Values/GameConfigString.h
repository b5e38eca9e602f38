#pragma once

#include <string>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A text looked up in the current configuration.
class GameConfigString final : public AGameConfigValue<std::string> {
public:
    using AGameConfigValue<std::string>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
