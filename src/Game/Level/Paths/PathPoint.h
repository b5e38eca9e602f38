#pragma once

#include <glm/glm.hpp>

namespace GRVN::Game::Level::Paths {

// One point of a smoothed vehicle path: where it is and whether it lies on a corner's curve
// (true) or on a straight stretch (false).
struct PathPoint {
    glm::vec3 position{0.0f};
    bool isCurve = false;

    bool operator==(const PathPoint&) const = default;
};

}  // namespace GRVN::Game::Level::Paths
