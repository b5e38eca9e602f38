#pragma once

#include <memory>
#include <tuple>

#include "engine/async/Task.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class SceneManager;
class Time;
}  // namespace engine
namespace GRVN::Project {
class IDebugProcessor;
}
namespace GRVN::Services::Analytics {
class IAnalyticsService;
}
namespace GRVN::Services::UserConsent {
class UserConsentService;
}

namespace GRVN::Init {

// The start-up sequence of the "Init" scene: waits for the debug set-up, fixes the frame
// rate, runs the consent step, starts analytics without waiting, then replaces "Init" by
// "Lobby". Nothing awaits the sequence.
class InitProcessor final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<Project::IDebugProcessor, Services::UserConsent::UserConsentService,
                                            Services::Analytics::IAnalyticsService, engine::Time, engine::SceneManager>;

    InitProcessor(std::shared_ptr<Project::IDebugProcessor> debugProcessor,
                  std::shared_ptr<Services::UserConsent::UserConsentService> userConsentService,
                  std::shared_ptr<Services::Analytics::IAnalyticsService> analyticsService,
                  std::shared_ptr<engine::Time> time, std::shared_ptr<engine::SceneManager> sceneManager);

    void Initialize() override;
    void Dispose() override {}

private:
    engine::Task<> RunStartUp();
    engine::Task<> InitializeServicesAsync();
    void LoadGameplayScene();

    std::shared_ptr<Project::IDebugProcessor> m_debugProcessor;
    std::shared_ptr<Services::UserConsent::UserConsentService> m_userConsentService;
    std::shared_ptr<Services::Analytics::IAnalyticsService> m_analyticsService;
    std::shared_ptr<engine::Time> m_time;
    std::shared_ptr<engine::SceneManager> m_sceneManager;
};

}  // namespace GRVN::Init
