/*
 * Stores who fired a shot and with what effect, and compares two such records by shooter and
 * frame.
 */
#include "Game/Characters/Data/ShooterInformation.h"

#include <fmt/format.h>

#include <cstdlib>

namespace GRVN::Game::Characters::Data {

ShooterInformation::ShooterInformation(Data::CharacterType characterType, std::optional<std::string> characterId,
                                       glm::vec3 shootingVector, float ragdollImpulse, float audibleRadius,
                                       int32_t damage, engine::TransformRef shooterTransform, bool isCollision,
                                       int32_t frameCount)
    : m_characterType(characterType),
      m_characterId(std::move(characterId)),
      m_shootingVector(shootingVector),
      m_ragdollImpulse(ragdollImpulse),
      m_audibleRadius(audibleRadius),
      m_damage(damage),
      m_shooterTransform(std::move(shooterTransform)),
      m_frameCount(frameCount),
      m_isCollision(isCollision) {}

// Direction, damage and the other shot values play no part. Two missing ids are equal, but a
// missing id differs from an empty one.
bool ShooterInformation::IsSimilarShooterInformation(const ShooterInformation& other,
                                                     int32_t allowedFrameCountOffset) const {
    // Widened to 64 bits so the subtraction cannot overflow. With an offset of 3, frames 100 and
    // 103 match in either order, 100 and 104 do not.
    const int64_t frameDistance = std::llabs(static_cast<int64_t>(m_frameCount) - other.m_frameCount);
    return m_characterType == other.m_characterType && m_characterId == other.m_characterId &&
           frameDistance <= allowedFrameCountOffset;
}

std::string ShooterInformation::ToString() const {
    // A missing id prints the same as an empty one.
    return fmt::format("characterType={}, characterId={}", engine::EnumToString(m_characterType),
                       m_characterId.value_or(""));
}

}  // namespace GRVN::Game::Characters::Data
