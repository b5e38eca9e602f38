#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

// Triangles in the local space of the object that draws them, built in code. Shared by the
// filters that draw it (std::shared_ptr). Headless there is nothing to upload, so what was set
// stays readable here; Version() rises with every change so a backend uploads only on change.
// Main thread only.
class Mesh {
public:
    const std::vector<glm::vec3>& Vertices() const { return m_vertices; }
    // Three vertex indices per triangle, wound counter-clockwise seen from its front.
    const std::vector<int32_t>& Triangles() const { return m_triangles; }
    // One per vertex after RecalculateNormals; empty before and after any other change.
    const std::vector<glm::vec3>& Normals() const { return m_normals; }
    uint64_t Version() const { return m_version; }

    // No vertices, triangles or normals.
    void Clear();
    void SetVertices(std::vector<glm::vec3> vertices);
    // Refused (the mesh keeps its triangles, returns false) when the count is not a multiple of
    // three or an index is outside the vertices.
    bool SetTriangles(std::vector<int32_t> triangles);
    // Each vertex's normal is the normalised sum of the faces around it, weighted by their
    // areas; a vertex of no face (or of degenerate faces only) gets zero.
    void RecalculateNormals();

private:
    std::vector<glm::vec3> m_vertices;
    std::vector<int32_t> m_triangles;
    std::vector<glm::vec3> m_normals;
    uint64_t m_version = 0;
};

}  // namespace engine::render
