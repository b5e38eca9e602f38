#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float MAX_24_BITS = 16777215.0f;
// Below this squared length a direction is too short to normalise without losing precision.
constexpr float MIN_DIRECTION_LENGTH_SQUARED = 1e-6f;

}  // namespace

uint32_t Random::Below(uint32_t bound) {
    // 2^32 mod bound: draws below it are the surplus that would make low values more likely.
    const uint32_t threshold = (0u - bound) % bound;
    uint32_t draw = m_engine();
    while (draw < threshold) {
        draw = m_engine();
    }
    return draw % bound;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + Below(span));
}

float Random::Value() {
    return static_cast<float>(Next24()) / MAX_24_BITS;
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) {
        return minInclusive;
    }
    // The clamp keeps rounding of the product from stepping past either end.
    return std::clamp(minInclusive + (maxInclusive - minInclusive) * Value(), minInclusive, maxInclusive);
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        if (x * x + y * y + z * z <= 1.0f) {
            return {x, y, z};
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    // A uniform point of the ball, pushed out to the surface, is a uniform direction.
    for (;;) {
        const glm::vec3 point = InsideUnitSphere();
        const float lengthSquared = glm::dot(point, point);
        if (lengthSquared >= MIN_DIRECTION_LENGTH_SQUARED) {
            return point / std::sqrt(lengthSquared);
        }
    }
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        if (x * x + y * y <= 1.0f) {
            return {x, y};
        }
    }
}

glm::quat Random::RotationUniform() {
    // Two uniform points of the disc, (a, b) and (c, d), scaled so that a^2 + b^2 + c'^2 + d'^2 = 1,
    // are uniform on the unit sphere of four dimensions, which is uniform over rotations.
    glm::vec2 first;
    float firstSquared = 0.0f;
    do {
        first = {Signed(), Signed()};
        firstSquared = glm::dot(first, first);
    } while (firstSquared >= 1.0f);
    glm::vec2 second;
    float secondSquared = 0.0f;
    do {
        second = {Signed(), Signed()};
        secondSquared = glm::dot(second, second);
    } while (secondSquared >= 1.0f || secondSquared < MIN_DIRECTION_LENGTH_SQUARED);
    const float scale = std::sqrt((1.0f - firstSquared) / secondSquared);
    return glm::normalize(glm::quat(first.x, first.y, second.x * scale, second.y * scale));
}

}  // namespace engine
