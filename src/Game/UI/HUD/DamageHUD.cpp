/*
 * Turns hits into timed colour changes of four screen edges. ShowDamage picks the side from the
 * shot and the facing and marks edges as flashing; Advance, which has to be called as time passes,
 * moves their colours and ends the flashes.
 */
#include "Game/UI/HUD/DamageHUD.h"

#include <algorithm>
#include <cmath>

namespace GRVN::Game::UI::HUD {
namespace {

// The flattened vector, or zero when it has no horizontal length to speak of.
glm::vec2 Flatten(const glm::vec3& vector) {
    const glm::vec2 flat(vector.x, vector.z);
    const float length = glm::length(flat);
    return length > 1e-5f ? flat / length : glm::vec2(0.0f);
}

}  // namespace

DamageHUD::DamageHUD(const Settings& settings) : m_settings(settings) {
    for (Edge& edge : m_edges) {
        edge.color = m_settings.defaultColor;
    }
}

DamageSide DamageHUD::SideOf(const glm::vec3& shotDirection, const glm::vec3& forward) {
    const glm::vec2 shot = Flatten(shotDirection);
    const glm::vec2 facing = Flatten(forward);
    float angle = 0.0f;
    // With the facing along +z and a shot travelling along +x the angle is atan2(1, 0), or 90
    // degrees: the shot flies to the right, so it came from the left and gives Left.
    if (shot != glm::vec2(0.0f) && facing != glm::vec2(0.0f)) {
        // Positive angles turn +z toward +x, to the character's right (x is the first component).
        angle = glm::degrees(std::atan2(facing.y * shot.x - facing.x * shot.y, glm::dot(facing, shot)));
    }
    if (angle > -45.0f && angle < 45.0f) {
        return DamageSide::Back;
    }
    if (angle > -135.0f && angle < -45.0f) {
        return DamageSide::Right;
    }
    if (angle > 45.0f && angle < 135.0f) {
        return DamageSide::Left;
    }
    return DamageSide::Front;
}

void DamageHUD::ShowDamage(const glm::vec3& shotDirection, const glm::vec3& mainCharacterForwardDirection) {
    ++m_flashCount;
    m_lastSide = SideOf(shotDirection, mainCharacterForwardDirection);
    if (m_settings.showAllSides) {
        for (DamageSide side : {DamageSide::Front, DamageSide::Right, DamageSide::Back, DamageSide::Left}) {
            Flash(side);
        }
        return;
    }
    Flash(*m_lastSide);
}

void DamageHUD::Flash(DamageSide side) {
    Edge& edge = m_edges[Index(side)];
    if (edge.flashing) {
        return;
    }
    edge.flashing = true;
    // The blend starts from the colour on show, so the edge doesn't jump.
    edge.from = edge.color;
    edge.elapsed = 0.0f;
}

void DamageHUD::Advance(float seconds) {
    const float duration = std::max(m_settings.damageDuration, 0.0f);
    // One loop is a leg out and a leg back: with 0.5 seconds a leg and colorLoops 1 the flash
    // lasts 1 second. Zero or fewer loops leave a single leg out.
    const int32_t legs = m_settings.colorLoops > 0 ? 2 * m_settings.colorLoops : 1;
    for (Edge& edge : m_edges) {
        if (!edge.flashing) {
            continue;
        }
        edge.elapsed += seconds;
        // Testing the duration first also keeps zero out of the divisions below.
        if (duration <= 0.0f || edge.elapsed >= duration * static_cast<float>(legs)) {
            edge.flashing = false;
            edge.color = m_settings.defaultColor;
            continue;
        }
        // At 0.6 seconds with 0.5 a leg, 1.2 legs are done: legsDone is 1 and t is 0.2, so on the
        // way back the damage colour weighs 0.8.
        const float legsDone = std::floor(edge.elapsed / duration);
        const float t = edge.elapsed / duration - legsDone;
        // Even legs run toward the damage colour, odd ones back.
        const bool back = static_cast<int32_t>(legsDone) % 2 == 1;
        edge.color = glm::mix(edge.from, m_settings.damageColor, back ? 1.0f - t : t);
    }
}

}  // namespace GRVN::Game::UI::HUD
