/*
 * Turns a template name into a live object under a parent, through the custom instantiator when
 * one is set and otherwise through the application's template registry.
 */
#include "QModules/Tavrel/DefaultContainerRegistry.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Tavrel {

engine::Ref<engine::GameObject> DefaultContainerRegistry::Instantiate(const std::string& templateName,
                                                                      engine::Transform& parent) const {
    engine::Scene& scene = parent.GetGameObject().GetScene();
    engine::Ref<engine::GameObject> instance = m_instantiator
                                                   ? m_instantiator(templateName, parent)
                                                   : scene.App().Templates().Instantiate(templateName, scene, &parent);
    if (!instance) {
        engine::Log::Error("[Tavrel] Template " + templateName + " could not be instantiated");
        // The fallback has a RectTransform so it can take part in the UI layout, but no control
        // component. If this creation fails as well, the caller receives a null reference.
        instance = scene.CreateGameObject(templateName, &parent);
        if (instance) {
            instance->AddComponent<engine::ui::RectTransform>();
        }
    }
    return instance;
}

}  // namespace Tavrel
