#pragma once

#include <functional>

namespace GRVN::Services::TimeService {

// Temporary slow-downs of the game's time scale.
class ITimeControlService {
public:
    virtual ~ITimeControlService() = default;

    // Slows the game down for `waitTime` seconds of real time, then restores the normal time
    // scale and calls `onComplete` (may be empty). Returns at once. Overlapping slow-downs are
    // not coordinated: the first to end restores the normal scale.
    virtual void SlowDownTime(float waitTime, std::function<void()> onComplete) = 0;
};

}  // namespace GRVN::Services::TimeService
