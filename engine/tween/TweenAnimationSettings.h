#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenKind.h"

namespace engine {
class GameObject;
}

namespace engine::tween {

// What a designer sets on a TweenAnimation when the template is built. Values are vec4 in
// the kind's own shape: x for Value and Fade (alpha), xyz for Move, LocalMove and Scale,
// xyzw for Color.
struct TweenAnimationSettings {
    std::string id;
    TweenKind kind = TweenKind::Move;
    // Move, LocalMove, Scale: the object moved or scaled; empty for the component's own object.
    Ref<GameObject> target;
    // Empty: start from the target's value when the tween starts (a Value tween from 0, a
    // Color tween from its getter when it has one, else from 0).
    std::optional<glm::vec4> from;
    glm::vec4 to{0.0f};
    float duration = 1.0f;
    Ease ease = Ease::OutQuad;
    int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f;
    bool autoPlay = true;
    bool unscaledTime = false;
    // Value: receives the value. Color and Fade write the colour through the setter; Fade reads
    // it through the getter, Color only for its start value.
    std::function<void(float)> valueSetter;
    std::function<glm::vec4()> colorGetter;
    std::function<void(const glm::vec4&)> colorSetter;
};

}  // namespace engine::tween
