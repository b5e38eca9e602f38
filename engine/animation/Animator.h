#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine::animation {

class AnimatorSystem;

// Runs an AnimatorController's state machine on its object. The AnimatorSystem it is given
// (Construct; the project container injects it) evaluates it once a frame at
// FramePhase::Animation by the frame's scaled delta while it is active and enabled (see
// AnimatorSystem for the lifetimes). It keeps states, times, weights and events only: it samples no bones,
// so a headless run evaluates exactly what a windowed one does.
//
// One evaluation, layer by layer in index order: the current state (and, during a transition,
// its target) advances by delta × playback speed × the state's speed; a running transition
// completes once its duration has passed, and the target becomes the current state. A layer not
// in a transition at the start of the evaluation then tests, in this order, its any-state
// transitions (skipping those to the current state) and the current state's, each in list
// order, and starts the first whose conditions all hold (and, with an exit time, whose source
// state's normalised time has reached it): at most one transition starts per layer per
// evaluation and a running transition is never interrupted. A transition of duration 0
// completes as it starts. Starting a transition resets the triggers its conditions test; a
// trigger stays set until then, over any number of frames.
//
// "In state" and the current state info answer the source state while a transition runs, up
// to the evaluation in which it completes. Normalised time is the state's time over its clip
// length and counts completed loops (1.5: halfway through the second loop); a clip that does
// not loop stops at 1, and a state of length 0 is at 1 from its start.
//
// Ids are AnimatorHash values. An id the controller does not have (or of another type than the
// call expects), a layer index out of range, or any call without a controller is logged as an
// error once per animator and id (and again after SetController), and otherwise ignored:
// setters change nothing, getters answer 0 or false.
//
// Clip events go to a callback list on the animator, not to a hook on every component of its
// object, so only the code that asks for them pays for them. When playback of a state reaches
// a clip event's time (start included when the state is entered, every loop of a looping
// state), ClipEventFired is raised with it after the whole evaluation, in layer order and time
// order within a layer, from every layer whatever its weight, and from a transition's target as
// well as its source. A listener may set parameters, change the controller, disable the
// animator or destroy its object; the rest of that evaluation's events are then dropped once
// the animator is disabled, destroyed or given another controller.
//
// Disabling keeps everything: parameters, states, times, weights and speed. Enabling again
// resumes from there; SetController(Controller()) starts over from the controller's defaults.
class Animator : public Behaviour {
public:
    struct StateInfo {
        // 0 when there is no such state (no controller, layer out of range, no transition).
        uint32_t nameHash = 0;
        float normalizedTime = 0.0f;
        float length = 0.0f;
        float speed = 0.0f;
        bool loop = false;
    };

    struct ClipEventInfo {
        int32_t layer = 0;
        uint32_t stateHash = 0;
        // Valid during the call only.
        std::string_view function;
        uint32_t functionHash = 0;
    };

    Animator();
    ~Animator() override;

    void Construct(AnimatorSystem& system);

    // Puts every layer in its default state at time 0, with the controller's default weights
    // and parameter values; null leaves the animator idle. The playback speed is kept.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }

    void SetFloat(uint32_t id, float value);
    void SetInt(uint32_t id, int32_t value);
    void SetBool(uint32_t id, bool value);
    void SetTrigger(uint32_t id);
    void ResetTrigger(uint32_t id);
    float GetFloat(uint32_t id) const;
    int32_t GetInt(uint32_t id) const;
    // Answers bools and triggers (whether set).
    bool GetBool(uint32_t id) const;

    int32_t LayerCount() const { return static_cast<int32_t>(m_layers.size()); }
    // Clamped to [0, 1]; not a number counts as 0.
    void SetLayerWeight(int32_t layer, float weight);
    float GetLayerWeight(int32_t layer) const;

    bool IsInState(int32_t layer, uint32_t stateHash) const;
    StateInfo GetCurrentStateInfo(int32_t layer) const;
    bool IsInTransition(int32_t layer) const;
    // The target of the running transition.
    StateInfo GetNextStateInfo(int32_t layer) const;

    // Multiplies the delta of every layer; below 0 or not a number counts as 0.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);

    // One evaluation by `deltaTime` seconds; the system calls it. Does nothing without a
    // controller or when called from one of this animator's event listeners.
    void Evaluate(float deltaTime);

    Event<const ClipEventInfo&> ClipEventFired;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    using Value = AnimatorController::Value;

    // Where one state's playback is.
    struct Cursor {
        int32_t state = 0;
        int64_t cycles = 0;
        // Seconds into the current loop, in [0, length].
        float time = 0.0f;
        // Whether the next advance also fires the events at its starting time.
        bool includeStart = true;
    };

    struct LayerPlayback {
        float weight = 0.0f;
        Cursor current;
        Cursor next;
        bool inTransition = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
    };

    struct PendingEvent {
        int32_t layer = 0;
        int32_t state = 0;
        int32_t event = 0;
    };

    enum class IdKind : uint32_t { Parameter = 0, Layer = 1, State = 2 };

    // The parameter's index when `id` names one of `type` (Bool also accepts a trigger for
    // reading); otherwise logs once and answers -1.
    int32_t ParameterIndex(uint32_t id, AnimatorParameterType type, bool acceptTrigger) const;
    // The layer's playback, or null (logged once).
    const LayerPlayback* Layer(int32_t layer) const;
    void ReportOnce(IdKind kind, uint32_t id, std::string_view what) const;

    const AnimatorController::State& StateOf(int32_t layer, const Cursor& cursor) const;
    StateInfo InfoOf(int32_t layer, const Cursor& cursor) const;
    double NormalizedTime(int32_t layer, const Cursor& cursor) const;
    void Advance(int32_t layer, Cursor& cursor, float delta);
    void QueueEvents(int32_t layer, const Cursor& cursor, double from, double to, bool includeFrom);
    const AnimatorController::Transition* ChooseTransition(int32_t layer) const;
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    void StartTransition(int32_t layer, const AnimatorController::Transition& transition);
    void DispatchEvents();

    void Register();
    void Unregister();

    AnimatorSystem* m_system = nullptr;
    // Index in the system's list, -1 when not in it.
    int32_t m_systemSlot = -1;
    std::shared_ptr<const AnimatorController> m_controller;
    // Changes with every SetController, so a dispatch can tell the controller was replaced.
    uint64_t m_controllerVersion = 0;
    std::vector<Value> m_values;
    std::vector<LayerPlayback> m_layers;
    float m_speed = 1.0f;
    bool m_evaluating = false;
    // Reused by every evaluation.
    std::vector<PendingEvent> m_pending;
    // (kind << 32 | id) of the ids already logged.
    mutable std::vector<uint64_t> m_reported;
};

}  // namespace engine::animation
