#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

CancellationToken GameObject::GetCancellationToken() const {
    if (!m_lifetime) {
        m_lifetime = std::make_unique<CancellationSource>();
        if (m_destroyRequested) {
            m_lifetime->Cancel();
        }
    }
    return m_lifetime->Token();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    RefreshActivation();
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->m_gameObject = this;
    m_components.push_back(component);
    m_scene->Manager().RegisterComponent(*component);
    if (m_activeInHierarchy) {
        ComponentLifecycle::Activate(*component);
    }
}

void GameObject::RefreshActivation() {
    const Transform* parent = m_transform.Parent();
    const bool parentActive = parent ? parent->GetGameObject().m_activeInHierarchy : true;
    const bool active = m_activeSelf && parentActive && !m_scene->ActivationDeferred() && !m_destroyRequested;
    if (active != m_activeInHierarchy) {
        m_activeInHierarchy = active;
        // Index loops: a hook may add components or children; those added here wake on their own.
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            std::shared_ptr<Component> component = m_components[i];
            if (active) {
                ComponentLifecycle::Activate(*component);
            } else {
                ComponentLifecycle::Deactivate(*component);
            }
        }
    }
    for (std::size_t i = 0; i < m_transform.Children().size(); ++i) {
        m_transform.Children()[i]->GetGameObject().RefreshActivation();
    }
}

void GameObject::OnParentChanging(Transform* newParent) {
    if (!m_transform.Parent()) {
        m_scene->RemoveRoot(*this);
    }
    if (newParent && &newParent->GetGameObject().GetScene() != m_scene) {
        m_scene->MoveHierarchyTo(*this, newParent->GetGameObject().GetScene());
    }
}

void GameObject::OnParentChanged() {
    if (!m_transform.Parent()) {
        m_scene->AddRoot(*this);
    }
    RefreshActivation();
}

std::size_t GameObject::RootIndex() const { return m_scene->RootIndexOf(*this); }

void GameObject::SetRootIndex(std::size_t index) { m_scene->SetRootIndex(*this, index); }

void GameObject::RemoveDestroyedComponents() {
    m_components.erase(std::remove_if(m_components.begin(), m_components.end(),
                                      [](const auto& component) { return component->IsDestroyed(); }),
                       m_components.end());
}

}  // namespace engine
