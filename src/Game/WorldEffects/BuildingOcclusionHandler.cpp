/*
 * Switches a building's outline on and off according to whether the building is the first thing
 * between the camera and the player. Start finds the OutlineBuilding and the collider on the same
 * object, and Update resolves the player and camera, casts the ray and picks one of two states.
 * The two Enter methods share m_isOccluding and touch the outline only when the state changes.
 */
#include "Game/WorldEffects/BuildingOcclusionHandler.h"

#include <utility>

#include "Game/WorldEffects/OutlineBuilding.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace GRVN::Game::WorldEffects {

void BuildingOcclusionHandler::Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld,
                                         engine::di::Optional<engine::render::RenderSystem> renderSystem) {
    m_physicsWorld = std::move(physicsWorld);
    m_renderSystem = std::move(renderSystem);
}

void BuildingOcclusionHandler::Start() {
    m_outline = GetGameObject().GetComponent<OutlineBuilding>();
    m_collider = GetGameObject().GetComponent<engine::physics::Collider>();
    // The normal state, outline off, from the start; for good when there is no camera to be had.
    m_isOccluding = false;
    // Called directly because EnterNormalState does nothing while m_isOccluding is already false.
    SetOutlineEnabled(false);
    // A render system that has no camera yet is no error, since Update keeps asking it for one.
    if (!m_mainCamera && !m_renderSystem) {
        GRVNLogger::LogError("BuildingOcclusionHandler: MainCamera not found");
        SetEnabled(false);
    }
}

void BuildingOcclusionHandler::Update() {
    // Looked up only while the reference is empty, so the tag search does not run each frame once
    // a player is found.
    if (!m_player) {
        const engine::Ref<engine::GameObject> player = GetScene().FindWithTag(m_playerTag);
        m_player = player ? engine::TransformRef(&player->GetTransform()) : engine::TransformRef();
    }
    if (!m_mainCamera && m_renderSystem) {
        m_mainCamera = m_renderSystem->MainCamera();
    }
    const engine::Transform* player = m_player.Get();
    const engine::render::Camera* camera = m_mainCamera.Get();
    // Without both ends of the ray nothing can be tested, so an outline left on from an earlier
    // frame is taken away.
    if (!player || !camera || !m_physicsWorld) {
        EnterNormalState();
        return;
    }
    const glm::vec3 from = camera->GetTransform().Position();
    const glm::vec3 toPlayer = player->Position() - from;
    engine::physics::QueryFilter filter;
    // Colliders on layers outside the mask cannot be the first hit, so they never hide this
    // building from the test. The initial mask of 0 selects no layer, so it has to be set for an
    // occlusion to be found.
    filter.layerMask = m_occlusionCheckMask;
    filter.hitTriggers = false;
    engine::physics::RaycastHit hit;
    const bool hitSomething =
        m_physicsWorld->Raycast(engine::math::Ray(from, toPlayer), glm::length(toPlayer), hit, filter);
    // Another building nearer the camera takes the hit, and this one then counts as not occluding
    // even if it also stands in the way.
    if (hitSomething && m_collider && hit.collider == m_collider) {
        EnterOccludingState();
    } else {
        EnterNormalState();
    }
}

void BuildingOcclusionHandler::EnterOccludingState() {
    if (!m_isOccluding) {
        m_isOccluding = true;
        SetOutlineEnabled(true);
    }
}

void BuildingOcclusionHandler::EnterNormalState() {
    if (m_isOccluding) {
        m_isOccluding = false;
        SetOutlineEnabled(false);
    }
}

void BuildingOcclusionHandler::SetOutlineEnabled(bool enabled) {
    // If the object has no OutlineBuilding, the state is still tracked and only the switching is
    // skipped.
    if (OutlineBuilding* outline = m_outline.Get()) {
        outline->SetEnabled(enabled);
    }
}

}  // namespace GRVN::Game::WorldEffects
