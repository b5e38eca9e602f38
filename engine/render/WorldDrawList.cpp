#include "engine/render/WorldDrawList.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine::render {

std::size_t WorldDrawList::SolidIndex(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return 0;
        case PrimitiveShape::Sphere:
            return 1;
        case PrimitiveShape::Capsule:
            return 2;
        default:
            return SOLID_SHAPES;
    }
}

const std::vector<ShapeInstance>& WorldDrawList::Instances(PrimitiveShape shape) const {
    const std::size_t index = SolidIndex(shape);
    return index < SOLID_SHAPES ? m_solids[index] : m_none;
}

void WorldDrawList::Clear() {
    for (std::vector<ShapeInstance>& solids : m_solids) {
        solids.clear();
    }
    m_lines.clear();
    m_meshes.clear();
    m_hasCamera = false;
}

void WorldDrawList::Collect(const RenderSystem& system, const Camera* camera) {
    Clear();
    if (!camera) {
        return;
    }
    m_hasCamera = true;
    m_viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    m_cameraPosition = camera->GetTransform().Position();
    for (const Renderer* renderer : system.Renderers()) {
        const PrimitiveShape shape = renderer->Shape();
        if (shape == PrimitiveShape::None || !renderer->IsVisible()) {
            continue;
        }
        const glm::mat4& toWorld = renderer->GetTransform().LocalToWorldMatrix();
        const glm::vec4 color = renderer->DrawColor();
        const math::Bounds& box = renderer->LocalBounds();
        if (const std::size_t index = SolidIndex(shape); index < SOLID_SHAPES) {
            m_solids[index].push_back({glm::translate(toWorld, box.Center()), box.Size(), color});
        } else if (shape == PrimitiveShape::Line) {
            const glm::vec3 halfDepth(0.0f, 0.0f, box.Extents().z);
            m_lines.push_back({glm::vec3(toWorld * glm::vec4(box.Center() - halfDepth, 1.0f)),
                               glm::vec3(toWorld * glm::vec4(box.Center() + halfDepth, 1.0f)), color});
        } else if (shape == PrimitiveShape::Mesh) {
            const Ref<MeshFilter> filter = renderer->GetGameObject().GetComponent<MeshFilter>();
            if (filter && filter->GetMesh() && !filter->GetMesh()->Triangles().empty()) {
                m_meshes.push_back({filter->GetMesh(), toWorld, color});
            }
        }
    }
}

}  // namespace engine::render
