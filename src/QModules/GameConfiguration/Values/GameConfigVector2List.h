#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"
#include "engine/json/GlmJson.h"

namespace QModules::GameConfiguration {

// A list of vectors of 2 floats looked up in the current configuration.
class GameConfigVector2List final : public AGameConfigValue<std::vector<glm::vec2>> {
public:
    using AGameConfigValue<std::vector<glm::vec2>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
