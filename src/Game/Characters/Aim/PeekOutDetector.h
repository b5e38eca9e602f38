#pragma once

#include <cstdint>
#include <memory>

#include "Game/Characters/Aim/IPeekOutDetector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"

namespace engine::physics {
class PhysicsWorld;
}

namespace GRVN::Game::Characters::Aim {

// Four short rays, each from its detector transform along that transform's forward, cast every
// frame (Update) in the order top left, top right, top, bottom. When any result changed: Cover
// when the bottom ray hits and the top one does not, else Right when only the top-left side ray
// hits, Left when only the top-right one does, None otherwise. A detector transform that is
// gone counts as a ray that hits nothing. Needs the physics world (Construct).
class PeekOutDetector : public engine::di::Injectable<PeekOutDetector, engine::Behaviour>, public IPeekOutDetector {
public:
    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld);

    engine::EventSource<Aim::PeekOutDirection> PeekOutDirectionChanged() override {
        return engine::EventSource<Aim::PeekOutDirection>(m_peekOutDirectionChanged);
    }
    Aim::PeekOutDirection PeekOutDirection() const override { return m_peekOutDirection; }

    // Template settings.
    void SetDetectors(engine::TransformRef topLeft, engine::TransformRef topRight, engine::TransformRef top,
                      engine::TransformRef bottom);
    void SetMaxDistance(float distance) { m_maxDistance = distance; }
    void SetLayerMask(uint32_t mask) { m_layerMask = mask; }

    // The direction four ray results give.
    static Aim::PeekOutDirection DirectionOf(bool topLeftHit, bool topRightHit, bool topHit, bool bottomHit);

protected:
    void Update() override;

private:
    bool Cast(const engine::TransformRef& detector) const;

    engine::TransformRef m_topLeftDetector;
    engine::TransformRef m_topRightDetector;
    engine::TransformRef m_topDetector;
    engine::TransformRef m_bottomDetector;
    float m_maxDistance = 1.0f;
    uint32_t m_layerMask = 0xFFFFFFFFu;
    bool m_isTopHit = false;
    bool m_isBottomHit = false;
    bool m_isTopLeftHit = false;
    bool m_isTopRightHit = false;
    engine::Event<Aim::PeekOutDirection> m_peekOutDirectionChanged;
    Aim::PeekOutDirection m_peekOutDirection = Aim::PeekOutDirection::None;
    std::shared_ptr<engine::physics::PhysicsWorld> m_physicsWorld;
};

}  // namespace GRVN::Game::Characters::Aim
