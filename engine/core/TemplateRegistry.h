#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Pose.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Assembles a template's objects under its root and sets the values a designer would set.
using TemplateBuilder = std::function<void(GameObject& root)>;

// Templates (prefabs) by name. A template is a builder function: it receives a fresh root
// object, named after the template, and adds components and children to it.
class TemplateRegistry {
public:
    // A second registration under the same name replaces the first.
    void Register(std::string name, TemplateBuilder builder);
    bool Contains(const std::string& name) const { return m_builders.count(name) != 0; }

    // Builds an instance whose root stays inactive, so none of its components has woken;
    // the caller activates the root when it is ready (the container injects first). A pose
    // is given to the root in world space after the builder ran, so it wins over the
    // builder's own placement of the root and every Awake and OnEnable already sees it.
    // An unknown name logs an error and returns an empty handle.
    Ref<GameObject> Build(const std::string& name, Scene& scene, Transform* parent = nullptr,
                          const std::optional<Pose>& pose = std::nullopt);

    // Builds an instance and activates its root: the instance's components wake after the
    // whole hierarchy has been built. The root of an instance is always active.
    Ref<GameObject> Instantiate(const std::string& name, Scene& scene, Transform* parent = nullptr,
                                const std::optional<Pose>& pose = std::nullopt);

private:
    std::unordered_map<std::string, TemplateBuilder> m_builders;
};

}  // namespace engine
