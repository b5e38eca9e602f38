#pragma once

#include <string>

namespace engine::assets {

// The asset of an object template (prefab): the name of its builder in the TemplateRegistry.
// A catalog entry of this type is how a template is loaded by asset reference; the loader
// then builds it with Container::InstantiateTemplate (injected) or TemplateRegistry::Instantiate.
struct ObjectTemplate {
    std::string templateName;

    bool operator==(const ObjectTemplate&) const = default;
};

}  // namespace engine::assets
