#include "engine/core/Random.h"

namespace engine {

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_int_distribution<int32_t>(minInclusive, maxExclusive - 1)(m_engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    const float unit = static_cast<float>(m_engine() - std::mt19937::min()) /
                       static_cast<float>(std::mt19937::max() - std::mt19937::min());
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace engine
