#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenKind.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::tween {

// One slot of the tween storage; the engine's own record, reached through Tween handles.
// Values of every kind are held as vec4: x for Value and Fade (alpha), xyz for positions and
// scales, xyzw for colours.
struct TweenState {
    uint32_t generation = 0;
    bool alive = false;
    bool playing = true;
    bool complete = false;
    bool started = false;
    bool autoKill = true;
    bool unscaledTime = false;
    bool hasFrom = false;
    bool boundToObject = false;
    bool boundToComponent = false;
    // The update pass in which the tween was made; it first advances in the next one.
    uint64_t bornInPass = 0;

    TweenKind kind = TweenKind::Value;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int32_t loops = 1;
    int32_t completedLoops = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float elapsed = 0.0f;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};

    Ref<GameObject> object;
    Ref<Component> component;
    std::function<void(float)> valueSetter;
    std::function<glm::vec4()> colorGetter;
    std::function<void(const glm::vec4&)> colorSetter;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace engine::tween
