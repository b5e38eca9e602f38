/*
 * Turns the renderers seen in the last visibility pass into plain instance lists of solids, lines
 * and meshes, together with the camera's matrix and position. Collect rebuilds everything on each
 * call and reads the stored visibility, so RenderSystem::UpdateVisibility has to run first for the
 * lists to match the frame.
 */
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
            // SOLID_SHAPES, one past the last valid index, means "not a solid"; callers compare
            // against it before indexing m_solids.
            return SOLID_SHAPES;
    }
}

const std::vector<ShapeInstance>& WorldDrawList::Instances(PrimitiveShape shape) const {
    const std::size_t index = SolidIndex(shape);
    return index < SOLID_SHAPES ? m_solids[index] : m_none;
}

void WorldDrawList::Clear() {
    for (std::vector<ShapeInstance>& solids : m_solids) {
        // Clearing a vector keeps its capacity, so later frames can refill it without allocating.
        solids.clear();
    }
    m_lines.clear();
    m_meshes.clear();
    // The matrix and position keep their old values, so this flag is what tells whether they
    // belong to the current list.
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
            // The translation is applied in local space, before the object's turn and scale: a
            // centre of (0, 1, 0) on an unturned object at (5, 0, 0) with scale 2 lands at (5, 2,
            // 0).
            m_solids[index].push_back({glm::translate(toWorld, box.Center()), box.Size(), color});
            AddOutline(*renderer, toWorld);
        } else if (shape == PrimitiveShape::Line) {
            // A line runs through the box centre along local z, and the x and y extents play no
            // part: z extent 2 about the origin gives ends at z -2 and 2.
            const glm::vec3 halfDepth(0.0f, 0.0f, box.Extents().z);
            m_lines.push_back({glm::vec3(toWorld * glm::vec4(box.Center() - halfDepth, 1.0f)),
                               glm::vec3(toWorld * glm::vec4(box.Center() + halfDepth, 1.0f)), color});
        } else if (shape == PrimitiveShape::Mesh) {
            const Ref<MeshFilter> filter = renderer->GetGameObject().GetComponent<MeshFilter>();
            if (filter && filter->GetMesh() && !filter->GetMesh()->Triangles().empty()) {
                // A mesh is placed by the object's matrix alone; its local box does not shift or
                // size it.
                m_meshes.push_back({filter->GetMesh(), toWorld, color});
            }
        }
    }
}

void WorldDrawList::AddOutline(const Renderer& renderer, const glm::mat4& toWorld) {
    const Material* outline = nullptr;
    for (const auto& material : renderer.SharedMaterials()) {
        // The first material with a positive outline width wins. The width only switches the
        // outline on; its value is not passed to the lines.
        if (material && material->GetFloat(OUTLINE_WIDTH_ID).value_or(0.0f) > 0.0f) {
            outline = material.get();
            break;
        }
    }
    if (!outline) {
        return;
    }
    const glm::vec4 color = outline->GetVector(OUTLINE_COLOR_ID).value_or(glm::vec4(1.0f));
    const math::Bounds& box = renderer.LocalBounds();
    const glm::vec3 min = box.Center() - box.Extents();
    const glm::vec3 max = box.Center() + box.Extents();
    const auto corner = [&](int32_t i) {
        // Each set bit picks the maximum on its axis, so corner 5 (1 + 4) is max x, min y, max z.
        const glm::vec3 local((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        return glm::vec3(toWorld * glm::vec4(local, 1.0f));
    };
    // Corners numbered by their bits (x 1, y 2, z 4): an edge joins two that differ in one bit.
    for (int32_t from = 0; from < 8; ++from) {
        for (const int32_t bit : {1, 2, 4}) {
            // Going only from a clear bit to a set one lists each edge once: 8 corners by 3 bits
            // make 24 pairs, half of them skipped, leaving the box's 12 edges.
            if ((from & bit) == 0) {
                m_lines.push_back({corner(from), corner(from | bit), color});
            }
        }
    }
}

}  // namespace engine::render
