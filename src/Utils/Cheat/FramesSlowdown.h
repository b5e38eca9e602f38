#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Application;
}

namespace GRVN::Utils::Cheat {

// An artificial frame load for testers: after all per-frame work (LateUpdate) it burns `frames`
// random draws of the engine's shared generator, so its cost grows linearly with `frames` and it
// advances the shared random sequence by that many draws per frame. Development builds only.
class FramesSlowdown : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "[Debug] Frames Slowdown";

    // The one instance, made on first use on its own object that survives scene changes.
    static engine::Ref<FramesSlowdown> Instance(engine::Application& application);
    // Sets `frames` on the one instance.
    static void SetFrames(engine::Application& application, int32_t frames);

    // The draws per frame; 0 or less draws nothing.
    int32_t frames = 0;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static engine::Ref<FramesSlowdown>& InstanceRef();

    float m_randomStuff = 0.0f;
};

}  // namespace GRVN::Utils::Cheat
