/*
 * Wastes time in each frame by drawing random numbers. Instance creates the component on demand
 * and keeps it in the static handle behind InstanceRef; callers set its count, LateUpdate spends
 * it, and OnDestroy clears the handle so that a later call can create a new one.
 */
#include "Utils/Cheat/FramesSlowdown.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace GRVN::Utils::Cheat {

engine::Ref<FramesSlowdown>& FramesSlowdown::InstanceRef() {
    // One per run: the handle reads empty once the instance is gone (application shut-down).
    static engine::Ref<FramesSlowdown> instance;
    return instance;
}

engine::Ref<FramesSlowdown> FramesSlowdown::Instance(engine::Application& application) {
    // Bound by reference so that the assignment below updates the shared handle, not a copy.
    engine::Ref<FramesSlowdown>& instance = InstanceRef();
    if (!instance) {
        engine::SceneManager& scenes = application.Scenes();
        auto object = scenes.PersistentScene().CreateGameObject(OBJECT_NAME);
        instance = object->AddComponent<FramesSlowdown>();
        scenes.DontDestroyOnLoad(*object);
    }
    return instance;
}

void FramesSlowdown::SetFrames(engine::Application& application, int32_t frames) {
    if (auto instance = Instance(application)) {
        instance->frames = frames;
    }
}

void FramesSlowdown::LateUpdate() {
    if (frames <= 0) {
        return;
    }
    engine::Random& random = App().GetRandom();
    for (int32_t i = 0; i < frames; ++i) {
        // Each draw sets the limit of the next, so the draws depend on one another: after 0.25 the
        // next lies between 0 and 0.75. The value stays within 0 to 1, so the upper limit does not
        // turn negative.
        m_randomStuff = random.Range(0.0f, 1.0f - m_randomStuff);
    }
}

void FramesSlowdown::OnDestroy() {
    // Another instance of this component must not clear the handle to the registered one.
    if (InstanceRef().Get() == this) {
        InstanceRef() = {};
    }
}

}  // namespace GRVN::Utils::Cheat
