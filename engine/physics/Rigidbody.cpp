/*
 * Holds a body's settings in plain fields and passes changes on to the world the body is in.
 * Changes that need a new Bullet body (mass, kinematic, collision detection, layer) go through
 * Readd; gravity, detection mode and sleep thresholds are applied to the existing one. m_physics
 * is the world to join on enable, while m_world is the one joined now and decides whether a call
 * is forwarded.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

void Rigidbody::Construct(std::shared_ptr<PhysicsWorld> world) {
    // An expired handle locks to null, so passing null then also ends here.
    if (m_physics.lock() == world) {
        return;
    }
    // The old world is left first, because m_world can name just one world at a time.
    if (m_world) {
        m_world->RemoveBody(*this);
    }
    m_physics = world;
    // An inactive body just remembers the world; OnEnable joins it later.
    if (world && IsActiveAndEnabled()) {
        world->AddBody(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    m_mass = mass;
    // Inertia is computed from the mass when the body is built, so a new mass needs a rebuild.
    Readd();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (m_isKinematic != isKinematic) {
        m_isKinematic = isKinematic;
        Readd();
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    m_useGravity = useGravity;
    if (m_world) {
        m_world->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (m_detectCollisions != detect) {
        m_detectCollisions = detect;
        Readd();
    }
}

void Rigidbody::SetDetectionMode(CollisionDetectionMode mode) {
    m_detectionMode = mode;
    if (m_world) {
        m_world->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetSleepThresholds(float linear, float angular) {
    m_linearSleep = linear;
    m_angularSleep = angular;
    if (m_world) {
        m_world->ApplyBodySettings(*this);
    }
}

glm::vec3 Rigidbody::Velocity() const {
    return m_world ? m_world->BodyVelocity(*this) : m_velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    // Kept even inside a world: it is what Velocity() reads and a rebuild starts from while the
    // body has no colliders, and so no Bullet body.
    m_velocity = velocity;
    if (m_world) {
        m_world->SetBodyVelocity(*this, velocity, false);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return m_world ? m_world->BodyAngularVelocity(*this) : m_angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    m_angularVelocity = velocity;
    if (m_world) {
        m_world->SetBodyVelocity(*this, velocity, true);
    }
}

void Rigidbody::Move(const glm::vec3& position, const glm::quat& rotation) {
    // The world brings the body over before its next step or query and takes the velocity
    // from the displacement then (see PhysicsWorld).
    GetTransform().SetPositionAndRotation(position, rotation);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (m_world) {
        m_world->AddBodyForce(*this, force, static_cast<int32_t>(mode));
    }
}

bool Rigidbody::IsSleeping() const {
    return m_world && m_world->BodySleeping(*this);
}

void Rigidbody::WakeUp() {
    if (m_world) {
        m_world->WakeBody(*this);
    }
}

void Rigidbody::OnEnable() {
    if (const std::shared_ptr<PhysicsWorld> world = m_physics.lock()) {
        world->AddBody(*this);
    }
}

void Rigidbody::OnDisable() {
    if (m_world) {
        m_world->RemoveBody(*this);
    }
}

void Rigidbody::OnLayerChanged(int32_t /*previousLayer*/) {
    Readd();
}

void Rigidbody::Readd() {
    if (m_world) {
        m_world->ReaddBody(*this);
    }
}

}  // namespace engine::physics
