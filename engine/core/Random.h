#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <utility>
#include <vector>

namespace engine {

// The engine's random numbers, seeded by the application; tests fix the seed.
//
// The same seed gives the same numbers with every standard library and platform: the raw bits
// come from std::mt19937, whose sequence the C++ standard fixes, and the mapping onto ranges is
// our own (the standard distributions differ between library vendors). Everything below uses
// only integer arithmetic, IEEE float arithmetic and sqrt, never sin, cos or log, whose last
// bits vary between maths libraries (a compiler that fuses multiply-adds may still move the
// last bit of a float result). How many raw draws a call takes is part of the sequence:
// the rejection loops below repeat until a draw lands.
class Random {
public:
    explicit Random(uint32_t seed = 0) : m_engine(seed) {}

    void SetSeed(uint32_t seed) { m_engine.seed(seed); }
    // An integer in [minInclusive, maxExclusive), every value equally likely (draws that would
    // favour some values are rejected and redrawn); minInclusive when the range is empty.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A float in [minInclusive, maxInclusive], both ends reachable: Value() scaled onto the
    // range. minInclusive when the range is empty or reversed.
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1]: the top 24 bits of one draw divided by 2^24 - 1, so 0 and 1 both occur.
    float Value();

    // A point inside or on the unit sphere, uniform over its volume.
    glm::vec3 InsideUnitSphere();
    // A unit vector, uniform over directions.
    glm::vec3 OnUnitSphere();
    // A point inside or on the unit circle in the plane, uniform over its area.
    glm::vec2 InsideUnitCircle();
    // A unit quaternion, uniform over rotations.
    glm::quat RotationUniform();

    // Puts the elements in a uniformly random order (Fisher-Yates, from the back). Lists longer
    // than 2^31 - 1 elements are not supported.
    template <typename T>
    void Shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Range(0, static_cast<int32_t>(i)));
            using std::swap;
            swap(list[i - 1], list[j]);
        }
    }

private:
    // An integer in [0, bound) for bound > 0, without modulo bias.
    uint32_t Below(uint32_t bound);
    // The top 24 bits of one draw, which a float holds exactly.
    uint32_t Next24() { return m_engine() >> 8; }
    // A float in [-1, 1], both ends reachable.
    float Signed() { return Value() * 2.0f - 1.0f; }

    std::mt19937 m_engine;
};

}  // namespace engine
