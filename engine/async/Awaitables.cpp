/*
 * Builds the SchedulerWait for each kind of wait; the kind selects the rule, and the number is a
 * duration in seconds, 0 where none applies.
 */
#include "engine/async/Awaitables.h"

#include <utility>

namespace engine {

SchedulerWait NextFrame() {
    return SchedulerWait(WaitKind::NextFrame, 0.0);
}

SchedulerWait EndOfFrame() {
    return SchedulerWait(WaitKind::EndOfFrame, 0.0);
}

SchedulerWait WaitSeconds(float scaledSeconds) {
    return SchedulerWait(WaitKind::ScaledSeconds, static_cast<double>(scaledSeconds));
}

SchedulerWait WaitRealMilliseconds(int64_t milliseconds) {
    // Converted before dividing, so fractions survive: 1500 becomes 1.5.
    return SchedulerWait(WaitKind::RealSeconds, static_cast<double>(milliseconds) / 1000.0);
}

SchedulerWait WaitUntil(std::function<bool()> predicate) {
    return SchedulerWait(WaitKind::Predicate, 0.0, std::move(predicate));
}

}  // namespace engine
