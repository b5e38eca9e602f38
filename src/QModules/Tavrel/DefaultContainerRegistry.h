#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tavrel {

// The debug menu's control templates by name, one per control kind, and how they are
// instantiated. The names default to the templates DefaultDebugMenuTemplates registers. By
// default a template is instantiated through the application's template registry; a game may
// set its own instantiator (to have its container inject the instances, say).
class DefaultContainerRegistry {
public:
    using Instantiator = std::function<engine::Ref<engine::GameObject>(const std::string&, engine::Transform&)>;

    std::string button = "Tavrel/DefaultButton";
    std::string checkBox = "Tavrel/DefaultCheckBox";
    std::string toggleButton = "Tavrel/DefaultToggleButton";
    std::string floatSlider = "Tavrel/DefaultFloatSlider";
    std::string intSlider = "Tavrel/DefaultIntSlider";
    std::string label = "Tavrel/DefaultLabel";
    std::string labelWithValue = "Tavrel/DefaultLabelWithValue";
    std::string dropdown = "Tavrel/DefaultDropdown";
    std::string separator = "Tavrel/Separator";
    std::string emptyContainerIf = "Tavrel/EmptyContainerIf";
    std::string emptyContainerBackground = "Tavrel/EmptyContainerBackground";
    std::string emptyContainerHorizontal = "Tavrel/EmptyContainerHorizontal";
    std::string emptyContainerVertical = "Tavrel/EmptyContainerVertical";
    std::string customCallbacks = "Tavrel/CustomCallbacks";
    std::string debugMenuSection = "Tavrel/MenuSection";

    void SetInstantiator(Instantiator instantiator) { m_instantiator = std::move(instantiator); }
    // The instance under `parent`, active. A template that cannot be instantiated leaves a bare
    // object of that name (logged), so a control still has an object to live on.
    engine::Ref<engine::GameObject> Instantiate(const std::string& templateName, engine::Transform& parent) const;

private:
    Instantiator m_instantiator;
};

}  // namespace Tavrel
