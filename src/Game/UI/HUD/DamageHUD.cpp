#include "Game/UI/HUD/DamageHUD.h"

#include <cmath>

namespace GRVN::Game::UI::HUD {

void DamageHUD::ShowDamage(const glm::vec3& shotDirection, const glm::vec3& mainCharacterForwardDirection) {
    m_lastSide = SideOf(shotDirection, mainCharacterForwardDirection);
    ++m_flashCount;
}

DamageSide DamageHUD::SideOf(const glm::vec3& shotDirection, const glm::vec3& forward) {
    const glm::vec2 from(-shotDirection.x, -shotDirection.z);
    const glm::vec2 facing(forward.x, forward.z);
    if (glm::length(from) <= 1e-5f || glm::length(facing) <= 1e-5f) {
        return DamageSide::Front;
    }
    // Positive angles turn +z toward +x: to the right of the facing.
    const float angle = glm::degrees(std::atan2(from.x, from.y) - std::atan2(facing.x, facing.y));
    const float wrapped = std::remainder(angle, 360.0f);
    if (std::abs(wrapped) <= 45.0f) {
        return DamageSide::Front;
    }
    if (std::abs(wrapped) >= 135.0f) {
        return DamageSide::Back;
    }
    return wrapped > 0.0f ? DamageSide::Right : DamageSide::Left;
}

}  // namespace GRVN::Game::UI::HUD
