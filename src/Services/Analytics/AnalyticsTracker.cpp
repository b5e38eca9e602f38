#include "Services/Analytics/AnalyticsTracker.h"

namespace GRVN::Services::Analytics {

void AnalyticsTracker::Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                                 std::shared_ptr<MetaProgress::IMetaProgressService> metaProgressService) {
    m_eventBus = std::move(eventBus);
    m_metaProgressService = std::move(metaProgressService);
}

}  // namespace GRVN::Services::Analytics
