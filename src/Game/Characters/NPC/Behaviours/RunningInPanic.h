#pragma once

#include <memory>
#include <vector>

#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventSource.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"

namespace engine::navigation {
class NavMeshAgent;
class NavigationSystem;
}  // namespace engine::navigation

namespace GRVN::Game::Characters::NPC::Behaviours {

// A civilian's flight from what frightened it. While it has sources it runs, on its staggered
// turns, to a point of the navigation mesh away from their middle, picking a new one whenever it
// is within FLEE_REPICK_DISTANCE of the last. A source is dropped when it is destroyed or dead,
// or once it has stayed beyond the far-away distance for longer than the far-away seconds;
// PanicGone is raised on the turn the last one goes. Main thread only.
class RunningInPanic : public engine::di::Injectable<RunningInPanic, engine::Behaviour> {
public:
    static constexpr float FLEE_REPICK_DISTANCE = 2.0f;
    // How far the flee point may be moved to reach the mesh.
    static constexpr float FLEE_SAMPLE_DISTANCE = 999.0f;

    // The navigation system is optional: without it the flee point is taken as computed.
    void Construct(std::shared_ptr<engine::navigation::NavigationSystem> navigation);
    void Setup(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler, float runningSpeed,
               float farAwayDistance, float farAwaySeconds);

    // Runs at the running speed; a source already fled from changes nothing more. An empty handle
    // is ignored.
    void StartPanicking(engine::TransformRef fromSomething);
    void StopPanicking();
    bool IsPanicking() const { return !m_panicFrom.empty(); }
    std::size_t SourceCount() const { return m_panicFrom.size(); }

    engine::EventSource<> PanicGone() { return engine::EventSource<>(m_panicGone); }

    void SetAgent(engine::Ref<engine::navigation::NavMeshAgent> agent) { m_agent = std::move(agent); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Source {
        engine::TransformRef transform;
        // Game time at which the source was last within the far-away distance.
        double lastNear = 0.0;
    };

    void PruneSources(double now);
    glm::vec3 FleePoint() const;

    std::vector<Source> m_panicFrom;
    std::shared_ptr<Controls::UpdateExecutionHandler> m_updateExecutionHandler;
    std::shared_ptr<engine::navigation::NavigationSystem> m_navigation;
    float m_runningSpeed = 0.0f;
    float m_farAwayDistance = 0.0f;
    float m_farAwaySeconds = 0.0f;
    engine::Event<> m_panicGone;
    engine::Ref<engine::navigation::NavMeshAgent> m_agent;
};

}  // namespace GRVN::Game::Characters::NPC::Behaviours
