#include "engine/core/Component.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }
Scene& Component::GetScene() const { return m_gameObject->GetScene(); }
Application& Component::App() const { return m_gameObject->GetScene().App(); }
const Time& Component::GetTime() const { return App().GetTime(); }

CancellationToken Component::GetCancellationToken() const {
    if (!m_lifetime) {
        m_lifetime = std::make_unique<CancellationSource>();
        if (m_destroyRequested) {
            m_lifetime->Cancel();
        }
    }
    return m_lifetime->Token();
}

bool Component::IsActiveAndEnabled() const {
    return m_gameObject && m_gameObject->ActiveInHierarchy() && IsEnabled() && !m_destroyRequested;
}

void Component::RefreshEnabledState() {
    if (!m_gameObject) {
        ComponentLifecycle::Refresh(*this);
        return;
    }
    // Destroys and loads asked for by OnEnable/OnDisable wait until the hook has returned.
    SceneManager::DeferScope defer(GetScene().Manager());
    ComponentLifecycle::Refresh(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    RefreshEnabledState();
}

void ComponentLifecycle::Activate(Component& component) {
    if (component.m_destroyRequested || !component.m_gameObject->ActiveInHierarchy()) {
        return;
    }
    if (!component.m_awakeCalled) {
        component.m_awakeCalled = true;
        component.Awake();
    }
    Refresh(component);
}

void ComponentLifecycle::Deactivate(Component& component) {
    if (component.m_enableCalled) {
        component.m_enableCalled = false;
        component.OnDisable();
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
        component.OnEnable();
    } else if (!shouldBeEnabled && component.m_enableCalled) {
        component.m_enableCalled = false;
        component.OnDisable();
    }
}

void ComponentLifecycle::StartIfDue(Component& component) {
    if (!component.m_started && component.m_awakeCalled && component.IsActiveAndEnabled()) {
        component.m_started = true;
        component.Start();
    }
}

bool ComponentLifecycle::WantsUpdate(const Component& component) {
    return component.m_started && component.IsActiveAndEnabled();
}

void ComponentLifecycle::Pause(Component& component, bool paused) {
    if (component.m_awakeCalled && !component.m_destroyRequested) {
        component.OnApplicationPause(paused);
    }
}

void ComponentLifecycle::Quit(Component& component) {
    if (component.m_awakeCalled && !component.m_destroyRequested) {
        component.OnApplicationQuit();
    }
}

void ComponentLifecycle::Destroy(Component& component) {
    component.m_destroyRequested = true;
    if (component.m_lifetime) {
        component.m_lifetime->Cancel();
    }
    Deactivate(component);
    if (component.m_awakeCalled) {
        component.m_awakeCalled = false;
        component.OnDestroy();
    }
}

}  // namespace engine
