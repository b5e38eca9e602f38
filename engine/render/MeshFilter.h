#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine::render {

class Mesh;

// Holds the mesh that the renderer on the same object draws; empty until one is given.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace engine::render
