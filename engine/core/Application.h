#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/FrameHookLists.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"

namespace engine {

// Owns the engine's services of one run and drives the frame loop; the order of one frame
// is documented on FramePhase. Everything runs on the thread that calls RunFrame.
class Application {
public:
    // Fixed steps per frame are capped so a long frame cannot spiral; the time due beyond
    // the cap is dropped.
    static constexpr int32_t MAX_FIXED_STEPS_PER_FRAME = 8;

    explicit Application(std::unique_ptr<Clock> clock, uint32_t randomSeed = 0);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Clock& GetClock() { return *m_clock; }
    Time& GetTime() { return m_time; }
    const Time& GetTime() const { return m_time; }
    Random& GetRandom() { return m_random; }
    Scheduler& GetScheduler() { return m_scheduler; }
    SceneManager& Scenes() { return m_scenes; }
    TemplateRegistry& Templates() { return m_templates; }
    // The components each per-frame hook visits; kept by ComponentLifecycle.
    FrameHookLists& FrameHooks() { return m_frameHooks; }

    // Module hooks of the frame stages; called in the order they were added.
    void AddPhaseCallback(FramePhase phase, Delegate<> callback);
    void RemovePhaseCallback(FramePhase phase, const Delegate<>& callback);

    // Opens the first scene of the build list.
    void Start();
    void RunFrame();
    // Runs frames until Quit is called or `maxFrames` frames ran (negative: no limit).
    // Returns the number of frames run.
    int64_t Run(int64_t maxFrames = -1);

    // Ends the loop after the current frame; OnApplicationQuit runs on every awake component.
    void Quit();
    bool IsQuitRequested() const { return m_quitRequested; }
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    bool IsInFrame() const { return m_inFrame; }

    Event<> Quitting;

private:
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunFixedSteps();
    void NotifyQuit();

    std::unique_ptr<Clock> m_clock;
    Time m_time;
    Random m_random;
    Scheduler m_scheduler;
    // Coroutines started outside the frame loop (in Awake, by tests) find the scheduler too.
    Scheduler::Scope m_schedulerScope;
    TemplateRegistry m_templates;
    // Before the scenes: their components leave the lists as they are destroyed.
    FrameHookLists m_frameHooks;
    SceneManager m_scenes;
    std::array<Event<>, FRAME_PHASE_COUNT> m_phaseCallbacks;
    bool m_inFrame = false;
    bool m_quitRequested = false;
    bool m_quitNotified = false;
    bool m_paused = false;
};

}  // namespace engine
