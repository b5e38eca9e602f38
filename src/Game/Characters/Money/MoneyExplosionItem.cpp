/*
 * Throws a money bundle, waits for it to settle and works out where a pick-up should stand.
 * ApplyImpulse pushes and spins the body once, then polls its speed each frame; its result tells
 * the caller whether the bundle came to rest or ran out of time. RestingFloorPosition belongs
 * after that wait, since it reads the transform as it is at the call.
 */
#include "Game/Characters/Money/MoneyExplosionItem.h"

#include <glm/geometric.hpp>

#include "Utils/Extensions/VectorExtensions.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace GRVN::Game::Characters::Money {

namespace {

constexpr glm::vec3 WORLD_UP{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 WORLD_DOWN{0.0f, -1.0f, 0.0f};

bool Near(const glm::vec3& axis, const glm::vec3& direction) {
    return Utils::VectorExtensions::RotationCloseToVector3(axis, direction, MoneyExplosionItem::AXIS_TOLERANCE_DEGREES);
}

}  // namespace

void MoneyExplosionItem::SetBody(engine::Ref<engine::physics::Rigidbody> rigidbody,
                                 engine::Ref<engine::physics::BoxCollider> collider) {
    m_rigidbody = std::move(rigidbody);
    m_collider = std::move(collider);
}

void MoneyExplosionItem::SetTorqueForce(float minTorqueForce, float maxTorqueForce) {
    m_minTorqueForce = minTorqueForce;
    m_maxTorqueForce = maxTorqueForce;
}

engine::Task<bool> MoneyExplosionItem::ApplyImpulse(glm::vec3 impulse) {
    float elapsed = 0.0f;
    // Without a body nothing is pushed and the loop reads a speed of 0, so the wait ends with true
    // once the minimum time has passed.
    if (engine::physics::Rigidbody* body = m_rigidbody.Get()) {
        engine::Random& random = App().GetRandom();
        body->AddForce(impulse, engine::physics::ForceMode::VelocityChange);
        const glm::vec3 spin = random.InsideUnitSphere() * random.Range(m_minTorqueForce, m_maxTorqueForce);
        body->SetAngularVelocity(body->AngularVelocity() + spin);
    }
    while (true) {
        co_await engine::NextFrame();
        elapsed += GetTime().DeltaTime();
        // Looked up again after each wait, because the body may be gone by then.
        const engine::physics::Rigidbody* body = m_rigidbody.Get();
        const float speed = body ? glm::length(body->Velocity()) : 0.0f;
        // A bundle with a zero impulse can start at speed 0; the minimum time keeps it from
        // counting as settled at once. This test precedes the time limit, so coming to rest in the
        // very last frame still gives true.
        if (speed <= VELOCITY_TO_CONSIDER_STATIC && elapsed >= MINIMUM_TIME_SINCE_IMPULSE) {
            co_return true;
        }
        if (elapsed >= MAXIMUM_TIME_TO_REST) {
            co_return false;
        }
    }
}

glm::vec3 MoneyExplosionItem::RestingFloorPosition() const {
    // Without a collider the size is zero, so the offsets vanish and the plain position comes
    // back.
    const glm::vec3 size = m_collider ? m_collider->Size() : glm::vec3(0.0f);
    return RestingFloorPosition(GetTransform().Position(), GetTransform().Rotation(), size);
}

glm::vec3 MoneyExplosionItem::RestingFloorPosition(const glm::vec3& position, const glm::quat& rotation,
                                                   const glm::vec3& boxSize) {
    // The box's own axes in world space: the one pointing up or down tells which side it lies on.
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const float sx = boxSize.x;
    const float sy = boxSize.y;
    const float sz = boxSize.z;
    if (Near(up, WORLD_UP)) {
        return position;
    }
    if (Near(up, WORLD_DOWN)) {
        return position - glm::vec3(0.0f, sy, 0.0f);
    }
    if (Near(right, WORLD_UP)) {
        // A box of (0.4, 0.1, 0.2) is moved by (-0.05, -0.2, 0) here.
        return position + glm::vec3(-sy / 2.0f, -sx / 2.0f, 0.0f);
    }
    if (Near(right, WORLD_DOWN)) {
        return position + glm::vec3(sy / 2.0f, -sx / 2.0f, 0.0f);
    }
    if (Near(forward, WORLD_UP)) {
        return position + glm::vec3(0.0f, -sz / 2.0f, -sy / 2.0f);
    }
    if (Near(forward, WORLD_DOWN)) {
        return position + glm::vec3(0.0f, -sz / 2.0f, sy / 2.0f);
    }
    // No axis is close to vertical, as when the box leans on something, so the position is not
    // lowered.
    return position;
}

}  // namespace GRVN::Game::Characters::Money
