#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Application;
class SceneManager;

// A loaded scene: it owns its objects. The scene manager makes and unloads scenes.
class Scene {
public:
    Scene(SceneManager& manager, std::string name, int32_t buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    // The scene's place in the build list; -1 for the persistent scene.
    int32_t BuildIndex() const { return m_buildIndex; }
    bool IsLoaded() const { return m_loaded; }
    // From the start of its unload: its objects are being destroyed and it takes no new ones.
    bool IsUnloading() const { return m_unloading; }
    SceneManager& Manager() const { return m_manager; }
    Application& App() const;

    // A new object at the scene's roots, or under `parent` (then in the parent's scene). Refused,
    // with a logged error and an empty handle, in a scene that is unloading or under a parent
    // that is being destroyed.
    Ref<GameObject> CreateGameObject(std::string name, Transform* parent = nullptr);
    std::vector<Ref<GameObject>> GetRootGameObjects() const;
    std::size_t RootCount() const { return m_roots.size(); }

    // The first component of type T in the hierarchy, depth first in root order.
    template <typename T>
    Ref<T> FindComponent(bool includeInactive = false) const {
        for (GameObject* root : m_roots) {
            if (auto found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return Ref<T>();
    }

    template <typename T>
    std::vector<Ref<T>> FindComponents(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (GameObject* root : m_roots) {
            root->GetComponentsInChildren<T>(found, includeInactive);
        }
        return found;
    }

    // The first active object with this tag, roots in order and depth first, or an empty handle.
    Ref<GameObject> FindWithTag(const std::string& tag) const;
    // Every active object with this tag, in the same order.
    std::vector<Ref<GameObject>> FindGameObjectsWithTag(const std::string& tag) const;

    // Cancelled when the scene starts unloading.
    CancellationToken GetCancellationToken() const { return m_lifetime.Token(); }

    // While a scene is being built and set up, its objects do not wake.
    bool ActivationDeferred() const { return m_activationDeferred; }

private:
    friend class GameObject;
    friend class SceneManager;

    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    std::size_t RootIndexOf(const GameObject& object) const;
    void SetRootIndex(GameObject& object, std::size_t index);
    // Hands the object and its descendants to another scene.
    void MoveHierarchyTo(GameObject& object, Scene& target);
    void FinishLoading();
    // Drops the objects marked destroyed; their hooks have already run.
    void ReleaseDestroyed();

    SceneManager& m_manager;
    std::string m_name;
    int32_t m_buildIndex;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_activationDeferred = true;
    CancellationSource m_lifetime;
    std::vector<std::shared_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
};

}  // namespace engine
