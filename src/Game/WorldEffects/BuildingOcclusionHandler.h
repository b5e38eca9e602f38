#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine::physics {
class Collider;
class PhysicsWorld;
}  // namespace engine::physics
namespace engine::render {
class Camera;
class RenderSystem;
}  // namespace engine::render

namespace GRVN::Game::WorldEffects {

class OutlineBuilding;

// Outlines its building while the building hides the player from the camera. On the building,
// next to its OutlineBuilding and collider. It starts in the normal state, outline off. The
// camera is the one it was given, else the render system's main camera, taken when there is one
// (a scene's camera may come after its level) and again once it is gone; without a camera given
// and without a render system to ask it logs an error at Start and disables itself, leaving the
// outline off. Each Update it casts a ray from the camera to the player, exactly as long as their
// distance, against `occlusionCheckMask`, triggers skipped: the building is occluding only when
// the first collider the ray meets is its own. The player is the first object tagged
// `playerTag`, held weakly and looked for again once it is gone; while there is no player or no
// camera the building is in the normal state.
class BuildingOcclusionHandler : public engine::di::Injectable<BuildingOcclusionHandler, engine::Behaviour> {
public:
    static constexpr const char* DEFAULT_PLAYER_TAG = "Player";

    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld,
                   engine::di::Optional<engine::render::RenderSystem> renderSystem);

    void SetPlayerTag(std::string tag) { m_playerTag = std::move(tag); }
    void SetOcclusionCheckMask(uint32_t mask) { m_occlusionCheckMask = mask; }
    // The camera to use instead of looking for one at Start.
    void SetMainCamera(engine::Ref<engine::render::Camera> camera) { m_mainCamera = std::move(camera); }

    bool IsOccluding() const { return m_isOccluding; }
    const engine::TransformRef& Player() const { return m_player; }

protected:
    void Start() override;
    void Update() override;

private:
    void EnterOccludingState();
    void EnterNormalState();
    void SetOutlineEnabled(bool enabled);

    std::string m_playerTag = DEFAULT_PLAYER_TAG;
    uint32_t m_occlusionCheckMask = 0;
    std::shared_ptr<engine::physics::PhysicsWorld> m_physicsWorld;
    std::shared_ptr<engine::render::RenderSystem> m_renderSystem;
    engine::Ref<engine::render::Camera> m_mainCamera;
    engine::Ref<OutlineBuilding> m_outline;
    engine::Ref<engine::physics::Collider> m_collider;
    engine::TransformRef m_player;
    bool m_isOccluding = false;
};

}  // namespace GRVN::Game::WorldEffects
