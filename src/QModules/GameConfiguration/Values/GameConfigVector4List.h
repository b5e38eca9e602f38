#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"
#include "engine/json/GlmJson.h"

namespace QModules::GameConfiguration {

// A list of vectors of 4 floats looked up in the current configuration.
class GameConfigVector4List final : public AGameConfigValue<std::vector<glm::vec4>> {
public:
    using AGameConfigValue<std::vector<glm::vec4>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
