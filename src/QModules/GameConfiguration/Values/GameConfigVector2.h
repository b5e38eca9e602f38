#pragma once

#include <glm/vec2.hpp>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"
#include "engine/json/GlmJson.h"

namespace QModules::GameConfiguration {

// A vector of 2 floats looked up in the current configuration.
class GameConfigVector2 final : public AGameConfigValue<glm::vec2> {
public:
    using AGameConfigValue<glm::vec2>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
