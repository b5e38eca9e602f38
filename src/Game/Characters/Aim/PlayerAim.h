#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Characters/Aim/IPlayerAim.h"
#include "engine/core/Behaviour.h"
#include "engine/di/Injectable.h"

namespace engine::physics {
class PhysicsWorld;
}
namespace engine::render {
class Mesh;
class Renderer;
}  // namespace engine::render
namespace GRVN::Services::Weapons::Data {
class WeaponData;
}

namespace GRVN::Game::Characters::Aim {

// The aim cone on a child object of the local player's root, with a MeshFilter and a Renderer
// of its own. Rays start around the ranged attack's bullet spawn point and fan across the
// parent's flattened forward; a ray counts a character when its collider's parent object carries
// a living ICharacterHealth, an enemy when that object has no TeamCharacter or one of another
// team than the cone's parent. The last such ray in order decides. Per frame while shown (after
// Init), in Update. Needs the physics world (Construct) for its rays.
class PlayerAim : public engine::di::Injectable<PlayerAim, engine::Behaviour>, public IPlayerAim {
public:
    static constexpr const char* MISMATCHED_POINTS_WARNING = "Mismatched or insufficient points.";
    // Seconds by which a target's time in the cone may fall short of the aim time and still
    // count, for the rounding of summed frame times.
    static constexpr double AIM_TIME_TOLERANCE = 1e-5;

    // The cast's outcome: `rays` start and end points and whether an enemy is under the cone.
    struct HitPoints {
        std::vector<glm::vec3> startPoints;
        std::vector<glm::vec3> endPoints;
        bool enemy = false;
    };

    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld);

    void SetActive(bool active) override;
    void Init(engine::Ref<Attacks::IRangedAttack> rangedAttack, float aimingAngleToAutoShoot,
              std::shared_ptr<Game::UI::HUD::IAutoShootHUD> autoShootHUD,
              std::shared_ptr<Services::Weapons::IWeaponService> weaponService) override;
    bool IsAutoshootTriggered() const override { return m_isAutoshootTriggered; }
    bool IsAiming() const override { return m_isAiming; }
    void SetIsAiming(bool aiming) override { m_isAiming = aiming; }
    void SetFireTriggered(bool triggered) override { m_isFireTriggered = triggered; }
    // The toggle lets the cone fire: ManualAndAutoShoot or OnlyAutoShoot. False without a toggle.
    bool IsAutoShootingEnabled() const;
    void SetAimingDistance(float distance) { m_maxDistance = distance; }
    float AimingDistance() const { return m_maxDistance; }

    // Template settings.
    void SetMeshRenderer(engine::Ref<engine::render::Renderer> renderer) { m_meshRenderer = std::move(renderer); }
    void SetAimLayerMask(uint32_t mask) { m_aimLayerMask = mask; }
    void SetFramesToSkipToUpdate(int32_t frames) { m_framesToSkipToUpdate = frames; }
    void SetFramesToLoseAim(int32_t frames) { m_framesToLoseAim = frames; }
    void SetAutoAimTime(float seconds) { m_autoAimTime = seconds; }
    void SetAimColors(const glm::vec4& defaultColor, const glm::vec4& triggeredColor);
    void SetConeStartWidth(float width) { m_coneStartWidth = width; }
    void SetRays(int32_t rays) { m_rays = rays; }

    // Casts `rays` rays from around `start` across `direction` into `out`, reusing its storage.
    // A single ray is the middle one.
    void GetHitPoints(const glm::vec3& start, const glm::vec3& direction, int32_t rays, HitPoints& out) const;
    // Fills the mesh with the strip between the start and end points, in the cone's local space;
    // fewer than two points or counts that differ log the warning and leave the mesh alone.
    void UpdateCone(const std::vector<glm::vec3>& startPoints, const std::vector<glm::vec3>& endPoints);
    const std::shared_ptr<engine::render::Mesh>& ConeMesh() const { return m_mesh; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateAutoshoot(bool triggered);
    void OnWeaponSwitched(std::shared_ptr<Services::Weapons::Data::WeaponData> weapon);
    void ManageListeners(bool add);
    glm::vec3 FlatForward() const;

    float m_maxDistance = 10.0f;
    engine::Ref<engine::render::Renderer> m_meshRenderer;
    uint32_t m_aimLayerMask = 0xFFFFFFFFu;
    int32_t m_framesToSkipToUpdate = 0;
    int32_t m_framesToLoseAim = 2;
    float m_autoAimTime = 0.2f;
    glm::vec4 m_defaultAimColor{1.0f, 1.0f, 1.0f, 0.3f};
    glm::vec4 m_triggeredAimColor{1.0f, 0.2f, 0.2f, 0.5f};
    float m_coneStartWidth = 0.5f;
    int32_t m_rays = 5;
    bool m_isAutoshootTriggered = false;
    bool m_isAiming = false;
    std::shared_ptr<engine::render::Mesh> m_mesh;
    int32_t m_framesFromLastUpdate = 0;
    float m_autoAimAngle = 0.0f;
    int32_t m_aimFramesMissed = 0;
    std::optional<double> m_aimStartTime;
    engine::Ref<Attacks::IRangedAttack> m_rangedAttack;
    std::shared_ptr<Game::UI::HUD::IAutoShootHUD> m_autoShootHUD;
    std::shared_ptr<Services::Weapons::IWeaponService> m_weaponService;
    bool m_isFireTriggered = false;
    int32_t m_playerTeamId = 0;
    bool m_listenersAdded = false;
    bool m_initialized = false;
    std::shared_ptr<engine::physics::PhysicsWorld> m_physicsWorld;
    // Reused from frame to frame.
    HitPoints m_hitPoints;
    std::vector<glm::vec3> m_vertices;
    std::vector<int32_t> m_triangles;
};

}  // namespace GRVN::Game::Characters::Aim
