#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::render {

class Mesh;
class WorldDrawList;

// Draws the world of a WorldDrawList with depth: each solid kind (box, sphere, capsule) in one
// instanced draw call from a unit mesh made once, the lines in one call, then the meshes one
// call each, the opaque ones with depth, then the see-through ones blended over all. Faces are flat-shaded from their
// screen-space slopes by one light from above and a little in front, so no normals are stored. Meshes are uploaded
// again only when their version changes. The instance and line buffers grow to the largest
// frame seen and are reused. Needs the window's OpenGL 3.3 context current while it is made,
// used and destroyed.
class WorldRenderer {
public:
    // Null (logged) when a shader cannot be built.
    static std::unique_ptr<WorldRenderer> Create();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    void Draw(const WorldDrawList& list);

private:
    struct UnitMesh {
        uint32_t vertexArray = 0;
        uint32_t vertexBuffer = 0;
        uint32_t indexBuffer = 0;
        int32_t indexCount = 0;
    };
    struct UploadedMesh {
        UnitMesh gl;
        // Tells a mesh apart from a later one made at the same address.
        std::weak_ptr<const Mesh> owner;
        uint64_t version = 0;
        bool used = false;
    };

    WorldRenderer(uint32_t solidProgram, uint32_t lineProgram);
    void DrawSolids(const WorldDrawList& list);
    void DrawLines(const WorldDrawList& list);
    void DrawMeshes(const WorldDrawList& list);
    UploadedMesh& Upload(const std::shared_ptr<const Mesh>& mesh);

    uint32_t m_solidProgram;
    uint32_t m_lineProgram;
    int32_t m_solidViewProjection = -1;
    int32_t m_solidCamera = -1;
    int32_t m_lineViewProjection = -1;
    std::array<UnitMesh, 3> m_units{};
    uint32_t m_instanceBuffer = 0;
    std::size_t m_instanceCapacity = 0;
    uint32_t m_lineArray = 0;
    uint32_t m_lineBuffer = 0;
    std::size_t m_lineCapacity = 0;
    std::vector<float> m_instanceData;
    std::vector<float> m_lineData;
    std::unordered_map<const Mesh*, UploadedMesh> m_meshes;
};

}  // namespace engine::render
