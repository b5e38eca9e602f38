#include "Services/Analytics/AnalyticsService.h"

#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Services::Analytics {

engine::Task<> AnalyticsService::Initialize() {
    if (m_moduleInitialized) {
        co_return;
    }
    GRVNLogger::Log("[AnalyticsInitialization] Initializing...");
    m_moduleInitialized = true;
    GRVNLogger::Log("[AnalyticsInitialization] Initialization finished.");
}

}  // namespace GRVN::Services::Analytics
