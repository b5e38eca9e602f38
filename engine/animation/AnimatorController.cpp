/*
 * Turns JSON text into an immutable animator controller and answers lookups on the result. Load
 * fetches the text and hands it to Parse, which logs what TryParse reports. TryParse reads the
 * JSON into plain record structs, then a Builder checks names, ranges and references and fills the
 * controller, replacing names by indices and hashes. The order matters: parameters are added and
 * their index sorted before the layers, and a layer's states before its transitions, because the
 * later parts look up the earlier ones. One recorded problem is enough for the whole controller to
 * be dropped, so callers get a complete controller or null.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"

namespace engine::animation {
namespace {

using engine::json::Field;

// The text's shape, read by engine/json; names and ranges are checked by the builder after.
struct ParameterRecord {
    std::optional<std::string> name;
    std::optional<AnimatorParameterType> type;
    // Kept as raw JSON because the kind of value expected depends on `type`, which AddParameter
    // looks at first. A null here leaves the parameter at 0 or false.
    engine::json::Value defaultValue;
    // Pairs each JSON key with the member it fills. The strings are the file format, so changing
    // one changes which files can be read, while a member can be renamed freely.
    static constexpr auto Fields() {
        return std::tuple{Field{"name", &ParameterRecord::name}, Field{"type", &ParameterRecord::type},
                          Field{"default", &ParameterRecord::defaultValue}};
    }
};

// `time` is a fraction of the clip, not seconds: 0.5 in a clip of 2 seconds lies at 1 second. Both
// members are optional so that the builder can report a missing one by its place.
struct EventRecord {
    std::optional<float> time;
    std::optional<std::string> function;
    static constexpr auto Fields() {
        return std::tuple{Field{"time", &EventRecord::time}, Field{"function", &EventRecord::function}};
    }
};

// The clip length comes either from `length` in seconds or from `frames` and `frameRate` together.
// They are optional so that AddState can tell which form was used and refuse a mixture.
struct StateRecord {
    std::optional<std::string> name;
    std::optional<float> length;
    std::optional<int32_t> frames;
    std::optional<float> frameRate;
    float speed = 1.0f;
    bool loop = false;
    std::vector<EventRecord> events;
    static constexpr auto Fields() {
        return std::tuple{Field{"name", &StateRecord::name},     Field{"length", &StateRecord::length},
                          Field{"frames", &StateRecord::frames}, Field{"frameRate", &StateRecord::frameRate},
                          Field{"speed", &StateRecord::speed},   Field{"loop", &StateRecord::loop},
                          Field{"events", &StateRecord::events}};
    }
};

// `threshold` may be left out and is then 0, which suits If and IfNot, as they test a flag and not
// a number.
struct ConditionRecord {
    std::optional<std::string> parameter;
    std::optional<AnimatorConditionMode> mode;
    float threshold = 0.0f;
    static constexpr auto Fields() {
        return std::tuple{Field{"parameter", &ConditionRecord::parameter}, Field{"mode", &ConditionRecord::mode},
                          Field{"threshold", &ConditionRecord::threshold}};
    }
};

// `from` and `to` are state names, resolved to indices by AddTransition. `exitTime` is optional
// and has no default number, because 0 is itself a valid exit time and differs from having none.
struct TransitionRecord {
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::vector<ConditionRecord> conditions;
    std::optional<float> exitTime;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::tuple{Field{"from", &TransitionRecord::from}, Field{"to", &TransitionRecord::to},
                          Field{"conditions", &TransitionRecord::conditions},
                          Field{"exitTime", &TransitionRecord::exitTime},
                          Field{"duration", &TransitionRecord::duration}};
    }
};

struct LayerRecord {
    std::optional<std::string> name;
    float weight = 1.0f;
    std::optional<std::string> defaultState;
    std::vector<StateRecord> states;
    std::vector<TransitionRecord> transitions;
    static constexpr auto Fields() {
        return std::tuple{Field{"name", &LayerRecord::name}, Field{"weight", &LayerRecord::weight},
                          Field{"defaultState", &LayerRecord::defaultState}, Field{"states", &LayerRecord::states},
                          Field{"transitions", &LayerRecord::transitions}};
    }
};

struct ControllerRecord {
    std::vector<ParameterRecord> parameters;
    // Optional, yet Build treats a missing list and an empty one alike and reports both under
    // "layers".
    std::optional<std::vector<LayerRecord>> layers;
    static constexpr auto Fields() {
        return std::tuple{Field{"parameters", &ControllerRecord::parameters},
                          Field{"layers", &ControllerRecord::layers}};
    }
};

// Both ends pass; NaN and the infinities fail.
bool IsFraction(float value) {
    return std::isfinite(value) && value >= 0.0f && value <= 1.0f;
}
bool IsNonNegative(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

// Decides whether a condition's mode can test a parameter of this type. A float parameter
// therefore takes Greater and Less but not Equals, and a trigger is tested like a bool.
bool ModeSuits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEquals:
            return type == AnimatorParameterType::Int;
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    }
    // Reached only by a value outside the enumerators. With no default case in the switch, a
    // compiler can warn when a new mode is not handled above.
    return false;
}

}  // namespace

// Turns the read records into a controller, collecting every problem with its place.
class AnimatorController::Builder {
public:
    explicit Builder(AnimatorController& controller) : m_controller(controller) {}

    // Goes on after a problem so that one run reports as many as it can. What it leaves in the
    // controller is fit for use only if Errors() is empty afterwards.
    void Build(const ControllerRecord& record) {
        for (size_t i = 0; i < record.parameters.size(); ++i) {
            AddParameter(record.parameters[i], fmt::format("parameters[{}]", i));
        }
        // FindParameter does a binary search, and AddTransition calls it while the layers are
        // being added, so the sort has to come before them. Adding a parameter after this point
        // would break the lookup.
        std::sort(m_controller.m_parameterIndex.begin(), m_controller.m_parameterIndex.end());
        if (!record.layers || record.layers->empty()) {
            Fail("layers", "a controller needs at least one layer");
            return;
        }
        for (size_t i = 0; i < record.layers->size(); ++i) {
            AddLayer((*record.layers)[i], fmt::format("layers[{}]", i));
        }
    }

    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    // `place` is a path into the JSON, such as "layers[0].states[2].events[1].time", so the
    // message leads straight to the entry.
    void Fail(const std::string& place, std::string_view what) {
        m_errors.push_back(fmt::format("{}: {}", place, what));
    }

    // True when `name` is present and not empty; otherwise records why.
    bool CheckName(const std::optional<std::string>& name, const std::string& place) {
        if (!name) {
            Fail(place, "missing");
            return false;
        }
        if (name->empty()) {
            Fail(place, "empty");
            return false;
        }
        return true;
    }

    // A parameter without a name or type, or one that clashes with an earlier one, is not added.
    // One with a bad default still is, so the conditions that name it do not fail as well.
    void AddParameter(const ParameterRecord& record, const std::string& place) {
        Parameter parameter;
        if (!CheckName(record.name, place + ".name")) {
            return;
        }
        if (!record.type) {
            Fail(place + ".type", "missing");
            return;
        }
        parameter.name = *record.name;
        parameter.hash = AnimatorHash(parameter.name);
        parameter.type = *record.type;
        const engine::json::Value& value = record.defaultValue;
        const std::string valuePlace = place + ".default";
        switch (parameter.type) {
            case AnimatorParameterType::Float:
                parameter.defaultValue.floatValue = 0.0f;
                if (!value.IsNull()) {
                    const std::optional<double> number = value.AsDouble();
                    // The test is made on the narrowed value: 1e39 is a finite double but lies
                    // beyond the range of float, and is refused here.
                    if (!number || !std::isfinite(static_cast<float>(*number))) {
                        Fail(valuePlace, "expected a finite number");
                    } else {
                        parameter.defaultValue.floatValue = static_cast<float>(*number);
                    }
                }
                break;
            case AnimatorParameterType::Int:
                parameter.defaultValue.intValue = 0;
                if (!value.IsNull()) {
                    const std::optional<int64_t> number = value.AsInt64();
                    // The 64-bit value is compared before the cast, so 2147483648 is reported
                    // instead of being squeezed into 32 bits.
                    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
                        Fail(valuePlace, "expected a 32-bit integer");
                    } else {
                        parameter.defaultValue.intValue = static_cast<int32_t>(*number);
                    }
                }
                break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger:
                parameter.defaultValue.boolValue = false;
                if (!value.IsNull()) {
                    if (const std::optional<bool> flag = value.AsBool()) {
                        parameter.defaultValue.boolValue = *flag;
                    } else {
                        Fail(valuePlace, "expected true or false");
                    }
                }
                break;
        }
        // Parameters are addressed by hash at run time, so two different names with the same hash
        // could not be told apart and are refused just as a repeated name is. This also keeps each
        // hash unique in m_parameterIndex.
        for (const Parameter& other : m_controller.m_parameters) {
            if (other.name == parameter.name) {
                Fail(place + ".name", fmt::format("a second parameter '{}'", parameter.name));
                return;
            }
            if (other.hash == parameter.hash) {
                Fail(place + ".name", fmt::format("'{}' has the same id as '{}'", parameter.name, other.name));
                return;
            }
        }
        // The size before the push_back is the index the new parameter is about to get, so these
        // two statements must stay in this order.
        m_controller.m_parameterIndex.emplace_back(parameter.hash,
                                                   static_cast<int32_t>(m_controller.m_parameters.size()));
        m_controller.m_parameters.push_back(std::move(parameter));
    }

    // Adds the layer even when parts of it are wrong, so that the problems of its states and
    // transitions are reported in the same run.
    void AddLayer(const LayerRecord& record, const std::string& place) {
        Layer layer;
        const bool named = CheckName(record.name, place + ".name");
        if (named) {
            layer.name = *record.name;
            for (const Layer& other : m_controller.m_layers) {
                if (other.name == layer.name) {
                    Fail(place + ".name", fmt::format("a second layer '{}'", layer.name));
                }
            }
        }
        if (!IsFraction(record.weight)) {
            Fail(place + ".weight", "expected a number from 0 to 1");
        }
        layer.weight = record.weight;
        if (record.states.empty()) {
            Fail(place + ".states", "a layer needs at least one state");
        }
        // All the states come first, since the default state and the transitions refer to them by
        // name. A transition can thus lead to a state listed later in the file.
        for (size_t i = 0; i < record.states.size(); ++i) {
            AddState(layer, record.states[i], fmt::format("{}.states[{}]", place, i));
        }
        if (record.defaultState) {
            layer.defaultState = FindStateByName(layer, *record.defaultState);
            if (layer.defaultState < 0) {
                Fail(place + ".defaultState",
                     fmt::format("no state '{}' in layer '{}'", *record.defaultState, layer.name));
                // Replaces the -1 of the failed search by an index. The error recorded above
                // already keeps this controller from being returned.
                layer.defaultState = 0;
            }
        }
        for (size_t i = 0; i < record.transitions.size(); ++i) {
            AddTransition(layer, record.transitions[i], fmt::format("{}.transitions[{}]", place, i));
        }
        m_controller.m_layers.push_back(std::move(layer));
    }

    // Compares exact names and answers the index in layer.states, or -1. The index stays valid
    // because states are appended and never reordered or removed.
    static int32_t FindStateByName(const Layer& layer, std::string_view name) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }

    void AddState(Layer& layer, const StateRecord& record, const std::string& place) {
        State state;
        if (!CheckName(record.name, place + ".name")) {
            // Kept under an empty name so later states keep their indices in messages.
            layer.states.push_back(std::move(state));
            return;
        }
        state.name = *record.name;
        state.hash = AnimatorHash(state.name);
        // AddTransition reads this name in `from` as "any state", so a real state called that
        // could never be the source of its own transitions.
        if (state.name == ANY_STATE) {
            Fail(place + ".name", fmt::format("'{}' is reserved for any-state transitions", ANY_STATE));
        }
        // The name is compared first, because equal names also have equal hashes and would
        // otherwise be reported as a clash of ids. Unnamed states are skipped in the hash test:
        // their hash was never computed from a name.
        for (const State& other : layer.states) {
            if (other.name == state.name) {
                Fail(place + ".name", fmt::format("a second state '{}' in layer '{}'", state.name, layer.name));
            } else if (!other.name.empty() && other.hash == state.hash) {
                Fail(place + ".name", fmt::format("'{}' has the same id as '{}'", state.name, other.name));
            }
        }
        // One of the two is enough to enter this branch, so that the missing partner is reported.
        // A frame rate alone gives an error at ".frames" and not a missing length.
        if (record.frames || record.frameRate) {
            if (record.length) {
                Fail(place + ".length", "give either a length or frames and a frame rate");
            } else if (!record.frames || *record.frames < 0) {
                Fail(place + ".frames", "expected a number of frames, 0 or more");
            } else if (!record.frameRate || !std::isfinite(*record.frameRate) || *record.frameRate <= 0.0f) {
                Fail(place + ".frameRate", "expected frames per second, more than 0");
            } else {
                // 30 frames at 24 frames per second give 1.25 seconds. 0 frames are allowed and
                // give a state of length 0.
                state.length = static_cast<float>(*record.frames) / *record.frameRate;
            }
        } else if (!record.length) {
            Fail(place + ".length", "missing");
        } else if (!IsNonNegative(*record.length)) {
            Fail(place + ".length", "expected a number of seconds, 0 or more");
        } else {
            state.length = *record.length;
        }
        // 0 is allowed and holds the state at its current time, as playback advances by a multiple
        // of the speed. Playing backwards is not supported, so negative speeds are refused.
        if (!IsNonNegative(record.speed)) {
            Fail(place + ".speed", "expected a number, 0 or more");
        }
        state.speed = record.speed;
        state.loop = record.loop;
        for (size_t i = 0; i < record.events.size(); ++i) {
            const EventRecord& eventRecord = record.events[i];
            const std::string eventPlace = fmt::format("{}.events[{}]", place, i);
            ClipEvent event;
            if (!eventRecord.time) {
                Fail(eventPlace + ".time", "missing");
            } else if (!IsFraction(*eventRecord.time)) {
                Fail(eventPlace + ".time", "expected a fraction of the clip from 0 to 1");
            } else {
                event.time = *eventRecord.time;
            }
            if (CheckName(eventRecord.function, eventPlace + ".function")) {
                event.function = *eventRecord.function;
                event.functionHash = AnimatorHash(event.function);
            }
            state.events.push_back(std::move(event));
        }
        // Puts the events in time order whatever their order in the file, and being stable keeps
        // the file's order for equal times: a at 0.5, b at 0.2, c at 0.5 become b, a, c. A time is
        // stored above only after IsFraction accepts it, so no NaN from the file can upset the
        // comparison.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        layer.states.push_back(std::move(state));
    }

    // Needs the layer's states and the sorted parameter index to be complete. Names become indices
    // here, so evaluation does not have to search for them.
    void AddTransition(Layer& layer, const TransitionRecord& record, const std::string& place) {
        Transition transition;
        bool fromAny = false;
        int32_t from = -1;
        if (CheckName(record.from, place + ".from")) {
            fromAny = *record.from == ANY_STATE;
            if (!fromAny) {
                from = FindStateByName(layer, *record.from);
                if (from < 0) {
                    Fail(place + ".from", fmt::format("no state '{}' in layer '{}'", *record.from, layer.name));
                }
            }
        }
        if (CheckName(record.to, place + ".to")) {
            transition.to = FindStateByName(layer, *record.to);
            if (transition.to < 0) {
                Fail(place + ".to", fmt::format("no state '{}' in layer '{}'", *record.to, layer.name));
            }
        }
        for (size_t i = 0; i < record.conditions.size(); ++i) {
            const ConditionRecord& conditionRecord = record.conditions[i];
            const std::string conditionPlace = fmt::format("{}.conditions[{}]", place, i);
            Condition condition;
            if (!conditionRecord.mode) {
                Fail(conditionPlace + ".mode", "missing");
                // Skips the rest of this condition, so an entry without a mode gives one message
                // even if its parameter is wrong too.
                continue;
            }
            condition.mode = *conditionRecord.mode;
            condition.threshold = conditionRecord.threshold;
            if (!std::isfinite(condition.threshold)) {
                Fail(conditionPlace + ".threshold", "expected a finite number");
            }
            if (!CheckName(conditionRecord.parameter, conditionPlace + ".parameter")) {
                continue;
            }
            condition.parameter = m_controller.FindParameter(AnimatorHash(*conditionRecord.parameter));
            // The lookup goes by hash, so a misspelt name could by chance hit another parameter.
            // Comparing the names rules that out, and testing for -1 first keeps the index in
            // range.
            if (condition.parameter < 0 ||
                m_controller.m_parameters[condition.parameter].name != *conditionRecord.parameter) {
                Fail(conditionPlace + ".parameter", fmt::format("no parameter '{}'", *conditionRecord.parameter));
                continue;
            }
            const Parameter& parameter = m_controller.m_parameters[condition.parameter];
            if (!ModeSuits(condition.mode, parameter.type)) {
                Fail(conditionPlace + ".mode",
                     fmt::format("{} does not apply to the {} parameter '{}'", EnumToString(condition.mode),
                                 EnumToString(parameter.type), parameter.name));
            }
            transition.conditions.push_back(condition);
        }
        if (record.exitTime) {
            if (fromAny) {
                // Any-state transitions have no single source state whose time could be measured
                // against an exit time.
                Fail(place + ".exitTime", "an any-state transition has no exit time");
            } else if (!IsNonNegative(*record.exitTime)) {
                Fail(place + ".exitTime", "expected a normalised time, 0 or more");
            }
            // Set even when the exit time was refused, so that the check for a missing condition
            // below does not add a second message for the same mistake.
            transition.hasExitTime = true;
            transition.exitTime = *record.exitTime;
        }
        if (!IsNonNegative(record.duration)) {
            Fail(place + ".duration", "expected a number of seconds, 0 or more");
        }
        transition.duration = record.duration;
        // Looks at the record's conditions and not at those kept, because a condition skipped for
        // an error has been reported already. Without this rule a transition with nothing to wait
        // for would start as soon as its source state was evaluated.
        if (record.conditions.empty() && !transition.hasExitTime) {
            Fail(place, fromAny ? "an any-state transition needs a condition"
                                : "a transition needs a condition or an exit time");
        }
        // The file has one list per layer, which is split here by source while keeping its order.
        // That order is the priority: with Idle to Run listed before Idle to Jump, Run wins when
        // both could start.
        if (fromAny) {
            layer.anyStateTransitions.push_back(std::move(transition));
        } else if (from >= 0) {
            layer.states[from].transitions.push_back(std::move(transition));
        }
    }

    AnimatorController& m_controller;
    std::vector<std::string> m_errors;
};

// Answers null on failure and logs nothing. `errors` may be null; otherwise it is overwritten on
// failure and left alone on success. Text that is not JSON or does not fit the records gives one
// message, whereas the builder can give several.
std::shared_ptr<const AnimatorController> AnimatorController::TryParse(std::string_view text, std::string_view source,
                                                                       std::string* errors) {
    std::string error;
    const std::optional<engine::json::Value> value = engine::json::Parse(text, &error);
    if (!value) {
        if (errors != nullptr) {
            *errors = fmt::format("{}: not JSON: {}", source, error);
        }
        return nullptr;
    }
    ControllerRecord record;
    if (!engine::json::ReadValue(*value, record, &error)) {
        if (errors != nullptr) {
            *errors = fmt::format("{}: {}", source, error);
        }
        return nullptr;
    }
    // Held as non-const while the builder fills it. The return converts it to a pointer to const,
    // so it can be shared between animators without one changing it for another.
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    controller->m_source = std::string(source);
    Builder builder(*controller);
    builder.Build(record);
    if (!builder.Errors().empty()) {
        if (errors != nullptr) {
            // Cleared first because the loop uses emptiness to decide on the separator. Two
            // problems come out as "source: place: what; source: place: what".
            errors->clear();
            for (const std::string& problem : builder.Errors()) {
                if (!errors->empty()) {
                    *errors += "; ";
                }
                *errors += fmt::format("{}: {}", source, problem);
            }
        }
        return nullptr;
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view source) {
    std::string errors;
    auto controller = TryParse(text, source, &errors);
    if (!controller) {
        Log::Error(fmt::format("Animator controller not loaded: {}", errors));
    }
    return controller;
}

// A missing resource is logged here, and Parse logs a bad one, so either failure leaves one error
// and a null result. The path serves as the source name in the messages.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const assets::Resources& resources,
                                                                   std::string_view path) {
    const std::optional<std::string> text = resources.LoadText(path);
    if (!text) {
        Log::Error(fmt::format("Animator controller not loaded: {}: no such resource", path));
        return nullptr;
    }
    return Parse(*text, path);
}

int32_t AnimatorController::FindParameter(uint32_t hash) const {
    // INT32_MIN makes the key sort ahead of every real entry with the same hash, so the search
    // lands on that entry if there is one. With entries (5, 1) and (9, 0), hash 9 answers 0, while
    // hash 7 also lands on (9, 0), differs from it and answers -1.
    const auto found = std::lower_bound(m_parameterIndex.begin(), m_parameterIndex.end(),
                                        std::pair<uint32_t, int32_t>{hash, INT32_MIN});
    return found != m_parameterIndex.end() && found->first == hash ? found->second : -1;
}

// The builder refuses repeated layer names, so the first match is the only one.
int32_t AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < m_layers.size(); ++i) {
        if (m_layers[i].name == name) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Takes any layer index and answers -1 for one out of range, so callers need not check it first.
// State hashes are unique within a layer but not across layers, which is why the layer is needed.
int32_t AnimatorController::FindState(int32_t layer, uint32_t hash) const {
    if (layer < 0 || layer >= LayerCount()) {
        return -1;
    }
    const std::vector<State>& states = m_layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].hash == hash) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace engine::animation
