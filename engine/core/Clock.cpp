/*
 * Adds fractional seconds, cutting off what is finer than a clock tick.
 */
#include "engine/core/Clock.h"

namespace engine {

Clock::UtcTime Clock::AddSeconds(UtcTime start, double seconds) {
    return start + std::chrono::duration_cast<UtcTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace engine
