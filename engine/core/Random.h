#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's random numbers, seeded by the application; tests fix the seed.
class Random {
public:
    explicit Random(uint32_t seed = 0) : m_engine(seed) {}

    void SetSeed(uint32_t seed) { m_engine.seed(seed); }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 m_engine;
};

}  // namespace engine
