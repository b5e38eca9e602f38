#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Game/Characters/Aim/DitherMaskSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/di/Injectable.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine::physics {
class PhysicsWorld;
}
namespace engine::render {
class Camera;
class Renderer;
}  // namespace engine::render

namespace GRVN::Game::Characters::Aim {

// Makes buildings between the camera and the local player see-through. On the player's root.
// When it wakes it takes in every renderer of its scene (inactive ones too) that draws with one
// of the settings' dither materials; renderers made later are not taken in. Then, in Update, in
// a frame in which both the player and the camera have moved since its last update, it casts a
// sphere from 1 unit above the player toward the camera against the building layers and tells
// each of its renderers through its own property block: "_IsBlocking" 1 or 0, "_Size" and
// "_Position" (the camera's viewport point of that origin, with its depth). A destroyed
// renderer is skipped. Needs the physics world (Construct) and a camera (SetMainCamera).
class DitherMask : public engine::di::Injectable<DitherMask, engine::Behaviour> {
public:
    static constexpr int32_t IS_BLOCKING_ID = engine::render::Material::PropertyToID("_IsBlocking");
    static constexpr int32_t SIZE_ID = engine::render::Material::PropertyToID("_Size");
    static constexpr int32_t POSITION_ID = engine::render::Material::PropertyToID("_Position");
    static constexpr float CAST_RADIUS = 0.1f;
    static constexpr std::size_t HIT_BUFFER_SIZE = 16;

    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld);

    // Set before the object wakes, as the template does.
    void SetSettings(DitherMaskSettings settings) { m_ditherMaskSettings = std::move(settings); }
    void SetMainCamera(engine::Ref<engine::render::Camera> camera) { m_mainCamera = std::move(camera); }

    std::size_t DitherRendererCount() const { return m_ditherRenderers.size(); }
    // The renderers that blocked the view at the last update.
    const std::vector<engine::Ref<engine::render::Renderer>>& BlockingRenderers() const { return m_blockingRenderers; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct DitherRenderer {
        engine::Ref<engine::render::Renderer> renderer;
        engine::render::MaterialPropertyBlock block;
    };

    bool HasDitherMaterial(const engine::render::Renderer& renderer) const;
    void FindBlockingRenderers(std::size_t hitCount);
    bool IsBlocking(const engine::render::Renderer& renderer) const;

    DitherMaskSettings m_ditherMaskSettings;
    std::vector<DitherRenderer> m_ditherRenderers;
    std::array<engine::physics::RaycastHit, HIT_BUFFER_SIZE> m_hitBuffer{};
    std::vector<engine::Ref<engine::render::Renderer>> m_blockingRenderers;
    engine::Ref<engine::render::Camera> m_mainCamera;
    glm::vec3 m_lastPosition{0.0f};
    glm::vec3 m_lastCameraPosition{0.0f};
    std::shared_ptr<engine::physics::PhysicsWorld> m_physicsWorld;
};

}  // namespace GRVN::Game::Characters::Aim
