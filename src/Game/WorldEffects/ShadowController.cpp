/*
 * Works out the shadow's position, scale and rotation afresh on each update from the target's
 * position and one downward ray, and leaves the transform untouched when there is nothing to cast
 * from or onto.
 */
#include "Game/WorldEffects/ShadowController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace GRVN::Game::WorldEffects {

// With the default settings a height of 5 gives 1 + 5 * 0.1 = 1.5. The floor matters for a
// negative scaleFactor, where height shrinks the shadow.
float ShadowController::ShadowScale(const Settings& settings, float height) {
    return std::max(settings.minScale, settings.baseScale + height * settings.scaleFactor);
}

void ShadowController::Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld) {
    m_physicsWorld = std::move(physicsWorld);
}

void ShadowController::Update() {
    const engine::Transform* target = m_targetObject.Get();
    if (!target || !m_physicsWorld) {
        return;
    }
    const glm::vec3 from = target->Position();
    engine::physics::QueryFilter filter;
    filter.layerMask = m_settings.groundLayer;
    engine::physics::RaycastHit hit;
    const glm::vec3 origin = from + glm::vec3(0.0f, RAY_LIFT, 0.0f);
    if (!m_physicsWorld->Raycast(engine::math::Ray(origin, glm::vec3(0.0f, -1.0f, 0.0f)),
                                 m_settings.rayDistance + RAY_LIFT, hit, filter)) {
        return;
    }
    engine::Transform& shadow = GetTransform();
    shadow.SetPosition(hit.point + glm::vec3(0.0f, m_settings.heightOffset, 0.0f));
    // The distance counts from the lifted origin, so a hit at 3.1 means height 3.0. Ground between
    // origin and target would come out negative, hence the clamp to 0.
    const float scale = ShadowScale(m_settings, std::max(0.0f, hit.distance - RAY_LIFT));
    shadow.SetLocalScale(glm::vec3(scale));
    // Lying flat: the disc's plane turned onto the ground.
    shadow.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace GRVN::Game::WorldEffects
