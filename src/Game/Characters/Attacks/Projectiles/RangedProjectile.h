#pragma once

#include <array>
#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <utility>

#include "Game/Characters/Attacks/Projectiles/IRangedProjectile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {
class Rigidbody;
struct Collision;
}  // namespace engine::physics

namespace GRVN::Game::Characters::Attacks::Projectiles {

// The pooled physics projectile on a look's projectile template. After Init it flies along
// its direction and ends exactly once per launch: on a contact when its weapon has impact on
// collision (a direct hit, or an explosion when the weapon has a blast radius), or when its
// lifetime runs out (an explosion with a blast radius, else it just goes). Ending deactivates
// it at once and hands it back to its pool, after 1 second when it hit something. Its effects
// come from their pools and go back by themselves. Main thread only.
class RangedProjectile : public engine::di::Injectable<RangedProjectile, engine::Behaviour>, public IRangedProjectile {
public:
    static constexpr float DELAY_DESPAWN_EFFECTS = 1.0f;
    static constexpr float DELAY_DESPAWN_EXPLOSION_EFFECT = 2.0f;
    static constexpr float DELAY_DESPAWN_BLOOD_EFFECT = 3.0f;
    // Only this many colliders count in one blast.
    static constexpr std::size_t COLLIDERS_BUFFER_SIZE = 16;
    // Below this speed the projectile keeps its heading.
    static constexpr float MIN_TURN_SPEED = 0.01f;
    // The margin of the viewport test beyond each side of the main camera's view.
    static constexpr glm::vec2 VIEW_PORT_OFFSET{0.2f, 0.1f};

    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld) { m_physicsWorld = physicsWorld; }

    void SetCollider(engine::Ref<engine::physics::Collider> collider) { m_collider = std::move(collider); }
    void SetBody(engine::Ref<engine::physics::Rigidbody> body) { m_body = std::move(body); }
    // How far along the contact normal impact effects appear.
    void SetCollideOffset(float offset) { m_collideOffset = offset; }

    bool Alive() const override { return m_alive; }
    float LifeTimeLeft() const override { return m_lifeTimeLeft; }
    const Services::Weapons::Data::WeaponInfo& WeaponInfo() const override { return m_weaponInfo; }
    glm::vec3 Position() const override;

    void Init(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
              std::shared_ptr<::QModules::EventsManager::IEventBus> eventBus,
              std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
              const Data::ShooterInformation& shooterInformation,
              std::shared_ptr<const ProjectileViewSettings> projectileViewSettings,
              const Services::Weapons::Data::WeaponInfo& weaponInfo, const glm::vec3& weaponSpawnPosition,
              const glm::vec3& attackPoint, const Colliders& shooterColliders, const glm::vec3& shootingVector,
              bool shootingVectorIsShootingDirection) override;

protected:
    // Before each physics step: turns the projectile along its velocity.
    void FixedUpdate() override;
    // Keeps the main effect on the projectile and counts the lifetime down in scaled time.
    void Update() override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

private:
    void DirectHit(const engine::physics::Collision& collision, const glm::vec3& point, const glm::vec3& normal);
    void Explode(const glm::vec3& center, const glm::quat& rotation);
    // Ends the flight now and hands the projectile back after `delay` seconds.
    void ResetProjectile(float delay);
    void DespawnMainEffect(float delay);
    void SpawnBlood(const glm::vec3& position, const glm::quat& rotation, int32_t hitPoints);
    void IgnoreShooterColliders(bool ignore);
    bool IsInView(const glm::vec3& position) const;

    engine::Ref<engine::physics::Collider> m_collider;
    engine::Ref<engine::physics::Rigidbody> m_body;
    float m_collideOffset = 0.05f;
    std::weak_ptr<engine::physics::PhysicsWorld> m_physicsWorld;

    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> m_poolFactory;
    std::shared_ptr<::QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Scene::ICamerasProvider> m_camerasProvider;
    Data::ShooterInformation m_shooterInformation;
    std::shared_ptr<const ProjectileViewSettings> m_projectileViewSettings;
    Services::Weapons::Data::WeaponInfo m_weaponInfo;
    Colliders m_shooterColliders;
    glm::vec3 m_attackPoint{0.0f};
    glm::vec3 m_shootingDirection{0.0f};
    float m_velocity = 1.0f;
    float m_maxLifeTime = 10.0f;
    bool m_alive = false;
    float m_lifeTimeLeft = 0.0f;
    engine::Ref<engine::GameObject> m_mainEffect;
    bool m_mainEffectDespawned = false;
    std::array<engine::Ref<engine::physics::Collider>, COLLIDERS_BUFFER_SIZE> m_collidersBuffer{};
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
