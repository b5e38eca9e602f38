#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)), m_transform(*this) {}

// A component someone still holds must not reach its freed object.
GameObject::~GameObject() {
    for (const auto& component : m_components) {
        component->m_gameObject = nullptr;
    }
}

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
    // Added to an object already destroyed (from one of its hooks): it never wakes and goes
    // with the object.
    if (m_destroyRequested) {
        ComponentLifecycle::MarkDestroyRequested(*component);
    }
    m_components.push_back(component);
    // A cached match stays first; only the types that had none may now have one.
    std::erase_if(m_componentCache, [](const CachedComponent& cached) { return cached.component == nullptr; });
    // Its hooks' destroys and loads wait until they have returned.
    SceneManager::DeferScope defer(m_scene->Manager());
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
    // Destroys and loads asked for by the hooks below wait until the walk is done: nothing of
    // this hierarchy is freed under it.
    SceneManager::DeferScope defer(m_scene->Manager());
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
    if (m_transform.Children().empty()) {
        return;
    }
    // A snapshot: a hook may move a child away (skipped, its new parent refreshed it) or bring
    // one in (it refreshed itself on arrival).
    const std::vector<Transform*> children = m_transform.Children();
    for (Transform* child : children) {
        if (child->Parent() == &m_transform) {
            child->GetGameObject().RefreshActivation();
        }
    }
}

bool GameObject::RefusesParent(const Transform* newParent) const {
    if (!newParent || !m_scene->Manager().IsBeingDestroyed(newParent->GetGameObject())) {
        return false;
    }
    Log::Error(fmt::format("'{}' was not parented under '{}': it is being destroyed", m_name,
                           newParent->GetGameObject().Name()));
    return true;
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

std::size_t GameObject::RootIndex() const {
    return m_scene->RootIndexOf(*this);
}

void GameObject::SetRootIndex(std::size_t index) {
    m_scene->SetRootIndex(*this, index);
}

void GameObject::RemoveDestroyedComponents() {
    const std::size_t removed = std::erase_if(m_components, [](const auto& component) {
        if (component->IsDestroyed()) {
            // Released: anyone still holding the component finds no object behind it.
            component->m_gameObject = nullptr;
            return true;
        }
        return false;
    });
    if (removed > 0) {
        // The cache may point at the components that went.
        m_componentCache.clear();
    }
}

}  // namespace engine
