#include "engine/core/TemplateRegistry.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    m_builders[std::move(name)] = std::move(builder);
}

Ref<GameObject> TemplateRegistry::Build(const std::string& name, Scene& scene, Transform* parent) {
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
    return root;
}

Ref<GameObject> TemplateRegistry::Instantiate(const std::string& name, Scene& scene, Transform* parent) {
    Ref<GameObject> root = Build(name, scene, parent);
    if (root) {
        root->SetActive(true);
    }
    return root;
}

}  // namespace engine
