#pragma once

#include "engine/core/Component.h"

namespace engine {

// The one place that calls a component's hooks, so the rules stated on Component hold
// everywhere (activation, the frame loop, destruction).
class ComponentLifecycle {
public:
    // Runs Awake and OnEnable as due when the component's object is active in the hierarchy.
    static void Activate(Component& component);
    // Runs OnDisable when OnEnable ran and the component is no longer active and enabled.
    static void Deactivate(Component& component);
    // Brings OnEnable/OnDisable in line with the current enabled and active state.
    static void Refresh(Component& component);
    static void StartIfDue(Component& component);
    static bool WantsUpdate(const Component& component);
    static void Update(Component& component) { component.Update(); }
    static void LateUpdate(Component& component) { component.LateUpdate(); }
    static void FixedUpdate(Component& component) { component.FixedUpdate(); }
    static void Pause(Component& component, bool paused);
    static void Quit(Component& component);
    // OnDisable (if enabled) then OnDestroy (if awake); marks the component destroyed.
    static void Destroy(Component& component);
    static bool IsAwake(const Component& component) { return component.m_awakeCalled; }
    static void MarkDestroyRequested(Component& component) { component.m_destroyRequested = true; }
};

}  // namespace engine
