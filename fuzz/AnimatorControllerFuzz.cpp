// Any text given as an animator controller is accepted or refused with a message, never a crash;
// what is accepted runs on an animator for a few evaluations with every parameter set from the
// input, and each layer always answers a state of its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"

namespace {

// One application serves all inputs. It is created on the first call and never deleted, so
// whatever an input adds to its scene has to be removed again before the next one. The start and a
// first frame are done here, before ActiveScene is asked for.
engine::Application& FuzzApplication() {
    static engine::Application* application = [] {
        engine::Log::SetConsoleEnabled(false);
        auto* app = new engine::Application(std::make_unique<engine::SimulatedClock>());
        app->Scenes().RegisterScene("Fuzz", [](engine::Scene&) {});
        app->Start();
        app->RunFrame();
        return app;
    }();
    return *application;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string errors;
    const auto controller = engine::animation::AnimatorController::TryParse(text, "Fuzz", &errors);
    if (!controller) {
        // A refusal without a message counts as a failure too.
        if (errors.empty()) {
            std::abort();
        }
        return 0;
    }
    using engine::animation::AnimatorParameterType;
    engine::Application& app = FuzzApplication();
    auto object = app.Scenes().ActiveScene()->CreateGameObject("Fuzzed");
    auto animator = object->AddComponent<engine::animation::Animator>();
    animator->SetController(controller);
    // Each step is driven by one byte, starting over when the input is short: three bytes are used
    // as 0, 1, 2, 0, 1, 2, 0, 1. Empty input uses 0, which also avoids a modulo by zero.
    for (int step = 0; step < 8; ++step) {
        const uint8_t byte = size > 0 ? data[static_cast<size_t>(step) % size] : 0;
        for (const auto& parameter : controller->Parameters()) {
            switch (parameter.type) {
                case AnimatorParameterType::Float:
                    animator->SetFloat(parameter.hash, static_cast<float>(byte) / 16.0f);
                    break;
                case AnimatorParameterType::Int:
                    // Keeps ints within 0 to 3, while the floats above run from 0 to just under
                    // 16.
                    animator->SetInt(parameter.hash, byte % 4);
                    break;
                case AnimatorParameterType::Bool:
                    animator->SetBool(parameter.hash, (byte & 1) != 0);
                    break;
                case AnimatorParameterType::Trigger:
                    // Triggers look at bit 1 and bools at bit 0, so the two vary independently:
                    // byte 2 fires the triggers with the bools false, byte 1 does the reverse.
                    if ((byte & 2) != 0) {
                        animator->SetTrigger(parameter.hash);
                    }
                    break;
            }
        }
        // The speed is 0 to 4 and the time step stays below 4: byte 64 gives speed 4 and a step of
        // 1, byte 65 a step slightly longer at speed 0.
        animator->SetSpeed(static_cast<float>(byte % 5));
        animator->Evaluate(static_cast<float>(byte) / 64.0f);
        for (int32_t layer = 0; layer < controller->LayerCount(); ++layer) {
            const uint32_t state = animator->GetCurrentStateInfo(layer).nameHash;
            // The reported state has to exist in this very layer, and the two ways of asking the
            // animator have to agree on it.
            if (controller->FindState(layer, state) < 0 || !animator->IsInState(layer, state)) {
                std::abort();
            }
        }
    }
    app.Scenes().Destroy(*object);
    // Destroyed objects are released at the end of a frame.
    app.RunFrame();
    return 0;
}
