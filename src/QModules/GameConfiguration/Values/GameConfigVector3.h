#pragma once

#include <glm/vec3.hpp>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"
#include "engine/json/GlmJson.h"

namespace QModules::GameConfiguration {

// A vector of 3 floats looked up in the current configuration.
class GameConfigVector3 final : public AGameConfigValue<glm::vec3> {
public:
    using AGameConfigValue<glm::vec3>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
