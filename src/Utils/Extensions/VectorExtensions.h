#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace GRVN::Utils {

// Pure helpers over 2D and 3D vectors.
class VectorExtensions {
public:
    // The vector turned counter-clockwise by the angle.
    static glm::vec2 Rotate(glm::vec2 vector, float angleInDeg);

    static glm::vec2 XY(glm::vec3 vector) { return {vector.x, vector.y}; }

    static glm::vec2 WithX(glm::vec2 vector, float newX) { return {newX, vector.y}; }
    static glm::vec3 WithX(glm::vec3 vector, float newX) { return {newX, vector.y, vector.z}; }
    static glm::vec2 WithY(glm::vec2 vector, float newY) { return {vector.x, newY}; }
    static glm::vec3 WithY(glm::vec3 vector, float newY) { return {vector.x, newY, vector.z}; }
    static glm::vec3 WithZ(glm::vec2 vector, float newZ) { return {vector.x, vector.y, newZ}; }
    static glm::vec3 WithZ(glm::vec3 vector, float newZ) { return {vector.x, vector.y, newZ}; }

    // Whether any component is not a number.
    static bool IsNaN(glm::vec3 v);
    // Whether any component is positive or negative infinity.
    static bool IsInfinite(glm::vec3 v);

    // Whether the angle between the two directions, in degrees, is below the tolerance.
    // A (nearly) zero vector makes the angle 0.
    static bool RotationCloseToVector3(glm::vec3 v, glm::vec3 other, float tolerance);
};

}  // namespace GRVN::Utils
