#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorConditionMode.h"
#include "engine/animation/AnimatorParameterType.h"

namespace engine::assets {
class Resources;
}

namespace engine::animation {

// The state machine an Animator runs, shared by every animator that uses it and never changed
// once read. Built only from content text (Parse, Load), which is checked whole: any bad value
// refuses the asset, with each problem logged as "<source>: <place>: <what>", e.g.
// "Animators/Character: layers[2].transitions[0].to: no state 'Dodgee' in layer 'Dodge'".
//
// The text is one object:
//   "parameters": [{"name", "type": Float|Int|Bool|Trigger, "default"}]   (default: 0 / false)
//   "layers": [{"name", "weight" (0..1, default 1), "defaultState" (default: the first state),
//               "states": [{"name", "length" (seconds, >= 0) or "frames" with "frameRate" (per
//                           second), "speed" (>= 0, default 1),
//                           "loop" (default false), "events": [{"time" (0..1), "function"}]}],
//               "transitions": [{"from" (a state or "AnyState"), "to",
//                                "conditions": [{"parameter", "mode", "threshold"}],
//                                "exitTime" (normalised, optional), "duration" (seconds)}]}]
// Names are unique within their table (parameters; layers; a layer's states) and so are their
// ids (AnimatorHash); "AnyState" names no state. A condition's mode must suit its parameter's
// type (AnimatorConditionMode); a transition needs a condition or an exit time, and an
// any-state transition needs a condition.
class AnimatorController {
public:
    static constexpr std::string_view ANY_STATE = "AnyState";

    union Value {
        float floatValue;
        int32_t intValue;
        bool boolValue;
    };

    struct Parameter {
        std::string name;
        uint32_t hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        Value defaultValue{};
    };

    struct Condition {
        int32_t parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };

    struct Transition {
        int32_t to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0.0f;
        float duration = 0.0f;
    };

    // A clip event: `function` is called on the animator's listeners when playback of the state
    // reaches `time`, a fraction of the clip.
    struct ClipEvent {
        float time = 0.0f;
        std::string function;
        uint32_t functionHash = 0;
    };

    struct State {
        std::string name;
        uint32_t hash = 0;
        float length = 0.0f;
        float speed = 1.0f;
        bool loop = false;
        // In time order; equal times keep the order of the text.
        std::vector<ClipEvent> events;
        // Out of this state, in the order they are tested.
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::string name;
        float weight = 1.0f;
        int32_t defaultState = 0;
        std::vector<State> states;
        // Tested before the current state's own.
        std::vector<Transition> anyStateTransitions;
    };

    // Null when the text is not a valid controller; every problem is logged, naming `source`.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string_view source);
    // The resource at `path` (see Resources), or null: a missing file is logged as an error too.
    static std::shared_ptr<const AnimatorController> Load(const assets::Resources& resources, std::string_view path);
    // As Parse, without logging: the problems joined by "; " go to `errors`.
    static std::shared_ptr<const AnimatorController> TryParse(std::string_view text, std::string_view source,
                                                              std::string* errors);

    const std::string& Source() const { return m_source; }
    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    const std::vector<Layer>& Layers() const { return m_layers; }
    int32_t LayerCount() const { return static_cast<int32_t>(m_layers.size()); }

    // Index of the parameter with this id, or -1.
    int32_t FindParameter(uint32_t hash) const;
    // Index of the layer of this name, or -1.
    int32_t FindLayer(std::string_view name) const;
    // Index of the state with this id in the layer, or -1 (also for a layer out of range).
    int32_t FindState(int32_t layer, uint32_t hash) const;

private:
    class Builder;

    AnimatorController() = default;

    std::string m_source;
    std::vector<Parameter> m_parameters;
    // (id, index) sorted by id, for FindParameter.
    std::vector<std::pair<uint32_t, int32_t>> m_parameterIndex;
    std::vector<Layer> m_layers;
};

}  // namespace engine::animation
