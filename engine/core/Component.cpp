/*
 * Gives a component access to its surroundings and to its own lifetime state. Scene, application
 * and time are looked up through the owning object, so those getters need m_gameObject to be set.
 */
#include "engine/core/Component.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

Transform& Component::GetTransform() const {
    return m_gameObject->GetTransform();
}
Scene& Component::GetScene() const {
    return m_gameObject->GetScene();
}
Application& Component::App() const {
    return m_gameObject->GetScene().App();
}
const Time& Component::GetTime() const {
    return App().GetTime();
}

CancellationToken Component::GetCancellationToken() const {
    if (!m_lifetime) {
        m_lifetime = std::make_unique<CancellationSource>();
        // When destruction was requested before the first token, no source existed to cancel then;
        // cancelling here keeps a late coroutine from running on.
        if (m_destroyRequested) {
            m_lifetime->Cancel();
        }
    }
    return m_lifetime->Token();
}

bool Component::IsActiveAndEnabled() const {
    // The null test comes first, so a component without an object counts as inactive.
    return m_gameObject && m_gameObject->ActiveInHierarchy() && IsEnabled() && !m_destroyRequested;
}

void Component::RefreshEnabledState() {
    if (!m_gameObject) {
        // Without an object there is no scene, and so no manager to defer with.
        ComponentLifecycle::Refresh(*this);
        return;
    }
    // Destroys and loads asked for by OnEnable/OnDisable wait until the hook has returned.
    SceneManager::DeferScope defer(GetScene().Manager());
    ComponentLifecycle::Refresh(*this);
}

void Component::Update() {
    ComponentLifecycle::LeaveHook(*this, FrameHookLists::List::Update);
}
void Component::LateUpdate() {
    ComponentLifecycle::LeaveHook(*this, FrameHookLists::List::LateUpdate);
}
void Component::FixedUpdate() {
    ComponentLifecycle::LeaveHook(*this, FrameHookLists::List::FixedUpdate);
}

}  // namespace engine
