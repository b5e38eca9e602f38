#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FrameHookLists.h"

namespace engine {

// The one place that calls a component's hooks, so the rules stated on Component hold
// everywhere (activation, the frame loop, destruction). It also keeps the component's
// entries in the application's FrameHookLists in step with its state.
class ComponentLifecycle {
public:
    // Runs Awake and OnEnable as due when the component's object is active in the hierarchy.
    static void Activate(Component& component);
    // Runs OnDisable when OnEnable ran and the component is no longer active and enabled.
    static void Deactivate(Component& component);
    // Brings OnEnable/OnDisable in line with the current enabled and active state.
    static void Refresh(Component& component);
    // For an entry of the pending-start list: runs Start when still due.
    static void StartIfDue(Component& component);
    static void Update(Component& component) { component.Update(); }
    static void LateUpdate(Component& component) { component.LateUpdate(); }
    static void FixedUpdate(Component& component) { component.FixedUpdate(); }
    static void Pause(Component& component, bool paused);
    static void Quit(Component& component);
    // OnLayerChanged on an awake component that is not destroyed.
    static void LayerChanged(Component& component, int32_t previousLayer);
    // The contact hooks, on a component that is active, enabled and not destroyed.
    static void CollisionEnter(Component& component, const physics::Collision& collision);
    static void CollisionStay(Component& component, const physics::Collision& collision);
    static void CollisionExit(Component& component, const physics::Collision& collision);
    static void TriggerEnter(Component& component, physics::Collider& other);
    static void TriggerStay(Component& component, physics::Collider& other);
    static void TriggerExit(Component& component, physics::Collider& other);
    // OnDisable (if enabled) then OnDestroy (if awake); marks the component destroyed.
    static void Destroy(Component& component);
    static bool IsAwake(const Component& component) { return component.m_awakeCalled; }
    static void MarkDestroyRequested(Component& component) { component.m_destroyRequested = true; }
    // Called by the base class's per-frame hooks: the component does not use that hook.
    static void LeaveHook(Component& component, FrameHookLists::List list);

private:
    static FrameHookLists& ListsOf(const Component& component);
    static void EnterEnabledLists(Component& component);
    static void EnterUpdateLists(Component& component);
    static void LeaveEnabledLists(Component& component);
    static void RunOnDisable(Component& component);
};

}  // namespace engine
