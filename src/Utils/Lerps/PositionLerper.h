#pragma once

#include <glm/vec3.hpp>

namespace GRVN::Utils {

// Eases a position towards a target over a fixed time. Whenever the position handed in is
// not the target the ease restarts from it, so feeding back each result moves the position
// by the fraction deltaTime / lerpTime of the remaining distance per call.
class PositionLerper {
public:
    PositionLerper(glm::vec3 start, float lerpTime);

    // deltaTime is the frame's scaled delta.
    glm::vec3 LerpPosition(glm::vec3 current, glm::vec3 target, float deltaTime);

private:
    glm::vec3 m_LerpStart;
    float m_CurrentLerpTime = 0.0f;
    float m_LerpTime;
};

}  // namespace GRVN::Utils
