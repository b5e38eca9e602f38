/*
 * Groups vertex indices by position, then overwrites the normals of each group of two or more with
 * one shared direction. The result keeps the order and count of the normals passed in.
 */
#include "Game/WorldEffects/SmoothNormals.h"

#include <cstddef>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

namespace GRVN::Game::WorldEffects {

namespace {

struct PositionLess {
    bool operator()(const glm::vec3& a, const glm::vec3& b) const {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};

}  // namespace

std::vector<glm::vec3> SmoothNormals::Compute(const engine::render::Mesh& mesh) {
    if (mesh.Normals().size() == mesh.Vertices().size()) {
        return Compute(mesh.Vertices(), mesh.Normals());
    }
    // Also reached when the count of normals merely differs from that of vertices. The work is
    // done on a copy because RecalculateNormals changes the mesh it is called on.
    engine::render::Mesh withNormals(mesh);
    withNormals.RecalculateNormals();
    return Compute(withNormals.Vertices(), withNormals.Normals());
}

std::vector<glm::vec3> SmoothNormals::Compute(const std::vector<glm::vec3>& positions, std::vector<glm::vec3> normals) {
    // Ordered by exact position: equal floats (0 and -0 too) land in one group.
    std::map<glm::vec3, std::vector<std::size_t>, PositionLess> groups;
    for (std::size_t i = 0; i < positions.size() && i < normals.size(); ++i) {
        groups[positions[i]].push_back(i);
    }
    for (const auto& [position, indices] : groups) {
        if (indices.size() < 2) {
            continue;
        }
        glm::vec3 sum(0.0f);
        for (const std::size_t index : indices) {
            sum += normals[index];
        }
        const float length = glm::length(sum);
        // Normals (1,0,0) and (0,1,0) sum to (1,1,0) and give about (0.707, 0.707, 0). Opposite
        // ones cancel out, and dividing by that zero length would yield NaN.
        const glm::vec3 smoothed = length > MIN_LENGTH ? sum / length : glm::vec3(0.0f);
        for (const std::size_t index : indices) {
            normals[index] = smoothed;
        }
    }
    return normals;
}

}  // namespace GRVN::Game::WorldEffects
