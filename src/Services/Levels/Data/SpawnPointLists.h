#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace GRVN::Services::Levels::Data {

// Spawn-point lists, one per team in team order; each list holds the team's spawn positions.
using SpawnPointLists = std::vector<std::vector<glm::vec3>>;

}  // namespace GRVN::Services::Levels::Data
