/*
 * Keeps a list of things to flee from and steers the navigation agent away from their average
 * position. StartPanicking fills the list; Update, on the turns the execution handler grants,
 * first prunes it and then, if anything is left, renews the agent's destination when needed. That
 * order is what lets FleePoint dereference the sources and divide by their number unchecked. Until
 * Setup has supplied a handler, Update does nothing.
 */
#include "Game/Characters/NPC/Behaviours/RunningInPanic.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationSystem.h"

namespace GRVN::Game::Characters::NPC::Behaviours {

void RunningInPanic::Construct(std::shared_ptr<engine::navigation::NavigationSystem> navigation) {
    m_navigation = std::move(navigation);
}

void RunningInPanic::Setup(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler, float runningSpeed,
                           float farAwayDistance, float farAwaySeconds) {
    m_updateExecutionHandler = std::move(updateExecutionHandler);
    m_runningSpeed = runningSpeed;
    m_farAwayDistance = farAwayDistance;
    m_farAwaySeconds = farAwaySeconds;
}

void RunningInPanic::Awake() {
    if (!m_agent) {
        m_agent = GetGameObject().GetComponent<engine::navigation::NavMeshAgent>();
    }
}

// The speed is set before the duplicate test, so being frightened again by a listed source still
// puts the agent back to running speed.
void RunningInPanic::StartPanicking(engine::TransformRef fromSomething) {
    if (engine::navigation::NavMeshAgent* agent = m_agent.Get()) {
        agent->SetSpeed(m_runningSpeed);
    }
    if (!fromSomething) {
        return;
    }
    // A source listed twice would weigh double in FleePoint: sources at x = 0, 0 and 6 average 2,
    // while 0 and 6 average 3.
    const bool known = std::any_of(m_panicFrom.begin(), m_panicFrom.end(),
                                   [&](const Source& source) { return source.transform == fromSomething; });
    if (!known) {
        // Starting the clock at the current time gives a source that is already far away the full
        // far-away seconds before it can be dropped.
        m_panicFrom.push_back(Source{std::move(fromSomething), App().GetTime().TimeSinceStart()});
    }
}

// PanicGone is not raised here, so a listener that reacts to it by calling this is not called
// again. The agent keeps its destination.
void RunningInPanic::StopPanicking() {
    m_panicFrom.clear();
}

void RunningInPanic::Update() {
    if (!IsPanicking() || !m_updateExecutionHandler || !m_updateExecutionHandler->ExecuteUpdate()) {
        return;
    }
    PruneSources(App().GetTime().TimeSinceStart());
    if (m_panicFrom.empty()) {
        // The list is already empty at this point, so later turns stop at the first test and the
        // event is raised once per panic.
        m_panicGone.Invoke();
        return;
    }
    engine::navigation::NavMeshAgent* agent = m_agent.Get();
    // Measured to the agent's current destination, whoever set it. A caller that wants the flight
    // to begin on the next turn must first bring that destination close, as
    // WalkingAround::StopWalking does.
    if (agent != nullptr && glm::distance(GetTransform().Position(), agent->Destination()) <= FLEE_REPICK_DISTANCE) {
        agent->SetDestination(FleePoint());
    }
}

void RunningInPanic::PruneSources(double now) {
    const glm::vec3 position = GetTransform().Position();
    std::erase_if(m_panicFrom, [&](Source& source) {
        const engine::Transform* transform = source.transform.Get();
        if (transform == nullptr) {
            return true;
        }
        const engine::Ref<Health::ICharacterHealth> health =
            transform->GetGameObject().GetComponent<Health::ICharacterHealth>();
        if (health && health->IsDead()) {
            return true;
        }
        if (glm::distance(transform->Position(), position) <= m_farAwayDistance) {
            source.lastNear = now;
            return false;
        }
        // With 5 far-away seconds and a source last near at 12.0, it is kept at 17.0 and dropped
        // on the first turn after that, unless it came near again.
        return now - source.lastNear > static_cast<double>(m_farAwaySeconds);
    });
}

// Needs at least one source and no destroyed ones. With sources at x = 0 and 4 the centre is 2, so
// a character at x = 5 with a far-away distance of 10 aims for x = 15.
glm::vec3 RunningInPanic::FleePoint() const {
    glm::vec3 centre(0.0f);
    for (const Source& source : m_panicFrom) {
        centre += source.transform->Position();
    }
    centre /= static_cast<float>(m_panicFrom.size());
    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 candidate = position + BotsBehaviour::DirectionOrZero(centre, position) * m_farAwayDistance;
    engine::navigation::NavMeshHit onMesh;
    // A failed sample falls back to the raw candidate, so the returned point may lie off the mesh.
    if (m_navigation && m_navigation->SamplePosition(candidate, FLEE_SAMPLE_DISTANCE, onMesh)) {
        return onMesh.position;
    }
    return candidate;
}

}  // namespace GRVN::Game::Characters::NPC::Behaviours
