/*
 * Keeps a renderer in its render system's list while it is enabled, and answers for its world box,
 * its visibility and its colour. Enabling, disabling, injection and destruction all go through
 * Join and Leave, which also drop the last visibility answer. Materials stay shared until
 * GetMaterial swaps the first one for a private copy.
 */
#include "engine/render/Renderer.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

Renderer::~Renderer() {
    Leave();
}

void Renderer::Construct(std::shared_ptr<RenderSystem> renderSystem) {
    // Must run while m_system still names the old system; after the assignment the old list could
    // no longer be reached and would keep this pointer.
    Leave();
    m_system = renderSystem;
    // Injected by hand after the component was enabled (tests, code that adds renderers
    // outside the container): join now instead of waiting for the next enable.
    if (IsActiveAndEnabled()) {
        Join();
    }
}

void Renderer::SetLocalBounds(const math::Bounds& bounds) {
    m_localBounds = bounds;
    // Makes the next WorldBounds rebuild the box even though the transform has not moved.
    m_boundsVersion = 0;
}

const math::Bounds& Renderer::WorldBounds() const {
    const Transform& transform = GetTransform();
    const uint64_t version = transform.Version();
    if (version != m_boundsVersion) {
        const glm::mat4& toWorld = transform.LocalToWorldMatrix();
        const glm::vec3 center(toWorld * glm::vec4(m_localBounds.Center(), 1.0f));
        const glm::vec3& extents = m_localBounds.Extents();
        glm::vec3 worldExtents(0.0f);
        for (int32_t axis = 0; axis < 3; ++axis) {
            // Each matrix column is a local axis in world space, scale included, so summing
            // absolute values gives the aligned box around the turned one. Extents (2, 1, 0)
            // turned 45 degrees about z give about 2.12 in both x and y.
            worldExtents += glm::abs(glm::vec3(toWorld[axis])) * extents[axis];
        }
        m_worldBounds.SetCenter(center);
        m_worldBounds.SetExtents(worldExtents);
        m_boundsVersion = version;
    }
    return m_worldBounds;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<const Material>> materials) {
    m_sharedMaterials = std::move(materials);
    // Without this, GetMaterial would go on returning the copy made from the old list.
    m_ownMaterial.reset();
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (!m_ownMaterial) {
        m_ownMaterial = m_sharedMaterials.empty() || !m_sharedMaterials.front()
                            ? std::make_shared<Material>("Default")
                            : std::make_shared<Material>(*m_sharedMaterials.front());
        if (m_sharedMaterials.empty()) {
            m_sharedMaterials.push_back(m_ownMaterial);
        } else {
            // The copy also takes the first slot, so DrawColor, which reads that slot, follows
            // changes made through it.
            m_sharedMaterials.front() = m_ownMaterial;
        }
    }
    return m_ownMaterial;
}

glm::vec4 Renderer::DrawColor() const {
    if (const std::optional<glm::vec4> color = m_propertyBlock.GetVector(COLOR_ID)) {
        return *color;
    }
    if (!m_sharedMaterials.empty() && m_sharedMaterials.front()) {
        return m_sharedMaterials.front()->Color();
    }
    return glm::vec4(1.0f);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    m_propertyBlock = block;
    ++m_propertyBlockSetCount;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    return m_visibilityOverride.value_or(m_visible);
}

bool Renderer::IsAnyVisibleInHierarchy(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    for (const auto& renderer : object.GetComponents<Renderer>()) {
        if (renderer->IsVisible()) {
            return true;
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (IsAnyVisibleInHierarchy(child->GetGameObject())) {
            return true;
        }
    }
    return false;
}

void Renderer::OnEnable() {
    Join();
}

void Renderer::OnDisable() {
    Leave();
}

void Renderer::Join() {
    m_visible = false;
    if (auto system = m_system.lock()) {
        system->Add(*this);
    }
}

void Renderer::Leave() {
    m_visible = false;
    // The lock fails once the system is gone, so a renderer that outlives it leaves without
    // touching it.
    if (auto system = m_system.lock()) {
        system->Remove(*this);
    }
}

}  // namespace engine::render
