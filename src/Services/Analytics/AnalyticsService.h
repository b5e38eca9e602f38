#pragma once

#include <tuple>

#include "Services/Analytics/IAnalyticsService.h"

namespace GRVN::Services::Analytics {

// Until the analytics module is part of the game, its initialisation is over as soon as it
// begins: the first call logs both lines, later calls complete at once.
class AnalyticsService final : public IAnalyticsService {
public:
    using Interfaces = std::tuple<IAnalyticsService>;

    engine::Task<> Initialize() override;
    bool IsModuleInitialized() const { return m_moduleInitialized; }

private:
    bool m_moduleInitialized = false;
};

}  // namespace GRVN::Services::Analytics
