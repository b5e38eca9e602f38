#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"
#include "engine/json/GlmJson.h"

namespace QModules::GameConfiguration {

// A list of vectors of 3 floats looked up in the current configuration.
class GameConfigVector3List final : public AGameConfigValue<std::vector<glm::vec3>> {
public:
    using AGameConfigValue<std::vector<glm::vec3>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
