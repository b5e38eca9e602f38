#pragma once

#include <memory>
#include <string>

#include "engine/async/CancellationSource.h"
#include "engine/core/Ref.h"

namespace engine {

class Application;
class GameObject;
class Scene;
class Time;
class Transform;

// A piece of a scene object. The hooks follow these rules:
// - Awake: once, when the object is first active in the hierarchy (at once if it already is),
//   whether or not the component is enabled. Within a scene being loaded, after the scene's
//   set-up (its container's injection) has run.
// - OnEnable / OnDisable: each time the component becomes enabled and active in the
//   hierarchy, and each time it stops being so (also just before OnDestroy).
// - Start: once, before the component's first Update, in the first frame in which it is
//   enabled and active.
// - Update, LateUpdate, FixedUpdate: every frame (fixed step) while enabled and active.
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
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Re-evaluates OnEnable/OnDisable after the enabled flag changed.
    void RefreshEnabledState();

private:
    friend class GameObject;
    friend class ComponentLifecycle;

    GameObject* m_gameObject = nullptr;
    // Made on first request; most components never run a coroutine.
    mutable std::unique_ptr<CancellationSource> m_lifetime;
    bool m_awakeCalled = false;
    bool m_started = false;
    bool m_enableCalled = false;
    bool m_destroyRequested = false;
};

// A component with an enabled flag.
class Behaviour : public Component {
public:
    bool IsEnabled() const override { return m_enabled; }
    void SetEnabled(bool enabled);

private:
    bool m_enabled = true;
};

}  // namespace engine
