/*
 * Runs a controller's states, layer by layer, and reports the clip events that playback crosses.
 * Evaluate advances each layer's cursors, lets ChooseTransition and StartTransition change states,
 * and collects events in m_pending; DispatchEvents calls the listeners only after every layer has
 * moved. m_values and m_layers are indexed like the controller's parameters and layers, so
 * SetController rebuilds both together and raises a version that ends a running dispatch.
 * Parameters and states are addressed by id, and an id that does not fit is logged once and
 * otherwise ignored.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::animation {
namespace {

// An advance over more loops than this fires the events of the last ones only.
constexpr int64_t MAX_EVENT_LOOPS_PER_ADVANCE = 4;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// NaN needs its own test because it compares false with everything and would pass as a valid
// value.
float NonNegative(float value) {
    return std::isnan(value) || value < 0.0f ? 0.0f : value;
}

}  // namespace

Animator::Animator() = default;

Animator::~Animator() {
    Unregister();
}

// The old system must be left while m_system still points to it, or Remove would go to the wrong
// one. An animator enabled before it had a system was skipped by Register, so it is added here.
void Animator::Construct(AnimatorSystem& system) {
    if (m_system == &system) {
        return;
    }
    Unregister();
    m_system = &system;
    if (IsActiveAndEnabled()) {
        Register();
    }
}

void Animator::OnEnable() {
    Register();
}

void Animator::OnDisable() {
    Unregister();
}

void Animator::Register() {
    if (m_system != nullptr) {
        m_system->Add(*this);
    }
}

void Animator::Unregister() {
    // Only a listed animator touches its system: one that left the list before the system went
    // may outlive it.
    if (m_system != nullptr && m_systemSlot >= 0) {
        m_system->Remove(*this);
    }
}

// Parameter values and layer playback start over from the controller's defaults; nothing carries
// over from the previous one. Clearing m_reported lets the same wrong id be logged again for the
// new controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    ++m_controllerVersion;
    m_values.clear();
    m_layers.clear();
    m_reported.clear();
    if (!m_controller) {
        return;
    }
    for (const AnimatorController::Parameter& parameter : m_controller->Parameters()) {
        m_values.push_back(parameter.defaultValue);
    }
    for (const AnimatorController::Layer& layer : m_controller->Layers()) {
        LayerPlayback playback;
        playback.weight = layer.weight;
        playback.current.state = layer.defaultState;
        m_layers.push_back(playback);
    }
}

void Animator::ReportOnce(IdKind kind, uint32_t id, std::string_view what) const {
    // The kind fills the upper 32 bits, so a parameter and a state with the same id are reported
    // separately: kind 1 with id 5 gives 0x100000005. The message is not part of the key, so a
    // second kind of misuse of the same parameter stays silent.
    const uint64_t key = (static_cast<uint64_t>(kind) << 32) | id;
    if (std::find(m_reported.begin(), m_reported.end(), key) != m_reported.end()) {
        return;
    }
    m_reported.push_back(key);
    const std::string source = m_controller ? fmt::format("controller '{}'", m_controller->Source()) : "no controller";
    Log::Error(fmt::format("Animator on '{}' ({}): {}; ignored", GetGameObject().Name(), source, what));
}

// The index returned is valid for both the controller's parameters and m_values, which
// SetController fills in the same order. `acceptTrigger` lets a bool lookup match a trigger as
// well; only GetBool asks for that, so SetBool cannot set a trigger.
int32_t Animator::ParameterIndex(uint32_t id, AnimatorParameterType type, bool acceptTrigger) const {
    const int32_t index = m_controller ? m_controller->FindParameter(id) : -1;
    if (index < 0) {
        ReportOnce(IdKind::Parameter, id, fmt::format("no parameter with id {:#010x}", id));
        return -1;
    }
    const AnimatorController::Parameter& parameter = m_controller->Parameters()[static_cast<size_t>(index)];
    if (parameter.type != type && !(acceptTrigger && parameter.type == AnimatorParameterType::Trigger)) {
        ReportOnce(
            IdKind::Parameter, id,
            fmt::format("parameter '{}' is a {}, not a {}", parameter.name, TypeName(parameter.type), TypeName(type)));
        return -1;
    }
    return index;
}

void Animator::SetFloat(uint32_t id, float value) {
    if (const int32_t index = ParameterIndex(id, AnimatorParameterType::Float, false); index >= 0) {
        m_values[static_cast<size_t>(index)].floatValue = value;
    }
}

void Animator::SetInt(uint32_t id, int32_t value) {
    if (const int32_t index = ParameterIndex(id, AnimatorParameterType::Int, false); index >= 0) {
        m_values[static_cast<size_t>(index)].intValue = value;
    }
}

void Animator::SetBool(uint32_t id, bool value) {
    if (const int32_t index = ParameterIndex(id, AnimatorParameterType::Bool, false); index >= 0) {
        m_values[static_cast<size_t>(index)].boolValue = value;
    }
}

// The trigger stays set until a transition with a condition on it starts, ResetTrigger clears it
// or the controller is set again.
void Animator::SetTrigger(uint32_t id) {
    if (const int32_t index = ParameterIndex(id, AnimatorParameterType::Trigger, false); index >= 0) {
        m_values[static_cast<size_t>(index)].boolValue = true;
    }
}

void Animator::ResetTrigger(uint32_t id) {
    if (const int32_t index = ParameterIndex(id, AnimatorParameterType::Trigger, false); index >= 0) {
        m_values[static_cast<size_t>(index)].boolValue = false;
    }
}

float Animator::GetFloat(uint32_t id) const {
    const int32_t index = ParameterIndex(id, AnimatorParameterType::Float, false);
    return index >= 0 ? m_values[static_cast<size_t>(index)].floatValue : 0.0f;
}

int32_t Animator::GetInt(uint32_t id) const {
    const int32_t index = ParameterIndex(id, AnimatorParameterType::Int, false);
    return index >= 0 ? m_values[static_cast<size_t>(index)].intValue : 0;
}

// Triggers keep their state in boolValue too, and reading one here does not use it up.
bool Animator::GetBool(uint32_t id) const {
    const int32_t index = ParameterIndex(id, AnimatorParameterType::Bool, true);
    return index >= 0 && m_values[static_cast<size_t>(index)].boolValue;
}

const Animator::LayerPlayback* Animator::Layer(int32_t layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        ReportOnce(IdKind::Layer, static_cast<uint32_t>(layer),
                   fmt::format("no layer {} (it has {})", layer, LayerCount()));
        return nullptr;
    }
    return &m_layers[static_cast<size_t>(layer)];
}

void Animator::SetLayerWeight(int32_t layer, float weight) {
    if (Layer(layer) != nullptr) {
        // std::clamp would let NaN through, as both of its comparisons are false for it.
        m_layers[static_cast<size_t>(layer)].weight = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
    }
}

float Animator::GetLayerWeight(int32_t layer) const {
    const LayerPlayback* playback = Layer(layer);
    return playback != nullptr ? playback->weight : 0.0f;
}

// During a transition this still answers for the state being left; the new state becomes current
// when the transition ends. m_layers is filled only from a controller, so m_controller is not null
// once Layer has found one.
bool Animator::IsInState(int32_t layer, uint32_t stateHash) const {
    const LayerPlayback* playback = Layer(layer);
    if (playback == nullptr) {
        return false;
    }
    if (m_controller->FindState(layer, stateHash) < 0) {
        ReportOnce(IdKind::State, stateHash, fmt::format("no state with id {:#010x} in layer {}", stateHash, layer));
        return false;
    }
    return StateOf(layer, playback->current).hash == stateHash;
}

bool Animator::IsInTransition(int32_t layer) const {
    const LayerPlayback* playback = Layer(layer);
    return playback != nullptr && playback->inTransition;
}

Animator::StateInfo Animator::GetCurrentStateInfo(int32_t layer) const {
    const LayerPlayback* playback = Layer(layer);
    return playback != nullptr ? InfoOf(layer, playback->current) : StateInfo{};
}

Animator::StateInfo Animator::GetNextStateInfo(int32_t layer) const {
    const LayerPlayback* playback = Layer(layer);
    // `next` keeps its old cursor after a transition ends, so it counts only while inTransition is
    // set.
    return playback != nullptr && playback->inTransition ? InfoOf(layer, playback->next) : StateInfo{};
}

void Animator::SetSpeed(float speed) {
    m_speed = NonNegative(speed);
}

const AnimatorController::State& Animator::StateOf(int32_t layer, const Cursor& cursor) const {
    return m_controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(cursor.state)];
}

Animator::StateInfo Animator::InfoOf(int32_t layer, const Cursor& cursor) const {
    const AnimatorController::State& state = StateOf(layer, cursor);
    return StateInfo{state.hash, static_cast<float>(NormalizedTime(layer, cursor)), state.length, state.speed,
                     state.loop};
}

// Whole loops count as 1 each: 2 cycles and 0.5 s into a state of length 2 give 2.25. A state
// without length counts as played through, so an exit time of up to 1 is met at once.
double Animator::NormalizedTime(int32_t layer, const Cursor& cursor) const {
    const AnimatorController::State& state = StateOf(layer, cursor);
    if (state.length <= 0.0f) {
        return 1.0;
    }
    return static_cast<double>(cursor.cycles) + static_cast<double>(cursor.time) / state.length;
}

// Moves the cursor and queues the events passed. A looping state of length 2 at 1.5 with a step of
// 1 has a total of 2.5: one wrap, time 0.5, and a normalised range of 0.75 to 1.25. A state that
// does not loop stays at its length, where later calls find `to` equal to `from` and queue
// nothing.
void Animator::Advance(int32_t layer, Cursor& cursor, float delta) {
    const AnimatorController::State& state = StateOf(layer, cursor);
    const bool includeStart = cursor.includeStart;
    cursor.includeStart = false;
    if (state.length <= 0.0f) {
        // includeStart is set once on entry, so the events of a state without length are queued
        // once and not on every evaluation.
        if (includeStart) {
            QueueEvents(layer, cursor, 1.0, 1.0, true);
        }
        return;
    }
    const double from = NormalizedTime(layer, cursor);
    const float step = delta * state.speed;
    if (state.loop) {
        const double total = static_cast<double>(cursor.time) + step;
        const double wraps = std::floor(total / state.length);
        cursor.cycles += static_cast<int64_t>(wraps);
        // The clamp keeps rounding from leaving the time slightly outside the state.
        cursor.time = std::clamp(static_cast<float>(total - wraps * state.length), 0.0f, state.length);
    } else {
        cursor.time = std::min(state.length, cursor.time + step);
    }
    const double to = NormalizedTime(layer, cursor);
    if (to > from || includeStart) {
        QueueEvents(layer, cursor, from, to, includeStart);
    }
}

void Animator::QueueEvents(int32_t layer, const Cursor& cursor, double from, double to, bool includeFrom) {
    const AnimatorController::State& state = StateOf(layer, cursor);
    if (state.events.empty()) {
        return;
    }
    if (state.length <= 0.0f) {
        // A state without length plays its whole clip the moment it is entered.
        for (size_t i = 0; i < state.events.size(); ++i) {
            m_pending.push_back(PendingEvent{layer, cursor.state, static_cast<int32_t>(i)});
        }
        return;
    }
    // Loop k holds the normalised times [k, k + 1]; an event at t of loop k happens at k + t.
    const auto lastLoop = static_cast<int64_t>(std::floor(to));
    // Starts one loop early because an event at time 1 falls on the first moment of the following
    // loop. For 0.75 to 1.25 loops 0 and 1 are searched: an event at 0.9 is found at 0.9 and one
    // at 0.1 at 1.1, while one at 0.5 misses both ways.
    int64_t loop = std::max<int64_t>(static_cast<int64_t>(std::floor(from)) - 1, 0);
    // With `to` at 10.5 the search begins no earlier than loop 6.
    loop = std::max(loop, lastLoop - MAX_EVENT_LOOPS_PER_ADVANCE);
    for (; loop <= lastLoop; ++loop) {
        for (size_t i = 0; i < state.events.size(); ++i) {
            const double at = static_cast<double>(loop) + state.events[i].time;
            if ((at > from || (includeFrom && at == from)) && at <= to) {
                m_pending.push_back(PendingEvent{layer, cursor.state, static_cast<int32_t>(i)});
            }
        }
        // A finished state has `to` at 1, which makes lastLoop 1; without this break an event at
        // time 0 would be queued again at 1.
        if (!state.loop) {
            break;
        }
    }
}

// All conditions must hold, so a transition without conditions is always ready, subject to its
// exit time where it has one.
bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const Value& value = m_values[static_cast<size_t>(condition.parameter)];
        const AnimatorParameterType type = m_controller->Parameters()[static_cast<size_t>(condition.parameter)].type;
        // In double, where every int32 and float is exact.
        const double number = type == AnimatorParameterType::Float ? static_cast<double>(value.floatValue)
                                                                   : static_cast<double>(value.intValue);
        // In float, an int value of 16777217 would compare equal to 16777216.
        const auto threshold = static_cast<double>(condition.threshold);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::Greater:
                holds = number > threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == threshold;
                break;
            case AnimatorConditionMode::NotEquals:
                holds = number != threshold;
                break;
            case AnimatorConditionMode::If:
                holds = value.boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !value.boolValue;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// The first match wins, and transitions from any state come before the current state's own. The
// cursor has already been advanced when Evaluate calls this, so exit times are tested against the
// new time.
const AnimatorController::Transition* Animator::ChooseTransition(int32_t layer) const {
    const AnimatorController::Layer& definition = m_controller->Layers()[static_cast<size_t>(layer)];
    const Cursor& current = m_layers[static_cast<size_t>(layer)].current;
    for (const AnimatorController::Transition& transition : definition.anyStateTransitions) {
        // Without the check on the target, a condition that stays true would restart the state on
        // every evaluation.
        if (transition.to != current.state && ConditionsHold(transition)) {
            return &transition;
        }
    }
    for (const AnimatorController::Transition& transition : StateOf(layer, current).transitions) {
        // Normalised time goes on growing over loops, so an exit time of 0.75 stays met in later
        // loops, and 1.5 asks for one and a half.
        if (transition.hasExitTime && NormalizedTime(layer, current) < transition.exitTime) {
            continue;
        }
        if (ConditionsHold(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

// Uses up the triggers the transition tested; bools and numbers keep their values. Layers are
// evaluated in order, so a later layer no longer sees a trigger that an earlier one used in the
// same evaluation.
void Animator::StartTransition(int32_t layer, const AnimatorController::Transition& transition) {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (m_controller->Parameters()[static_cast<size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger) {
            m_values[static_cast<size_t>(condition.parameter)].boolValue = false;
        }
    }
    LayerPlayback& playback = m_layers[static_cast<size_t>(layer)];
    // includeStart is true so that events at time 0 of the new state are queued by its first
    // advance, which comes with the next evaluation.
    playback.next = Cursor{transition.to, 0, 0.0f, true};
    playback.transitionElapsed = 0.0f;
    playback.transitionDuration = transition.duration;
    playback.inTransition = transition.duration > 0.0f;
    // With no duration the switch is complete here, and no evaluation sees the layer in
    // transition.
    if (!playback.inTransition) {
        playback.current = playback.next;
    }
}

void Animator::Evaluate(float deltaTime) {
    // A listener that calls Evaluate returns here; otherwise the inner call would clear m_pending
    // while DispatchEvents is still walking it.
    if (!m_controller || m_evaluating) {
        return;
    }
    m_evaluating = true;
    m_pending.clear();
    const float delta = NonNegative(deltaTime) * m_speed;
    for (int32_t layer = 0; layer < LayerCount(); ++layer) {
        LayerPlayback& playback = m_layers[static_cast<size_t>(layer)];
        Advance(layer, playback.current, delta);
        // Both states advance and queue events while the layer is in transition, and no other
        // transition is considered. The elapsed time follows the animator's speed, not the speed
        // of either state.
        if (playback.inTransition) {
            Advance(layer, playback.next, delta);
            playback.transitionElapsed += delta;
            if (playback.transitionElapsed >= playback.transitionDuration) {
                // The cursor is copied with the time it gained during the transition, so the new
                // state goes on from there and does not restart.
                playback.current = playback.next;
                playback.inTransition = false;
            }
        } else if (const AnimatorController::Transition* transition = ChooseTransition(layer)) {
            StartTransition(layer, *transition);
        }
    }
    if (m_pending.empty()) {
        m_evaluating = false;
        return;
    }
    DispatchEvents();
}

void Animator::DispatchEvents() {
    // Listeners may replace the controller (the names stay alive with this reference) or free
    // the component, after which nothing of it is touched.
    const std::shared_ptr<const AnimatorController> controller = m_controller;
    const std::weak_ptr<Component> self = weak_from_this();
    // If no shared_ptr owns the component, the weak pointer is expired from the beginning and says
    // nothing about its lifetime, so the test below applies only to an owned one.
    const bool owned = !self.expired();
    const uint64_t version = m_controllerVersion;
    for (size_t i = 0; i < m_pending.size(); ++i) {
        const PendingEvent pending = m_pending[i];
        const AnimatorController::State& state =
            controller->Layers()[static_cast<size_t>(pending.layer)].states[static_cast<size_t>(pending.state)];
        const AnimatorController::ClipEvent& event = state.events[static_cast<size_t>(pending.event)];
        // The hash is that of the state the event was queued for, which may no longer be current
        // if the layer switched in the same evaluation.
        ClipEventFired.Invoke(ClipEventInfo{pending.layer, state.hash, event.function, event.functionHash});
        // This test comes first because the next one reads members. It returns without resetting
        // m_evaluating, since the component is gone.
        if (owned && self.expired()) {
            return;
        }
        if (version != m_controllerVersion || !IsActiveAndEnabled() ||
            App().Scenes().IsBeingDestroyed(GetGameObject())) {
            // Drops the remaining events but still reaches the reset below, without which Evaluate
            // would do nothing from then on.
            break;
        }
    }
    m_evaluating = false;
}

}  // namespace engine::animation
