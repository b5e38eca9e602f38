#pragma once

#include <memory>
#include <tuple>

#include "QModules/EventsManager/IEventBus.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Injectable.h"

namespace GRVN::Services::Analytics {

// The game's analytics tracker, a settings asset of the project. It hears game events only
// once the analytics module has initialised it; until that module is part of the game, it
// keeps what start-up gives it and reports nothing.
class AnalyticsTracker final : public engine::di::Injectable<AnalyticsTracker, engine::di::IDisposable> {
public:
    using Interfaces = std::tuple<engine::di::IDisposable>;

    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   std::shared_ptr<MetaProgress::IMetaProgressService> metaProgressService);
    // The real time in seconds since the application started, as start-up read it.
    void SetAppStartTime(float startTime) { m_appStartTime = startTime; }
    float AppStartTime() const { return m_appStartTime; }
    bool IsConstructed() const { return m_eventBus != nullptr; }

    void Dispose() override {}

private:
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<MetaProgress::IMetaProgressService> m_metaProgressService;
    float m_appStartTime = 0.0f;
};

}  // namespace GRVN::Services::Analytics
