#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine::render {
class Mesh;
}

namespace GRVN::Game::WorldEffects {

// The normals an outline is pushed out along: vertices at exactly the same position share the
// normalised sum of their normals (zero when that sum is 1e-5 long or shorter), so a hard edge
// does not split the outline; a vertex alone at its position keeps its own normal. A mesh
// without normals is given the ones RecalculateNormals would make, without changing it.
class SmoothNormals {
public:
    static constexpr float MIN_LENGTH = 1e-5f;

    static std::vector<glm::vec3> Compute(const engine::render::Mesh& mesh);
    static std::vector<glm::vec3> Compute(const std::vector<glm::vec3>& positions, std::vector<glm::vec3> normals);
};

}  // namespace GRVN::Game::WorldEffects
