/*
 * Turns four ray results into a peek-out direction and notifies listeners when a result changes.
 * Update keeps the previous results, casts all four rays, and works out the direction only if at
 * least one differs. The results live in members between frames, so a steady scene raises nothing.
 */
#include "Game/Characters/Aim/PeekOutDetector.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace GRVN::Game::Characters::Aim {

void PeekOutDetector::Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld) {
    m_physicsWorld = std::move(physicsWorld);
}

// All four parameters share a type, so swapping the two side ones would compile and exchange Left
// and Right.
void PeekOutDetector::SetDetectors(engine::TransformRef topLeft, engine::TransformRef topRight,
                                   engine::TransformRef top, engine::TransformRef bottom) {
    m_topLeftDetector = std::move(topLeft);
    m_topRightDetector = std::move(topRight);
    m_topDetector = std::move(top);
    m_bottomDetector = std::move(bottom);
}

Aim::PeekOutDirection PeekOutDetector::DirectionOf(bool topLeftHit, bool topRightHit, bool topHit, bool bottomHit) {
    // Tested first, so cover wins over the sides: bottom and top-left hit with top clear gives
    // Cover, not Right.
    if (bottomHit && !topHit) {
        return Aim::PeekOutDirection::Cover;
    }
    if (topLeftHit && !topRightHit) {
        return Aim::PeekOutDirection::Right;
    }
    if (topRightHit && !topLeftHit) {
        return Aim::PeekOutDirection::Left;
    }
    // Reached when both side rays hit or neither does.
    return Aim::PeekOutDirection::None;
}

void PeekOutDetector::Update() {
    const bool wasTopLeft = m_isTopLeftHit;
    const bool wasTopRight = m_isTopRightHit;
    const bool wasTop = m_isTopHit;
    const bool wasBottom = m_isBottomHit;
    m_isTopLeftHit = Cast(m_topLeftDetector);
    m_isTopRightHit = Cast(m_topRightDetector);
    m_isTopHit = Cast(m_topDetector);
    m_isBottomHit = Cast(m_bottomDetector);
    if (wasTopLeft == m_isTopLeftHit && wasTopRight == m_isTopRightHit && wasTop == m_isTopHit &&
        wasBottom == m_isBottomHit) {
        return;
    }
    m_peekOutDirection = DirectionOf(m_isTopLeftHit, m_isTopRightHit, m_isTopHit, m_isBottomHit);
    // The field is set before the event is raised, so a listener that asks PeekOutDirection() gets
    // the new value.
    m_peekOutDirectionChanged.Invoke(m_peekOutDirection);
}

bool PeekOutDetector::Cast(const engine::TransformRef& detector) const {
    const engine::Transform* transform = detector.Get();
    if (!transform || !m_physicsWorld) {
        return false;
    }
    engine::physics::QueryFilter filter;
    filter.layerMask = m_layerMask;
    engine::physics::RaycastHit hit;
    // Only whether something was hit matters; the hit details are dropped.
    return m_physicsWorld->Raycast(engine::math::Ray(transform->Position(), transform->Forward()), m_maxDistance, hit,
                                   filter);
}

}  // namespace GRVN::Game::Characters::Aim
