#include "Utils/Lerps/PositionLerper.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace GRVN::Utils {
namespace {

// Squared distance under which two positions count as the same.
constexpr float SAME_POSITION_SQR_DISTANCE = 9.99999944e-11f;

}  // namespace

PositionLerper::PositionLerper(glm::vec3 start, float lerpTime) : m_LerpStart(start), m_LerpTime(lerpTime) {}

glm::vec3 PositionLerper::LerpPosition(glm::vec3 current, glm::vec3 target, float deltaTime) {
    const glm::vec3 offset = current - target;
    if (glm::dot(offset, offset) >= SAME_POSITION_SQR_DISTANCE) {
        m_LerpStart = current;
        m_CurrentLerpTime = 0.0f;
    }
    m_CurrentLerpTime = std::min(m_CurrentLerpTime + deltaTime, m_LerpTime);
    // A lerp time of zero or less arrives at once instead of dividing by zero.
    const float ratio = m_LerpTime > 0.0f ? std::clamp(m_CurrentLerpTime / m_LerpTime, 0.0f, 1.0f) : 1.0f;
    return m_LerpStart + (target - m_LerpStart) * ratio;
}

}  // namespace GRVN::Utils
