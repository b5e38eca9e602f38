/*
 * Finds the renderers that use a dither material once, on waking, and later updates their shader
 * properties from a sphere cast toward the camera. Each update turns the hits into a list of
 * blocking renderers, then writes every live entry's property block from that list. The hit buffer
 * and the blocking list are members reused between updates, so only what the latest cast filled in
 * may be read.
 */
#include "Game/Characters/Aim/DitherMask.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Characters::Aim {

namespace {

// Compares squared length, which saves a root: 1e-10 squared stands for a move of 0.00001 units.
bool Moved(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 offset = to - from;
    return glm::dot(offset, offset) >= 1e-10f;
}

}  // namespace

void DitherMask::Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld) {
    m_physicsWorld = std::move(physicsWorld);
}

void DitherMask::Awake() {
    for (const engine::Ref<engine::render::Renderer>& renderer :
         GetGameObject().GetScene().FindComponents<engine::render::Renderer>(true)) {
        if (renderer && HasDitherMaterial(*renderer)) {
            DitherRenderer entry{renderer, {}};
            // Starting from the renderer's current block keeps properties set by others before
            // this point when the block is written back in Update.
            renderer->GetPropertyBlock(entry.block);
            m_ditherRenderers.push_back(std::move(entry));
        }
    }
}

bool DitherMask::HasDitherMaterial(const engine::render::Renderer& renderer) const {
    for (const auto& material : renderer.SharedMaterials()) {
        const auto& dither = m_ditherMaskSettings.DitherMaterials;
        // Empty material slots are skipped, and one matching material is enough for the whole
        // renderer.
        if (material && std::find(dither.begin(), dither.end(), material) != dither.end()) {
            return true;
        }
    }
    return false;
}

void DitherMask::Update() {
    const engine::render::Camera* camera = m_mainCamera.Get();
    if (!camera || !m_physicsWorld) {
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 cameraPosition = camera->GetTransform().Position();
    // Only in a frame where both have moved since the last update.
    if (!Moved(m_lastPosition, position) || !Moved(m_lastCameraPosition, cameraPosition)) {
        // The last positions stay as they are here, so small moves add up. If the camera moves 2
        // units while the player stands still, the update runs once the player moves too.
        return;
    }
    const glm::vec3 origin = position + glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 toCamera = cameraPosition - origin;
    const float length = glm::length(toCamera);
    // Guards against dividing by zero when the camera sits on the origin; the cast below is
    // skipped by the same test.
    const glm::vec3 direction = length > 1e-5f ? toCamera / length : glm::vec3(0.0f);

    m_blockingRenderers.clear();
    engine::physics::QueryFilter filter;
    filter.layerMask = m_ditherMaskSettings.BuildingLayerMask;
    const std::size_t hits =
        length > 1e-5f ? m_physicsWorld->SphereCastAll(engine::math::Ray(origin, direction), CAST_RADIUS,
                                                       m_ditherMaskSettings.RaycastMaxDistance,
                                                       std::span<engine::physics::RaycastHit>(m_hitBuffer), filter)
                       : 0;
    FindBlockingRenderers(hits);

    // One size serves all entries, and any blocking renderer selects it, even one that has no
    // dither material.
    const float size = m_blockingRenderers.empty() ? m_ditherMaskSettings.SizeWithoutRaycastHit
                                                   : m_ditherMaskSettings.SizeWithRaycastHit;
    const glm::vec3 viewport = camera->WorldToViewportPoint(origin);
    for (DitherRenderer& entry : m_ditherRenderers) {
        engine::render::Renderer* renderer = entry.renderer.Get();
        if (!renderer) {
            continue;
        }
        // Entries that don't block are written too, which resets those that blocked at the
        // previous update to 0.
        entry.block.SetFloat(IS_BLOCKING_ID, IsBlocking(*renderer) ? 1.0f : 0.0f);
        entry.block.SetFloat(SIZE_ID, size);
        entry.block.SetVector(POSITION_ID, glm::vec4(viewport, 0.0f));
        renderer->SetPropertyBlock(entry.block);
    }
    m_lastPosition = position;
    m_lastCameraPosition = cameraPosition;
}

void DitherMask::FindBlockingRenderers(std::size_t hitCount) {
    for (std::size_t i = 0; i < hitCount; ++i) {
        const engine::physics::Collider* collider = m_hitBuffer[i].collider.Get();
        // Climbs from the collider to the nearest object with a renderer, since the collider may
        // sit on a child of the visible object. Stopping there keeps renderers further up out of
        // the list. Two colliders under one renderer add it twice, which doesn't change the
        // membership test.
        for (engine::Transform* at = collider ? &collider->GetTransform() : nullptr; at != nullptr; at = at->Parent()) {
            if (auto renderer = at->GetGameObject().GetComponent<engine::render::Renderer>()) {
                m_blockingRenderers.push_back(std::move(renderer));
                break;
            }
        }
    }
}

bool DitherMask::IsBlocking(const engine::render::Renderer& renderer) const {
    return std::any_of(
        m_blockingRenderers.begin(), m_blockingRenderers.end(),
        [&renderer](const engine::Ref<engine::render::Renderer>& blocking) { return blocking.Get() == &renderer; });
}

}  // namespace GRVN::Game::Characters::Aim
