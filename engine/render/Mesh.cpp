/*
 * Stores per-vertex lists and an index list, checking indices and texture coordinates against the
 * vertices present at the time of the call. Vertices therefore go in first, then triangles, then
 * RecalculateNormals. An accepted change raises the version, while the id is drawn once at
 * construction; a refused call leaves data and version as they were.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <utility>

namespace engine::render {

namespace {

uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}

}  // namespace

Mesh::Mesh() : m_id(NextMeshId()) {}

// The version may start equal to the source's, because the fresh id already tells the two apart.
Mesh::Mesh(const Mesh& other)
    : m_vertices(other.m_vertices),
      m_triangles(other.m_triangles),
      m_normals(other.m_normals),
      m_uvs(other.m_uvs),
      m_version(other.m_version),
      m_id(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        m_vertices = other.m_vertices;
        m_triangles = other.m_triangles;
        m_normals = other.m_normals;
        m_uvs = other.m_uvs;
        // Counts on from this mesh's own version: the id stays, so taking over an equal version
        // from the source would hide the change.
        ++m_version;
    }
    return *this;
}

const std::vector<glm::vec3>& Mesh::UVs(int32_t channel) const {
    static const std::vector<glm::vec3> NONE;
    return channel >= 0 && channel < UV_CHANNEL_COUNT ? m_uvs[static_cast<std::size_t>(channel)] : NONE;
}

bool Mesh::SetUVs(int32_t channel, std::vector<glm::vec3> uvs) {
    if (channel < 0 || channel >= UV_CHANNEL_COUNT || (!uvs.empty() && uvs.size() != m_vertices.size())) {
        return false;
    }
    m_uvs[static_cast<std::size_t>(channel)] = std::move(uvs);
    ++m_version;
    return true;
}

void Mesh::Clear() {
    m_vertices.clear();
    m_triangles.clear();
    m_normals.clear();
    for (auto& uvs : m_uvs) {
        uvs.clear();
    }
    ++m_version;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    m_vertices = std::move(vertices);
    m_normals.clear();
    for (auto& uvs : m_uvs) {
        uvs.clear();
    }
    ++m_version;
}

bool Mesh::SetTriangles(std::vector<int32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        return false;
    }
    const auto count = static_cast<int64_t>(m_vertices.size());
    // All indices are checked before anything is stored, so a refusal changes nothing. With 4
    // vertices, 3 passes and 4 is refused.
    for (const int32_t index : triangles) {
        if (index < 0 || index >= count) {
            return false;
        }
    }
    m_triangles = std::move(triangles);
    m_normals.clear();
    ++m_version;
    return true;
}

void Mesh::RecalculateNormals() {
    m_normals.assign(m_vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        const int32_t a = m_triangles[i];
        const int32_t b = m_triangles[i + 1];
        const int32_t c = m_triangles[i + 2];
        // The cross product's length is twice the face's area: the weighting comes for free.
        const glm::vec3 face = glm::cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        m_normals[a] += face;
        m_normals[b] += face;
        m_normals[c] += face;
    }
    for (glm::vec3& normal : m_normals) {
        const float length = glm::length(normal);
        // A sum close to zero, as when opposite faces cancel out, has no usable direction and is
        // not divided by its length.
        normal = length > 1e-12f ? normal / length : glm::vec3(0.0f);
    }
    ++m_version;
}

}  // namespace engine::render
