#pragma once

#include "engine/async/Task.h"

namespace GRVN::Services::Analytics {

// Starts the game's analytics once; start-up calls it without waiting.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual engine::Task<> Initialize() = 0;
};

}  // namespace GRVN::Services::Analytics
