#pragma once

#include <string>
#include <vector>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A list of texts looked up in the current configuration.
class GameConfigStringList final : public AGameConfigValue<std::vector<std::string>> {
public:
    using AGameConfigValue<std::vector<std::string>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
