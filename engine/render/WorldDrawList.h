#pragma once

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/PrimitiveShape.h"

namespace engine::render {

class Camera;
class Mesh;
class RenderSystem;
class Renderer;

// One solid shape to draw: `model` carries a frame at the centre of the renderer's local box
// into the world, `size` is the box's size in that frame; in its colour.
struct ShapeInstance {
    glm::mat4 model{1.0f};
    glm::vec3 size{1.0f};
    glm::vec4 color{1.0f};
};

struct WorldLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec4 color{1.0f};
};

struct MeshInstance {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

// The world as one camera should draw it, taken from what the render system's last visibility
// pass saw: each visible renderer by its Shape (see PrimitiveShape) and DrawColor, the solid
// shapes grouped by kind so a backend draws each kind in one call. Renderers of shape None, and
// of shape Mesh without a mesh of triangles on their object's MeshFilter, are left out. With no
// camera the list is empty. The buffers are reused from one Collect to the next. A solid shape
// whose materials include an outline (a material with OUTLINE_WIDTH_ID above 0) also gets the
// twelve edges of its box as lines in that material's OUTLINE_COLOR_ID (white without one).
class WorldDrawList {
public:
    static constexpr int32_t OUTLINE_WIDTH_ID = Material::PropertyToID("_OutlineWidth");
    static constexpr int32_t OUTLINE_COLOR_ID = Material::PropertyToID("_OutlineColor");

    void Collect(const RenderSystem& system, const Camera* camera);

    bool HasCamera() const { return m_hasCamera; }
    // The camera's projection times its view.
    const glm::mat4& ViewProjection() const { return m_viewProjection; }
    const glm::vec3& CameraPosition() const { return m_cameraPosition; }

    // Box, Sphere or Capsule; empty for the other shapes.
    const std::vector<ShapeInstance>& Instances(PrimitiveShape shape) const;
    const std::vector<WorldLine>& Lines() const { return m_lines; }
    const std::vector<MeshInstance>& Meshes() const { return m_meshes; }

private:
    static constexpr std::size_t SOLID_SHAPES = 3;
    static std::size_t SolidIndex(PrimitiveShape shape);
    void AddOutline(const Renderer& renderer, const glm::mat4& toWorld);
    void Clear();

    bool m_hasCamera = false;
    glm::mat4 m_viewProjection{1.0f};
    glm::vec3 m_cameraPosition{0.0f};
    std::array<std::vector<ShapeInstance>, SOLID_SHAPES> m_solids;
    std::vector<WorldLine> m_lines;
    std::vector<MeshInstance> m_meshes;
    std::vector<ShapeInstance> m_none;
};

}  // namespace engine::render
