#pragma once

#include <glm/vec4.hpp>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"
#include "engine/json/GlmJson.h"

namespace QModules::GameConfiguration {

// A vector of 4 floats looked up in the current configuration.
class GameConfigVector4 final : public AGameConfigValue<glm::vec4> {
public:
    using AGameConfigValue<glm::vec4>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
