#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    RefreshActivation();
}

void GameObject::SetLayer(int32_t layer) {
    if (m_layer == layer) {
        return;
    }
    const int32_t previous = m_layer;
    m_layer = layer;
    // The components present at the change hear of it; a hook may add more, which read the
    // new layer when they wake. Held copies: a hook may destroy components.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Component> component = m_components[i];
        ComponentLifecycle::LayerChanged(*component, previous);
    }
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->m_gameObject = this;
    m_components.push_back(component);
    // A cached match stays first; only the types that had none may now have one.
    std::erase_if(m_componentCache, [](const CachedComponent& cached) { return cached.component == nullptr; });
    if (m_activeInHierarchy) {
        ComponentLifecycle::Activate(*component);
    }
}

GameObject* GameObject::ParentObject() const {
    const Transform* parent = m_transform.Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

const GameObject::CachedComponent* GameObject::FindCachedComponent(const std::type_info& type) const {
    const std::type_index key(type);
    for (auto cached = m_componentCache.begin(); cached != m_componentCache.end(); ++cached) {
        if (cached->type == key) {
            if (cached->component && cached->component->IsDestroyed()) {
                // A later component may match now; the caller looks again and caches that.
                m_componentCache.erase(cached);
                return nullptr;
            }
            return &*cached;
        }
    }
    return nullptr;
}

void GameObject::CacheComponent(const std::type_info& type, Component* component, void* typed) const {
    m_componentCache.push_back({std::type_index(type), component, typed});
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
    if (std::erase_if(m_components, [](const auto& component) { return component->IsDestroyed(); }) > 0) {
        // The cache may point at the components that went.
        m_componentCache.clear();
    }
}

}  // namespace engine
