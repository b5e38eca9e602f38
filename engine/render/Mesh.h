#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

// Triangles in the local space of the object that draws them, built in code. Shared by the
// filters that draw it (std::shared_ptr). Headless there is nothing to upload, so what was set
// stays readable here; Version() rises with every change so a backend uploads only on change.
// Id() tells meshes apart for caches that outlive a mesh or see its address reused: it is
// unique in the run, never 0, and a copy gets an id of its own. Main thread only.
class Mesh {
public:
    // Texture-coordinate channels 0 to 3.
    static constexpr int32_t UV_CHANNEL_COUNT = 4;

    Mesh();
    Mesh(const Mesh& other);
    // Takes the other's contents and keeps its own id.
    Mesh& operator=(const Mesh& other);
    ~Mesh() = default;

    uint64_t Id() const { return m_id; }
    const std::vector<glm::vec3>& Vertices() const { return m_vertices; }
    // Three vertex indices per triangle, wound counter-clockwise seen from its front.
    const std::vector<int32_t>& Triangles() const { return m_triangles; }
    // One per vertex after RecalculateNormals; empty before and after any other change.
    const std::vector<glm::vec3>& Normals() const { return m_normals; }
    // One per vertex when set; empty before, after Clear and after SetVertices. A channel outside
    // 0..3 reads empty.
    const std::vector<glm::vec3>& UVs(int32_t channel) const;
    uint64_t Version() const { return m_version; }

    // No vertices, triangles, normals or texture coordinates.
    void Clear();
    void SetVertices(std::vector<glm::vec3> vertices);
    // Refused (the mesh keeps its triangles, returns false) when the count is not a multiple of
    // three or an index is outside the vertices.
    bool SetTriangles(std::vector<int32_t> triangles);
    // Refused (the mesh keeps the channel, returns false) for a channel outside 0..3 or a list
    // that is neither empty nor one per vertex.
    bool SetUVs(int32_t channel, std::vector<glm::vec3> uvs);
    // Each vertex's normal is the normalised sum of the faces around it, weighted by their
    // areas; a vertex of no face (or of degenerate faces only) gets zero.
    void RecalculateNormals();

private:
    std::vector<glm::vec3> m_vertices;
    std::vector<int32_t> m_triangles;
    std::vector<glm::vec3> m_normals;
    std::array<std::vector<glm::vec3>, UV_CHANNEL_COUNT> m_uvs;
    uint64_t m_version = 0;
    uint64_t m_id;
};

}  // namespace engine::render
