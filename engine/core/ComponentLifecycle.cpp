/*
 * Moves a component through awake, enabled, started, disabled and destroyed, using its
 * m_awakeCalled, m_enableCalled and m_started flags to decide which hook is due. Activate and
 * Refresh lead forward, StartIfDue later takes the component from the pending list to the update
 * lists, and Deactivate and Destroy lead back. Flags and frame lists change before the matching
 * hook runs, so a hook that calls back into this class meets the new state.
 */
#include "engine/core/ComponentLifecycle.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using List = FrameHookLists::List;

constexpr std::array<List, 3> UPDATE_LISTS = {List::FixedUpdate, List::Update, List::LateUpdate};

// One bit per list, so the list with value 2 gives 1 << 2 = 4; values must stay below 8 to fit the
// byte.
uint8_t BitOf(List list) {
    return static_cast<uint8_t>(1u << static_cast<uint32_t>(list));
}

}  // namespace

FrameHookLists& ComponentLifecycle::ListsOf(const Component& component) {
    return component.m_gameObject->GetScene().App().FrameHooks();
}

// A component that has not started waits in PendingStart and gets no per-frame hooks before Start.
// Once started, enabling it again goes straight to the update lists, so Start does not repeat.
void ComponentLifecycle::EnterEnabledLists(Component& component) {
    if (component.m_started) {
        EnterUpdateLists(component);
    } else {
        ListsOf(component).Add(List::PendingStart, component);
    }
}

void ComponentLifecycle::EnterUpdateLists(Component& component) {
    FrameHookLists& lists = ListsOf(component);
    for (List list : UPDATE_LISTS) {
        if ((component.m_unusedHooks & BitOf(list)) == 0) {
            lists.Add(list, component);
        }
    }
}

// Clears every list without asking which ones apply, since Remove ignores a component that is not
// listed. The Awake entry stays because a disabled component is still awake.
void ComponentLifecycle::LeaveEnabledLists(Component& component) {
    FrameHookLists& lists = ListsOf(component);
    lists.Remove(List::PendingStart, component);
    for (List list : UPDATE_LISTS) {
        lists.Remove(list, component);
    }
}

void ComponentLifecycle::RunOnDisable(Component& component) {
    // The lists change before the hook runs, so a hook that enables the component again
    // finds it out of them and puts it back.
    component.m_enableCalled = false;
    LeaveEnabledLists(component);
    component.OnDisable();
}

void ComponentLifecycle::Activate(Component& component) {
    if (component.m_destroyRequested || !component.m_gameObject->ActiveInHierarchy()) {
        return;
    }
    if (!component.m_awakeCalled) {
        // Set before the hook, so an Activate nested in Awake does not run Awake twice.
        component.m_awakeCalled = true;
        ListsOf(component).Add(List::Awake, component);
        component.Awake();
    }
    // Reads the state afresh: an Awake that disabled the component gets no OnEnable, and one that
    // destroyed it cleared m_awakeCalled, so Refresh returns early.
    Refresh(component);
}

// Goes by m_enableCalled alone, which lets Destroy use it on a component that is still active and
// enabled.
void ComponentLifecycle::Deactivate(Component& component) {
    if (component.m_enableCalled) {
        RunOnDisable(component);
    }
}

void ComponentLifecycle::Refresh(Component& component) {
    if (!component.m_awakeCalled) {
        // Enabling a component of an inactive object only records the flag; Awake comes on activation.
        return;
    }
    const bool shouldBeEnabled = component.IsActiveAndEnabled();
    if (shouldBeEnabled && !component.m_enableCalled) {
        component.m_enableCalled = true;
        EnterEnabledLists(component);
        component.OnEnable();
    } else if (!shouldBeEnabled && component.m_enableCalled) {
        RunOnDisable(component);
    }
}

void ComponentLifecycle::StartIfDue(Component& component) {
    // The entry goes even when Start is not due; as m_started stays false, the next enable lists
    // the component again.
    ListsOf(component).Remove(List::PendingStart, component);
    if (!component.m_started && component.m_awakeCalled && component.IsActiveAndEnabled()) {
        component.m_started = true;
        // Listed before Start runs, so that a Start which disables the component takes it out.
        EnterUpdateLists(component);
        component.Start();
    }
}

void ComponentLifecycle::Pause(Component& component, bool paused) {
    // Disabled components are told too, because only the awake and destroy flags count here.
    if (component.m_awakeCalled && !component.m_destroyRequested) {
        component.OnApplicationPause(paused);
    }
}

void ComponentLifecycle::Quit(Component& component) {
    if (component.m_awakeCalled && !component.m_destroyRequested) {
        component.OnApplicationQuit();
    }
}

void ComponentLifecycle::LayerChanged(Component& component, int32_t previousLayer) {
    if (component.m_awakeCalled && !component.m_destroyRequested) {
        component.OnLayerChanged(previousLayer);
    }
}

namespace {

// Checked anew for each contact hook, so a component disabled by one hook misses the next.
bool ReceivesContacts(const Component& component) {
    return !component.IsDestroyed() && component.IsActiveAndEnabled();
}

}  // namespace

void ComponentLifecycle::CollisionEnter(Component& component, const physics::Collision& collision) {
    if (ReceivesContacts(component)) {
        component.OnCollisionEnter(collision);
    }
}

void ComponentLifecycle::CollisionStay(Component& component, const physics::Collision& collision) {
    if (ReceivesContacts(component)) {
        component.OnCollisionStay(collision);
    }
}

void ComponentLifecycle::CollisionExit(Component& component, const physics::Collision& collision) {
    if (ReceivesContacts(component)) {
        component.OnCollisionExit(collision);
    }
}

void ComponentLifecycle::TriggerEnter(Component& component, physics::Collider& other) {
    if (ReceivesContacts(component)) {
        component.OnTriggerEnter(other);
    }
}

void ComponentLifecycle::TriggerStay(Component& component, physics::Collider& other) {
    if (ReceivesContacts(component)) {
        component.OnTriggerStay(other);
    }
}

void ComponentLifecycle::TriggerExit(Component& component, physics::Collider& other) {
    if (ReceivesContacts(component)) {
        component.OnTriggerExit(other);
    }
}

void ComponentLifecycle::Destroy(Component& component) {
    // Marked first, so that an Activate called from OnDisable or OnDestroy does nothing.
    component.m_destroyRequested = true;
    if (component.m_lifetime) {
        component.m_lifetime->Cancel();
    }
    Deactivate(component);
    // A component that never woke gets no OnDestroy, and clearing the flag first keeps a second
    // Destroy from repeating it.
    if (component.m_awakeCalled) {
        component.m_awakeCalled = false;
        ListsOf(component).Remove(List::Awake, component);
        component.OnDestroy();
    }
}

void ComponentLifecycle::LeaveHook(Component& component, FrameHookLists::List list) {
    // The bit is never cleared here, so later enables skip this list as well.
    component.m_unusedHooks |= BitOf(list);
    // ListsOf goes through the game object, so without one only the bit is recorded.
    if (component.m_gameObject) {
        ListsOf(component).Remove(list, component);
    }
}

}  // namespace engine
