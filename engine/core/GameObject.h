#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: name, tag, layer, active flag, a transform and its components.
// Scenes own their objects and objects own their components; create objects through
// Scene::CreateGameObject and hold them as Ref<GameObject>.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int32_t Layer() const { return m_layer; }
    // A change to another value calls OnLayerChanged on the object's awake components.
    void SetLayer(int32_t layer);

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene& GetScene() const { return *m_scene; }
    bool IsDestroyed() const { return m_destroyRequested; }
    Ref<GameObject> GetRef() { return Ref<GameObject>(weak_from_this()); }
    // Cancelled when the object is destroyed (before its components' OnDestroy): a coroutine
    // taking a Ref<GameObject> to it ends there and never resumes once it is gone.
    CancellationToken GetCancellationToken() const;

    // Adds a component; its Awake and OnEnable run at once when the object is active.
    template <typename T, typename... Args>
    requires std::is_base_of_v<Component, T> Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Ref<T> ref(component);
        Attach(component);
        return ref;
    }

    // The first component of type T (including derived types and interfaces) in the order
    // they were added, skipping destroyed ones, or an empty handle. The answer per type is
    // cached on the object until a component is added or released, so asking again (say
    // after every ray hit) costs a lookup in a short list, not a cast per component.
    template <typename T>
    Ref<T> GetComponent() const {
        if (const CachedComponent* cached = FindCachedComponent(typeid(T))) {
            if (!cached->component) {
                return Ref<T>();
            }
            return Ref<T>(std::shared_ptr<T>(cached->component->shared_from_this(), static_cast<T*>(cached->typed)));
        }
        for (const auto& component : m_components) {
            if (auto typed = std::dynamic_pointer_cast<T>(component); typed && !component->IsDestroyed()) {
                CacheComponent(typeid(T), component.get(), typed.get());
                return Ref<T>(typed);
            }
        }
        CacheComponent(typeid(T), nullptr, nullptr);
        return Ref<T>();
    }

    // This object, then its ancestors up to the root; inactive objects are skipped unless asked.
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) {
        for (GameObject* object = this; object; object = object->ParentObject()) {
            if (includeInactive || object->m_activeInHierarchy) {
                if (auto found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return Ref<T>();
    }

    template <typename T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        for (const auto& component : m_components) {
            if (auto typed = std::dynamic_pointer_cast<T>(component); typed && !component->IsDestroyed()) {
                found.emplace_back(typed);
            }
        }
        return found;
    }

    // Depth first over this object and its descendants.
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !m_activeInHierarchy) {
            return Ref<T>();
        }
        if (auto found = GetComponent<T>()) {
            return found;
        }
        for (Transform* child : m_transform.Children()) {
            if (auto found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return Ref<T>();
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive = false) {
        if (!includeInactive && !m_activeInHierarchy) {
            return;
        }
        for (auto& found : GetComponents<T>()) {
            out.push_back(std::move(found));
        }
        for (Transform* child : m_transform.Children()) {
            child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
        }
    }

    // Every component, in the order they were added; for the engine's own loops.
    const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }

private:
    // One type's answer to GetComponent: the component and its address as that type, or
    // null for "none".
    struct CachedComponent {
        std::type_index type;
        Component* component;
        void* typed;
    };

    friend class Transform;
    friend class Scene;
    friend class SceneManager;

    void Attach(std::shared_ptr<Component> component);
    GameObject* ParentObject() const;
    // Null when the type has no answer cached or its cached component has been destroyed since.
    const CachedComponent* FindCachedComponent(const std::type_info& type) const;
    void CacheComponent(const std::type_info& type, Component* component, void* typed) const;
    // Runs the activation hooks of this object and its descendants after a change.
    void RefreshActivation();
    // True, with a logged error, when `newParent` is being destroyed: the object would be freed
    // with it, or left under a freed parent.
    bool RefusesParent(const Transform* newParent) const;
    void OnParentChanging(Transform* newParent);
    void OnParentChanged();
    std::size_t RootIndex() const;
    void SetRootIndex(std::size_t index);
    // Removes destroyed components; called at the end of the frame.
    void RemoveDestroyedComponents();

    Scene* m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    int32_t m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyRequested = false;
    Transform m_transform;
    std::vector<std::shared_ptr<Component>> m_components;
    mutable std::vector<CachedComponent> m_componentCache;
    // Made on first request; most objects never have a coroutine tied to them.
    mutable std::unique_ptr<CancellationSource> m_lifetime;
};

}  // namespace engine
