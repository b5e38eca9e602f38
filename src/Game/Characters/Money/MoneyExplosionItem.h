#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::physics {
class BoxCollider;
class Rigidbody;
}  // namespace engine::physics

namespace GRVN::Game::Characters::Money {

// A thrown money bundle: a dynamic body with a box collider, pooled by the scene's pool
// factory, that becomes a pick-up where it comes to rest.
class MoneyExplosionItem : public engine::Behaviour {
public:
    static constexpr float VELOCITY_TO_CONSIDER_STATIC = 0.05f;
    static constexpr float MINIMUM_TIME_SINCE_IMPULSE = 0.1f;
    // A bundle still moving after this many scaled seconds (caught on an edge, falling out of
    // the level) gives up, so it goes back to its pool instead of being watched forever.
    static constexpr float MAXIMUM_TIME_TO_REST = 10.0f;
    static constexpr float DEFAULT_MIN_TORQUE_FORCE = 10.0f;
    static constexpr float DEFAULT_MAX_TORQUE_FORCE = 30.0f;
    // Within this many degrees an axis counts as pointing up or down.
    static constexpr float AXIS_TOLERANCE_DEGREES = 5.0f;

    void SetBody(engine::Ref<engine::physics::Rigidbody> rigidbody, engine::Ref<engine::physics::BoxCollider> collider);
    void SetTorqueForce(float minTorqueForce, float maxTorqueForce);
    const engine::Ref<engine::physics::BoxCollider>& Collider() const { return m_collider; }

    // Adds `impulse` and a random spin, both as velocity changes, then waits frame by frame
    // until the speed is at most VELOCITY_TO_CONSIDER_STATIC with at least
    // MINIMUM_TIME_SINCE_IMPULSE elapsed: true. False when MAXIMUM_TIME_TO_REST passes first.
    // Destroying the item cancels the wait, and so whoever awaits it.
    engine::Task<bool> ApplyImpulse(glm::vec3 impulse);

    // Where a pick-up stands on the floor under the item: its position, lowered by the box
    // when it lies on a side or upside down (an axis within AXIS_TOLERANCE_DEGREES of up or down).
    glm::vec3 RestingFloorPosition() const;
    static glm::vec3 RestingFloorPosition(const glm::vec3& position, const glm::quat& rotation,
                                          const glm::vec3& boxSize);

private:
    engine::Ref<engine::physics::Rigidbody> m_rigidbody;
    engine::Ref<engine::physics::BoxCollider> m_collider;
    float m_minTorqueForce = DEFAULT_MIN_TORQUE_FORCE;
    float m_maxTorqueForce = DEFAULT_MAX_TORQUE_FORCE;
};

}  // namespace GRVN::Game::Characters::Money
