#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"

namespace engine::navigation {
class NavMeshAgent;
}

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

// Keeps a character's navigation destination at a moving target plus a fixed offset. While
// following, on the character's staggered turns (the handler given to Setup answers true), the
// destination is recomputed and handed to the agent when it moved. A cleared (or destroyed)
// target leaves the destination where it was last computed, so the character holds there.
// Inert until Setup. The agent is the one given with SetAgent, else the first on the object at
// Awake; without one the state is kept and nothing moves. Main thread only.
class FollowTarget : public engine::Behaviour {
public:
    void Setup(std::shared_ptr<Characters::Controls::UpdateExecutionHandler> updateExecutionHandler, float walkingSpeed,
               float stoppingDistance, const glm::vec3& positionDelta);

    // An empty handle is ignored; the destination becomes the target's position plus the offset,
    // and a following character heads there at once.
    void SetTarget(engine::TransformRef target);
    // The destination stays at the target's current position plus the offset (where a following
    // character heads at once); no target then.
    void ClearTarget();
    // Heads for the destination as last computed at the walking speed and stopping distance.
    void StartFollowing();
    // Drops the agent's path; the destination is kept for the next StartFollowing.
    void StopFollowing();

    // 3D distance from the character to the destination as last computed.
    float DistanceToDestination() const;
    // The target's position plus the offset, or the last destination without a target.
    glm::vec3 CalcDestination() const;

    bool IsFollowing() const { return m_isFollowing; }
    // Empty when cleared, and once the target's object is gone.
    const engine::TransformRef& Target() const { return m_target; }
    const glm::vec3& LastDestination() const { return m_lastDestination; }
    const glm::vec3& PositionDelta() const { return m_positionDelta; }

    const engine::Ref<engine::navigation::NavMeshAgent>& Agent() const { return m_navMeshAgent; }
    void SetAgent(engine::Ref<engine::navigation::NavMeshAgent> agent) { m_navMeshAgent = std::move(agent); }

protected:
    void Awake() override;
    void Update() override;

private:
    void HeadForLastDestination();

    engine::Ref<engine::navigation::NavMeshAgent> m_navMeshAgent;
    bool m_isFollowing = false;
    std::shared_ptr<Characters::Controls::UpdateExecutionHandler> m_updateExecutionHandler;
    float m_walkingSpeed = 0.0f;
    float m_stoppingDistance = 0.0f;
    engine::TransformRef m_target;
    glm::vec3 m_lastDestination{0.0f};
    glm::vec3 m_positionDelta{0.0f};
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
