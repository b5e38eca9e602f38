#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/RenderSystem.h"

namespace engine {
class GameObject;
}

namespace engine::render {

// Something drawn at its object, with a box around it in the object's local space. Visibility
// is worked out by the RenderSystem at FramePhase::Render, the same in a window and headless:
// IsVisible() is true when the world box met the frustum of at least one enabled camera at
// the last render pass. It reads false until the first pass after the renderer became
// enabled and active, and false at once when it stops being so. A renderer takes part only
// once it has its system (Construct, injected before Awake when it comes through the
// container); without one it is never seen.
class Renderer : public di::Injectable<Renderer, Behaviour> {
public:
    ~Renderer() override;

    void Construct(std::shared_ptr<RenderSystem> renderSystem);

    // The box in the object's local space; by default a point at the object's origin.
    const math::Bounds& LocalBounds() const { return m_localBounds; }
    void SetLocalBounds(const math::Bounds& bounds);
    // The local box carried into world space, axis-aligned around the turned, scaled box.
    // Recomputed only when the transform's version or the local box changed.
    const math::Bounds& WorldBounds() const;

    // The forced answer wins over the render pass while the renderer is enabled and active;
    // it still reads false otherwise. For tests of rules that depend on being seen.
    bool IsVisible() const;
    void SetVisibilityOverride(std::optional<bool> visible) { m_visibilityOverride = visible; }
    const std::optional<bool>& VisibilityOverride() const { return m_visibilityOverride; }

    // Whether any renderer on the object or below it, active ones only, is visible.
    static bool IsAnyVisibleInHierarchy(const GameObject& object);

    // The materials it draws with, shared with other renderers; empty by default.
    const std::vector<std::shared_ptr<const Material>>& SharedMaterials() const { return m_sharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<const Material>> materials);
    // This renderer's own copy of its first material, made at the first call and kept in its
    // place, so changing it changes no other renderer; without a material, a new white one.
    const std::shared_ptr<Material>& GetMaterial();

    // What a window draws for it (see PrimitiveShape); None by default.
    PrimitiveShape Shape() const { return m_shape; }
    void SetShape(PrimitiveShape shape) { m_shape = shape; }
    // The colour a window draws it in: the property block's COLOR_ID vector when one is set
    // (a team colour laid over a shared material), else its first material's colour, else white.
    glm::vec4 DrawColor() const;
    static constexpr int32_t COLOR_ID = Material::PropertyToID("_Color");

    // Copies the values laid over its materials into `block` (empty when none were set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_propertyBlock; }
    // Replaces the values laid over its materials. Each call counts in PropertyBlockSetCount, so
    // headless runs can tell "set to the same values" from "not touched".
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    uint64_t PropertyBlockSetCount() const { return m_propertyBlockSetCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    void Join();
    void Leave();

    std::weak_ptr<RenderSystem> m_system;
    math::Bounds m_localBounds;
    mutable math::Bounds m_worldBounds;
    // The transform version the world box was made for; 0: not made yet.
    mutable uint64_t m_boundsVersion = 0;
    std::optional<bool> m_visibilityOverride;
    std::vector<std::shared_ptr<const Material>> m_sharedMaterials;
    std::shared_ptr<Material> m_ownMaterial;
    MaterialPropertyBlock m_propertyBlock;
    uint64_t m_propertyBlockSetCount = 0;
    PrimitiveShape m_shape = PrimitiveShape::None;
    bool m_visible = false;
    // The renderer's index in its system's list, -1 when not in it.
    int32_t m_systemSlot = -1;
};

}  // namespace engine::render
