#pragma once

#include <memory>

#include "engine/di/MonoInstaller.h"

namespace GRVN::Services::Analytics {
class AnalyticsTracker;
}

namespace GRVN::Project::Installers {

// Fills the project container, which lives for the whole run and parents every scene's. It
// sits on the root of the "ProjectContext" template; its one setting is the game's analytics
// tracker asset. Initialise hooks run in binding order, so the configuration is loaded and
// turned into records before the popup manager and the debug processor initialise.
class ProjectInstaller final : public engine::di::MonoInstaller {
public:
    void SetAnalyticsTracker(std::shared_ptr<Services::Analytics::AnalyticsTracker> analyticsTracker) {
        m_analyticsTracker = std::move(analyticsTracker);
    }

    void InstallBindings(engine::di::Container& container) override;

private:
    std::shared_ptr<Services::Analytics::AnalyticsTracker> m_analyticsTracker;
};

}  // namespace GRVN::Project::Installers
