#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/CancellationSource.h"
#include "engine/core/FrameHookLists.h"
#include "engine/core/Ref.h"

namespace engine {

class Application;
class GameObject;
class Scene;
class Time;
class Transform;
namespace physics {
class Collider;
struct Collision;
}  // namespace physics

// A piece of a scene object. The hooks follow these rules:
// - Awake: once, when the object is first active in the hierarchy (at once if it already is),
//   whether or not the component is enabled. Within a scene being loaded, after the scene's
//   set-up (its container's injection) has run.
// - OnEnable / OnDisable: each time the component becomes enabled and active in the
//   hierarchy, and each time it stops being so (also just before OnDestroy).
// - Start: once, before the component's first FixedUpdate and Update: at the start of the
//   first frame after it became enabled and active (before that frame's fixed steps), or
//   before Update when it became so during that frame's fixed steps or navigation.
// - Update, LateUpdate, FixedUpdate: every frame (fixed step) while enabled and active. These
//   are opt-in: the frame visits only the components that use them. The base class's versions
//   take the component out of that hook's list for good when they run, so a component that
//   does not override a hook costs one call of it, once; an override must therefore never
//   call the base version (which does nothing else).
// - OnLayerChanged: when the object's layer changes to another value, with the one before,
//   on awake components; nothing runs for objects whose layer never changes.
// - OnCollisionEnter / Stay / Exit and OnTriggerEnter / Stay / Exit: after a physics step, on
//   the enabled components of an active object whose collider (or a collider of its
//   rigid body) began, kept or ended touching another one: Enter on the first step of a
//   contact, Stay on each later step, Exit on the first step without it. A pair with a
//   trigger on either side gets the trigger hooks, with the other collider. The step's
//   events are collected before any runs, in an order that repeats from run to run; an event
//   whose collider a hook before it disabled or destroyed is skipped, and a collider leaving
//   the world ends its contacts without Exit. They are not opt-in: the physics world calls
//   them on the components of the objects involved, so the empty base versions cost one call
//   there and nothing elsewhere.
// - OnDestroy: when the component or its object is destroyed (end of frame), only if Awake ran.
// - OnApplicationPause, OnApplicationQuit: on every awake component.
// All hooks run on the main thread.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Application& App() const;
    const Time& GetTime() const;

    // Components without an enabled flag count as always enabled.
    virtual bool IsEnabled() const { return true; }
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_destroyRequested; }

    // Cancelled when the component or its object is destroyed: a member coroutine of a
    // component picks it up and never resumes once the component is gone.
    CancellationToken GetCancellationToken() const;

    Ref<Component> GetRef() { return Ref<Component>(weak_from_this()); }
    template <typename T>
    Ref<T> GetRefAs() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnLayerChanged(int32_t /*previousLayer*/) {}
    virtual void OnDisable() {}
    virtual void OnCollisionEnter(const physics::Collision& /*collision*/) {}
    virtual void OnCollisionStay(const physics::Collision& /*collision*/) {}
    virtual void OnCollisionExit(const physics::Collision& /*collision*/) {}
    virtual void OnTriggerEnter(physics::Collider& /*other*/) {}
    virtual void OnTriggerStay(physics::Collider& /*other*/) {}
    virtual void OnTriggerExit(physics::Collider& /*other*/) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Re-evaluates OnEnable/OnDisable after the enabled flag changed.
    void RefreshEnabledState();

private:
    friend class GameObject;
    friend class ComponentLifecycle;
    friend class FrameHookLists;

    GameObject* m_gameObject = nullptr;
    // Made on first request; most components never run a coroutine.
    mutable std::unique_ptr<CancellationSource> m_lifetime;
    bool m_awakeCalled = false;
    bool m_started = false;
    bool m_enableCalled = false;
    bool m_destroyRequested = false;
    // Hook lists the component left for good because the base version of the hook ran,
    // one bit per FrameHookLists::List.
    uint8_t m_unusedHooks = 0;
    // The component's index in each of the frame's hook lists, -1 when not in it.
    std::array<int32_t, FrameHookLists::LIST_COUNT> m_hookSlots{-1, -1, -1, -1, -1};
};

}  // namespace engine
