/*
 * Decides in the Render phase which renderers a camera may see. Each listed camera's matrices
 * become a frustum, and a renderer is visible when its world bounds pass at least one of them.
 * Both lists hold plain pointers, so members must be removed before they are destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine::render {

RenderSystem::RenderSystem(Application& application) : m_application(application) {
    m_application.AddPhaseCallback(FramePhase::Render, Delegate<>::From(this, &RenderSystem::UpdateVisibility));
}

RenderSystem::~RenderSystem() {
    m_application.RemovePhaseCallback(FramePhase::Render, Delegate<>::From(this, &RenderSystem::UpdateVisibility));
    for (Renderer* renderer : m_renderers) {
        renderer->m_systemSlot = -1;
        renderer->m_visible = false;
    }
    for (Camera* camera : m_cameras) {
        camera->m_inSystem = false;
    }
}

void RenderSystem::UpdateVisibility() {
    m_frustums.clear();
    for (const Camera* camera : m_cameras) {
        // View applies first, then projection, so the planes come out in world space, matching
        // WorldBounds.
        m_frustums.emplace_back(camera->ProjectionMatrix() * camera->ViewMatrix());
    }
    for (Renderer* renderer : m_renderers) {
        const math::Bounds& bounds = renderer->WorldBounds();
        // With no cameras the frustum list is empty, any_of is false and every listed renderer
        // becomes invisible.
        renderer->m_visible = std::any_of(m_frustums.begin(), m_frustums.end(),
                                          [&bounds](const Frustum& frustum) { return frustum.Intersects(bounds); });
    }
}

Ref<Camera> RenderSystem::MainCamera() const {
    // When several cameras carry the tag, the one that joined first wins.
    for (Camera* camera : m_cameras) {
        if (camera->GetGameObject().Tag() == MAIN_CAMERA_TAG) {
            return camera->GetRefAs<Camera>();
        }
    }
    return {};
}

void RenderSystem::Add(Renderer& renderer) {
    if (renderer.m_systemSlot >= 0) {
        return;
    }
    renderer.m_systemSlot = static_cast<int32_t>(m_renderers.size());
    m_renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    const int32_t slot = renderer.m_systemSlot;
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_renderers.size() || m_renderers[slot] != &renderer) {
        return;
    }
    // Order does not matter to the pass, so the last entry fills the gap.
    Renderer* last = m_renderers.back();
    // Removing slot 0 of three moves the renderer from slot 2 there. Its new slot is stored before
    // the removed one gets -1, as both may be the same renderer.
    m_renderers[slot] = last;
    last->m_systemSlot = slot;
    m_renderers.pop_back();
    renderer.m_systemSlot = -1;
}

void RenderSystem::Add(Camera& camera) {
    if (camera.m_inSystem) {
        return;
    }
    camera.m_inSystem = true;
    m_cameras.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera) {
    const auto found = std::find(m_cameras.begin(), m_cameras.end(), &camera);
    if (found != m_cameras.end()) {
        // Unlike the renderers' swap, erase keeps the remaining cameras in joining order, which
        // MainCamera's choice depends on.
        m_cameras.erase(found);
    }
    camera.m_inSystem = false;
}

}  // namespace engine::render
