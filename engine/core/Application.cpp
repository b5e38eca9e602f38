/*
 * Wires the services of one run together and steps them frame by frame. RunFrame advances the
 * clock before the time begins its frame, then alternates module phase callbacks with component
 * hooks and leaves scene work for the end. Run repeats this and finishes with a quit notice that
 * is given once.
 */
#include "engine/core/Application.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using List = FrameHookLists::List;

}  // namespace

// Members are built in declaration order, and the time, the scheduler and its scope each take a
// reference to a member built earlier, so that order must hold.
Application::Application(std::unique_ptr<Clock> clock, uint32_t randomSeed)
    : m_clock(std::move(clock)),
      m_time(*m_clock),
      m_random(randomSeed),
      m_scheduler(m_time),
      m_schedulerScope(m_scheduler),
      m_scenes(*this) {}

Application::~Application() {
    // Done while the phase callbacks still exist: they are declared after m_scenes and so
    // destroyed before it, yet an object that goes with its scene may still call
    // RemovePhaseCallback.
    m_scenes.UnloadAll();
}

void Application::AddPhaseCallback(FramePhase phase, Delegate<> callback) {
    m_phaseCallbacks[static_cast<std::size_t>(phase)].Add(std::move(callback));
}

void Application::RemovePhaseCallback(FramePhase phase, const Delegate<>& callback) {
    m_phaseCallbacks[static_cast<std::size_t>(phase)].Remove(callback);
}

void Application::Start() {
    if (m_scenes.SceneCountInBuildSettings() == 0) {
        Log::Error("No scene in the build list: nothing to open");
        return;
    }
    m_scenes.LoadScene(m_scenes.SceneNameAt(0));
}

void Application::RunPhase(FramePhase phase) {
    m_phaseCallbacks[static_cast<std::size_t>(phase)].Invoke();
}

void Application::RunStarts() {
    m_frameHooks.ForEach(List::PendingStart, ComponentLifecycle::StartIfDue);
}

void Application::RunFixedSteps() {
    int32_t step = 0;
    for (; step < MAX_FIXED_STEPS_PER_FRAME && m_time.FixedStepDue(); ++step) {
        m_time.BeginFixedStep();
        m_frameHooks.ForEach(List::FixedUpdate, ComponentLifecycle::FixedUpdate);
        RunPhase(FramePhase::FixedStep);
        m_time.EndFixedStep();
    }
    // With 20 steps due, 8 run and the rest are dropped, so the next frame does not inherit them.
    if (step == MAX_FIXED_STEPS_PER_FRAME) {
        m_time.DropFixedStepBacklog();
    }
}

void Application::RunFrame() {
    m_inFrame = true;
    m_clock->AdvanceFrame();
    m_time.BeginFrame();
    RunPhase(FramePhase::PlatformEvents);
    RunPhase(FramePhase::Input);
    RunStarts();
    RunFixedSteps();
    RunPhase(FramePhase::Navigation);
    RunStarts();
    m_frameHooks.ForEach(List::Update, ComponentLifecycle::Update);
    RunPhase(FramePhase::Tick);
    m_scheduler.DrainMainThreadQueue();
    m_scheduler.RunDue();
    RunPhase(FramePhase::Animation);
    m_frameHooks.ForEach(List::LateUpdate, ComponentLifecycle::LateUpdate);
    RunPhase(FramePhase::LateTick);
    RunPhase(FramePhase::Cameras);
    RunPhase(FramePhase::Render);
    m_scheduler.RunEndOfFrame();
    m_scenes.EndOfFrame();
    m_frameHooks.Compact();
    m_inFrame = false;
    if (!m_clock->IsSimulated() && m_time.TargetFrameRate() > 0) {
        // A target of 60 gives a frame length of 1/60, about 0.0167 seconds; a target of 0 or less
        // skips the wait.
        m_clock->WaitForFrameEnd(1.0 / m_time.TargetFrameRate());
    }
}

int64_t Application::Run(int64_t maxFrames) {
    int64_t frames = 0;
    while (!m_quitRequested && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    // Reached through the frame limit too, so Run(0) runs no frame but still notifies.
    NotifyQuit();
    return frames;
}

void Application::Quit() {
    m_quitRequested = true;
}

void Application::NotifyQuit() {
    if (m_quitNotified) {
        return;
    }
    // Set before the hooks run, so a nested call returns above.
    m_quitNotified = true;
    // Lives until the function returns, so destroys and loads asked for by the hooks or by
    // Quitting listeners wait until all have run.
    SceneManager::DeferScope defer(m_scenes);
    m_frameHooks.ForEach(List::Awake, ComponentLifecycle::Quit);
    Quitting.Invoke();
}

void Application::SetPaused(bool paused) {
    if (m_paused == paused) {
        return;
    }
    m_paused = paused;
    SceneManager::DeferScope defer(m_scenes);
    m_frameHooks.ForEach(List::Awake, [paused](Component& component) { ComponentLifecycle::Pause(component, paused); });
}

}  // namespace engine
