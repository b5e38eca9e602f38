#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::math {

// Axes: +x right, +y up, +z forward; a positive angle about +y turns +z toward +x.
inline constexpr glm::vec3 FORWARD{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 RIGHT{1.0f, 0.0f, 0.0f};

// True when the two values differ by less than max(1e-6 * max(|a|, |b|), 8 * the smallest positive
// float), the smallest being the denormal, about 1.4e-45.
bool Approximately(float a, float b);

// Moves current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);

// The rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible;
// the identity for a zero forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = UP);

// The unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
// The angle in degrees from `from` to `to`, signed by the rotation's sense about `axis`.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// A rotation of `degrees` about +y.
glm::quat YawRotation(float degrees);

}  // namespace engine::math
