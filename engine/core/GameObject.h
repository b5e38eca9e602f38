#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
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
    void SetLayer(int32_t layer) { m_layer = layer; }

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
        requires std::is_base_of_v<Component, T>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Ref<T> ref(component);
        Attach(component);
        return ref;
    }

    // The first component of type T (including derived types), or an empty handle.
    template <typename T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (auto typed = std::dynamic_pointer_cast<T>(component); typed && !component->IsDestroyed()) {
                return Ref<T>(typed);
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
    friend class Transform;
    friend class Scene;
    friend class SceneManager;

    void Attach(std::shared_ptr<Component> component);
    // Runs the activation hooks of this object and its descendants after a change.
    void RefreshActivation();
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
    // Made on first request; most objects never have a coroutine tied to them.
    mutable std::unique_ptr<CancellationSource> m_lifetime;
};

}  // namespace engine
