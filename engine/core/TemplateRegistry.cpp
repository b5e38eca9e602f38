#include "engine/core/TemplateRegistry.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    m_builders[std::move(name)] = std::move(builder);
}

Ref<GameObject> TemplateRegistry::Build(const std::string& name, Scene& scene, Transform* parent,
                                        const std::optional<Pose>& pose) {
    auto found = m_builders.find(name);
    if (found == m_builders.end()) {
        Log::Error(fmt::format("Template '{}' couldn't be instantiated because it is not registered", name));
        return Ref<GameObject>();
    }
    // A copy: the builder may register templates, which can move the stored one.
    const TemplateBuilder builder = found->second;
    Ref<GameObject> root = scene.CreateGameObject(name, parent);
    // Deactivated while it still has no component, so nothing wakes during the build.
    root->SetActive(false);
    builder(*root);
    // Outside a frame the builder may have destroyed the root at once.
    if (GameObject* object = root.Get(); object && pose) {
        object->GetTransform().SetPositionAndRotation(pose->position, pose->rotation);
    }
    return root;
}

Ref<GameObject> TemplateRegistry::Instantiate(const std::string& name, Scene& scene, Transform* parent,
                                              const std::optional<Pose>& pose) {
    Ref<GameObject> root = Build(name, scene, parent, pose);
    if (root) {
        root->SetActive(true);
    }
    return root;
}

}  // namespace engine
