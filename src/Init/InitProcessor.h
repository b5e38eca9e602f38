#pragma once

#include <memory>
#include <tuple>

#include "engine/async/CancellationSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Optional.h"

namespace engine {
class SceneManager;
class Time;
}  // namespace engine
namespace GRVN::Project {
class IDebugProcessor;
class StartUpScene;
}  // namespace GRVN::Project
namespace GRVN::Services::Analytics {
class IAnalyticsService;
}
namespace GRVN::Services::UserConsent {
class UserConsentService;
}

namespace GRVN::Init {

// The start-up sequence of the "Init" scene: waits for the debug set-up, fixes the frame
// rate, runs the consent step (on a first start the legal-terms popup waits for the player),
// starts analytics without waiting, then replaces "Init" by "Lobby", or by the start-up scene
// when one is bound. A failed consent step is
// logged as an error and start-up goes on to "Lobby" without analytics. Nothing awaits the sequence. The processor goes
// with the "Init" scene's container; a sequence still waiting then (for the debug set-up or the consent step) ends
// quietly there and then, without touching the processor again.
class InitProcessor final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<Project::IDebugProcessor, Services::UserConsent::UserConsentService,
                                            Services::Analytics::IAnalyticsService, engine::Time, engine::SceneManager,
                                            engine::di::Optional<Project::StartUpScene>>;

    InitProcessor(std::shared_ptr<Project::IDebugProcessor> debugProcessor,
                  std::shared_ptr<Services::UserConsent::UserConsentService> userConsentService,
                  std::shared_ptr<Services::Analytics::IAnalyticsService> analyticsService,
                  std::shared_ptr<engine::Time> time, std::shared_ptr<engine::SceneManager> sceneManager,
                  std::shared_ptr<Project::StartUpScene> startUpScene = nullptr);

    ~InitProcessor() override;
    InitProcessor(const InitProcessor&) = delete;
    InitProcessor& operator=(const InitProcessor&) = delete;

    void Initialize() override;
    // Ends a sequence that is still waiting.
    void Dispose() override;

private:
    engine::Task<> RunStartUp(engine::CancellationToken lifetime);
    engine::Task<> InitializeServicesAsync(engine::CancellationToken lifetime);
    void LoadGameplayScene();

    std::shared_ptr<Project::IDebugProcessor> m_debugProcessor;
    std::shared_ptr<Services::UserConsent::UserConsentService> m_userConsentService;
    std::shared_ptr<Services::Analytics::IAnalyticsService> m_analyticsService;
    std::shared_ptr<engine::Time> m_time;
    std::shared_ptr<engine::SceneManager> m_sceneManager;
    std::shared_ptr<Project::StartUpScene> m_startUpScene;
    engine::CancellationSource m_lifetime;
};

}  // namespace GRVN::Init
