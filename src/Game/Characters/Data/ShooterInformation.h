#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "Game/Characters/Data/CharacterType.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::Data {

// The one damage record: who shot, in which direction, how hard and when. A default record
// (every field zero or none, kind Unknown) is a death without a shooter, such as the dead zone's.
class ShooterInformation {
public:
    ShooterInformation() = default;
    // `frameCount` is the engine's frame number now (Time::FrameCount()).
    ShooterInformation(Data::CharacterType characterType, std::optional<std::string> characterId,
                       glm::vec3 shootingVector, float ragdollImpulse, float audibleRadius, int32_t damage,
                       engine::TransformRef shooterTransform, bool isCollision, int32_t frameCount);

    Data::CharacterType CharacterType() const { return m_characterType; }
    // "0" for the local player, a bot's id, or a police officer's or guard's object name;
    // none for a vehicle's hit.
    const std::optional<std::string>& CharacterId() const { return m_characterId; }
    // Always a direction (not normalised), never a point.
    const glm::vec3& ShootingVector() const { return m_shootingVector; }
    float RagdollImpulse() const { return m_ragdollImpulse; }
    float AudibleRadius() const { return m_audibleRadius; }
    int32_t Damage() const { return m_damage; }
    // The shooter's root; may be empty.
    const engine::TransformRef& ShooterTransform() const { return m_shooterTransform; }
    int32_t FrameCount() const { return m_frameCount; }
    bool IsCollision() const { return m_isCollision; }

    void UpdateShootingVector(const glm::vec3& vector) { m_shootingVector = vector; }

    // Same kind, same id (two absent ids are equal), and this record's frame within
    // `allowedFrameCountOffset` frames of the other's, bounds included.
    bool IsSimilarShooterInformation(const ShooterInformation& other, int32_t allowedFrameCountOffset) const;

    // "characterType={0}, characterId={1}".
    std::string ToString() const;

private:
    Data::CharacterType m_characterType = Data::CharacterType::Unknown;
    std::optional<std::string> m_characterId;
    glm::vec3 m_shootingVector{0.0f};
    float m_ragdollImpulse = 0.0f;
    float m_audibleRadius = 0.0f;
    int32_t m_damage = 0;
    engine::TransformRef m_shooterTransform;
    int32_t m_frameCount = 0;
    bool m_isCollision = false;
};

}  // namespace GRVN::Game::Characters::Data
