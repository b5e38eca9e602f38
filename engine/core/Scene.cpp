/*
 * Keeps a scene's objects in two lists: m_objects owns them, parents and children alike, while
 * m_roots holds plain pointers to the parentless ones in sibling order. Creation and re-parenting
 * must keep both lists, each object's scene pointer and the transform links in step, since
 * searches and activation start at the roots and walk down the transforms. Objects wake through
 * RefreshActivation, held back while the scene loads and released by FinishLoading. Destroyed
 * objects stay owned until ReleaseDestroyed drops them.
 */
#include "engine/core/Scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// Depth first from `object`, skipping inactive branches; stops when `found` says so.
template <typename Found>
bool VisitActiveWithTag(GameObject& object, const std::string& tag, Found& found) {
    // An object inactive in the hierarchy has no active descendants, so the whole branch can be
    // skipped.
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    if (object.CompareTag(tag) && found(object)) {
        return true;
    }
    for (Transform* child : object.GetTransform().Children()) {
        if (VisitActiveWithTag(child->GetGameObject(), tag, found)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Scene::Scene(SceneManager& manager, std::string name, int32_t buildIndex)
    : m_manager(manager), m_name(std::move(name)), m_buildIndex(buildIndex) {}

Scene::~Scene() {
    // Children point at their parents' transforms: break the links before the objects go.
    for (auto& object : m_objects) {
        object->m_transform.m_children.clear();
        object->m_transform.m_parent = nullptr;
        object->m_transform.MarkWorldChanged();
    }
}

Application& Scene::App() const {
    return m_manager.App();
}

Ref<GameObject> Scene::CreateGameObject(std::string name, Transform* parent) {
    // The object will live in its parent's scene, which may differ from this one, so that is the
    // scene whose unloading matters.
    const Scene& target = parent ? parent->GetGameObject().GetScene() : *this;
    if (target.m_unloading) {
        Log::Error(fmt::format("Object '{}' was not created: scene '{}' is unloading", name, target.m_name));
        return Ref<GameObject>();
    }
    if (parent && m_manager.IsBeingDestroyed(parent->GetGameObject())) {
        Log::Error(fmt::format("Object '{}' was not created: its parent '{}' is being destroyed", name,
                               parent->GetGameObject().Name()));
        return Ref<GameObject>();
    }
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    m_objects.push_back(object);
    if (parent) {
        Scene& parentScene = parent->GetGameObject().GetScene();
        if (&parentScene != this) {
            // Takes back the entry pushed just above, so that only the parent's scene owns the
            // object.
            m_objects.pop_back();
            parentScene.m_objects.push_back(object);
            object->m_scene = &parentScene;
        }
        object->m_transform.m_parent = parent;
        parent->m_children.push_back(&object->m_transform);
    } else {
        m_roots.push_back(object.get());
    }
    // Comes last because it reads the parent link and the scene pointer set above. In a scene
    // still loading the object stays inactive until FinishLoading.
    object->RefreshActivation();
    return object->GetRef();
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> roots;
    roots.reserve(m_roots.size());
    for (GameObject* root : m_roots) {
        roots.push_back(root->GetRef());
    }
    return roots;
}

// The first match in root order, each root's branch searched depth first; an empty handle when no
// active object has the tag.
Ref<GameObject> Scene::FindWithTag(const std::string& tag) const {
    Ref<GameObject> result;
    auto first = [&result](GameObject& object) {
        result = object.GetRef();
        return true;
    };
    for (GameObject* root : m_roots) {
        if (VisitActiveWithTag(*root, tag, first)) {
            break;
        }
    }
    return result;
}

std::vector<Ref<GameObject>> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<Ref<GameObject>> result;
    auto every = [&result](GameObject& object) {
        result.push_back(object.GetRef());
        return false;
    };
    for (GameObject* root : m_roots) {
        VisitActiveWithTag(*root, tag, every);
    }
    return result;
}

void Scene::AddRoot(GameObject& object) {
    if (std::find(m_roots.begin(), m_roots.end(), &object) == m_roots.end()) {
        m_roots.push_back(&object);
    }
}

void Scene::RemoveRoot(GameObject& object) {
    m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), &object), m_roots.end());
}

// An object that is not a root gives the number of roots, one past the last valid index.
std::size_t Scene::RootIndexOf(const GameObject& object) const {
    return static_cast<std::size_t>(std::find(m_roots.begin(), m_roots.end(), &object) - m_roots.begin());
}

// The index counts positions after the object has been taken out: with roots A, B, C, moving A to
// 1 gives B, A, C, and any index of 2 or more puts it last.
void Scene::SetRootIndex(GameObject& object, std::size_t index) {
    RemoveRoot(object);
    m_roots.insert(m_roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_roots.size())), &object);
}

// Hands ownership of the object and its descendants to the target scene. It does not add the
// object to the target's roots: OnParentChanging calls this when the object is about to get a
// parent there. An object this scene does not own is left alone, along with its descendants.
void Scene::MoveHierarchyTo(GameObject& object, Scene& target) {
    auto found =
        std::find_if(m_objects.begin(), m_objects.end(), [&](const auto& held) { return held.get() == &object; });
    if (found == m_objects.end()) {
        return;
    }
    // This copy keeps the object alive between the erase here and the push into the target's list.
    std::shared_ptr<GameObject> held = *found;
    m_objects.erase(found);
    RemoveRoot(object);
    target.m_objects.push_back(std::move(held));
    object.m_scene = &target;
    for (Transform* child : object.m_transform.Children()) {
        MoveHierarchyTo(child->GetGameObject(), target);
    }
}

void Scene::FinishLoading() {
    // Cleared before the walk below, because RefreshActivation keeps objects inactive while
    // activation is deferred.
    m_activationDeferred = false;
    m_loaded = true;
    // A snapshot: a waking hook may re-parent a root (it is then refreshed with its new parent)
    // or make new ones (which wake as they are made).
    const std::vector<GameObject*> roots = m_roots;
    for (GameObject* root : roots) {
        if (&root->GetScene() == this && !root->GetTransform().Parent()) {
            root->RefreshActivation();
        }
    }
}

// Erasing an entry frees the object unless someone else holds a shared_ptr to it. Only m_objects
// is filtered, so a destroyed root must have left m_roots before this runs or its pointer would
// dangle. Surviving objects then drop their own destroyed components.
void Scene::ReleaseDestroyed() {
    std::erase_if(m_objects, [](const auto& object) { return object->IsDestroyed(); });
    for (auto& object : m_objects) {
        object->RemoveDestroyedComponents();
    }
}

}  // namespace engine
