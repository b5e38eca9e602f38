/*
 * Runs one flight of a pooled projectile and deals its damage. Init clears the body's old motion,
 * pushes it off and starts the effects; Update and OnCollisionEnter then watch for the end, which
 * goes through DirectHit, Explode or straight to ResetProjectile. The m_alive flag ties them
 * together: Init sets it, ResetProjectile clears it, and the callbacks that could end a flight do
 * nothing without it. The same object is launched again later, so what a flight changes on the
 * body, the ignored collider pairs and the trails has to be put back.
 */
#include "Game/Characters/Attacks/Projectiles/RangedProjectile.h"

#include <cmath>
#include <span>
#include <string>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Attacks/Projectiles/BulletTrailProvider.h"
#include "Game/Characters/Attacks/Projectiles/ExplosionDamage.h"
#include "Game/Characters/Attacks/Projectiles/ExplosionRadiusVFX.h"
#include "Game/Characters/Attacks/Projectiles/HitEffect.h"
#include "Game/Characters/Attacks/Projectiles/HitPointsVFX.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileExplodedEvent.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Scene/ICamerasProvider.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Utils/Extensions/CameraExtensions.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::physics::Collider;

// Lengths up to this count as zero, which keeps DirectionOf and Explode from dividing by almost
// nothing.
constexpr float MIN_VECTOR_LENGTH = 1e-5f;
const glm::quat IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

// Scales to length 1, or gives zero for a vector too short to have a direction. For example, (3,
// 0, 4) has length 5 and becomes (0.6, 0, 0.8).
glm::vec3 DirectionOf(const glm::vec3& vector) {
    const float length = glm::length(vector);
    return length <= MIN_VECTOR_LENGTH ? glm::vec3(0.0f) : vector / length;
}

// A zero direction has no heading and gives the identity rotation. Explode depends on this when a
// character's position coincides with the blast's center.
glm::quat LookAlong(const glm::vec3& direction) {
    return glm::length(direction) <= MIN_VECTOR_LENGTH ? IDENTITY : engine::math::LookRotation(direction);
}

// The trails follow the effect's own movement in flight and stop inheriting it once the
// effect goes back, so a reused effect starts without the last flight's motion.
void SetTrailsVelocityMode(const Ref<GameObject>& effect, engine::render::ParticleVelocityMode mode) {
    GameObject* object = effect.Get();
    if (!object) {
        return;
    }
    if (Ref<BulletTrailProvider> trails = object->GetComponent<BulletTrailProvider>()) {
        for (const Ref<engine::render::ParticleSystem>& trail : trails->BulletTrails()) {
            if (engine::render::ParticleSystem* system = trail.Get()) {
                system->SetVelocityMode(mode);
            }
        }
    }
}

}  // namespace

glm::vec3 RangedProjectile::Position() const {
    return GetTransform().Position();
}

void RangedProjectile::Init(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                            std::shared_ptr<::QModules::EventsManager::IEventBus> eventBus,
                            std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                            const Data::ShooterInformation& shooterInformation,
                            std::shared_ptr<const ProjectileViewSettings> projectileViewSettings,
                            const Services::Weapons::Data::WeaponInfo& weaponInfo, const glm::vec3& weaponSpawnPosition,
                            const glm::vec3& attackPoint, const Colliders& shooterColliders,
                            const glm::vec3& shootingVector, bool shootingVectorIsShootingDirection) {
    m_poolFactory = std::move(poolFactory);
    m_eventBus = std::move(eventBus);
    m_camerasProvider = std::move(camerasProvider);
    m_shooterInformation = shooterInformation;
    m_projectileViewSettings = std::move(projectileViewSettings);
    // The flight keeps its own copy, so its damage, radius and lifetime stay those of the weapon
    // that fired it.
    m_weaponInfo = weaponInfo;
    m_shooterColliders = shooterColliders;
    m_attackPoint = attackPoint;
    m_velocity = static_cast<float>(m_weaponInfo.BulletVelocity);
    m_maxLifeTime = m_weaponInfo.BulletLifetime;

    // Has to follow the assignment of m_shooterColliders, which it walks through. Without it the
    // projectile could hit its own shooter at the muzzle.
    IgnoreShooterColliders(true);
    if (engine::physics::Rigidbody* body = m_body.Get()) {
        // The push below is added to the velocity the body already has, so what is left of the
        // last flight must go first. Collision detection was switched off by ResetProjectile.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetDetectCollisions(true);
    }

    // The vector is either a direction already or a target point, from which the attack point is
    // subtracted. With the attack point (1, 1, 0) and the target (1, 1, 5) the difference is (0,
    // 0, 5) and the direction (0, 0, 1).
    m_shootingDirection =
        DirectionOf(shootingVectorIsShootingDirection ? shootingVector : shootingVector - attackPoint);
    if (engine::physics::Rigidbody* body = m_body.Get()) {
        body->AddForce(m_shootingDirection * m_velocity, engine::physics::ForceMode::VelocityChange);
    }

    const ProjectileViewSettings& look = *m_projectileViewSettings;
    const glm::vec3 position = GetTransform().Position();
    const glm::quat rotation = GetTransform().Rotation();
    if (!look.spawnedEffect.empty() && IsInView(position)) {
        m_poolFactory->Spawn(look.spawnedEffect, weaponSpawnPosition, rotation, DELAY_DESPAWN_EFFECTS, {});
    }
    m_mainEffect = {};
    m_mainEffectDespawned = false;
    if (!look.mainEffect.empty()) {
        // Spawned with a delay of 0, unlike the timed effects: DespawnMainEffect hands this one
        // back when the flight ends.
        m_mainEffect = m_poolFactory->Spawn(look.mainEffect, position, rotation, 0.0f, {});
        if (GameObject* effect = m_mainEffect.Get()) {
            if (Ref<ExplosionRadiusVFX> radius = effect->GetComponent<ExplosionRadiusVFX>()) {
                radius->SetRadius(m_weaponInfo.ExplosionRadius, true);
                // The same time span that Update counts down for the projectile.
                radius->SetDuration(m_weaponInfo.BulletLifetime);
            }
            SetTrailsVelocityMode(m_mainEffect, engine::render::ParticleVelocityMode::Local);
        }
    }
    // Set after the rest of the launch state, as it opens the flight to Update and
    // OnCollisionEnter.
    m_alive = true;
    m_lifeTimeLeft = m_maxLifeTime;
}

void RangedProjectile::FixedUpdate() {
    engine::physics::Rigidbody* body = m_body.Get();
    if (!body) {
        return;
    }
    const glm::vec3 velocity = body->Velocity();
    // The threshold also keeps a resting body from causing a division by zero.
    if (glm::length(velocity) > MIN_TURN_SPEED) {
        GetTransform().SetRotation(engine::math::LookRotation(velocity / glm::length(velocity)));
    }
}

void RangedProjectile::Update() {
    if (!m_alive) {
        return;
    }
    // The effect comes from its own pool and is not attached to the projectile, so its position is
    // copied each frame. Its rotation is not updated here.
    if (GameObject* effect = m_mainEffect.Get()) {
        effect->GetTransform().SetPosition(GetTransform().Position());
    }
    // Reaching exactly 0 ends the flight: a lifetime of 2 seconds with frames of 0.5 seconds ends
    // on the fourth frame.
    m_lifeTimeLeft -= App().GetTime().DeltaTime();
    if (m_lifeTimeLeft > 0.0f) {
        return;
    }
    // Only a projectile without impact on collision explodes when its time is up. One that has
    // both impact on collision and a blast radius takes the other branch and goes without a blast.
    if (!m_weaponInfo.ImpactOnCollision && m_weaponInfo.ExplosionRadius > 0.0f) {
        Explode(GetTransform().Position(), GetTransform().Rotation());
    } else {
        // A bullet that met nothing, or a projectile that neither hits nor explodes, just goes.
        ResetProjectile(0.0f);
    }
}

// Several contacts can be reported for one flight. The first one that counts ends it, and later
// ones find m_alive false, so a shot deals its damage once. The contact count is tested because
// contacts[0] is read below.
void RangedProjectile::OnCollisionEnter(const engine::physics::Collision& collision) {
    // Projectiles without impact on collision (grenades) bounce off what they meet.
    if (!m_alive || !m_weaponInfo.ImpactOnCollision || collision.contactCount <= 0) {
        return;
    }
    const glm::vec3 point = collision.contacts[0].point;
    const glm::vec3 normal = collision.contacts[0].normal;
    if (m_weaponInfo.ExplosionRadius > 0.0f) {
        Explode(point, LookAlong(normal));
        return;
    }
    DirectHit(collision, point, normal);
}

void RangedProjectile::DirectHit(const engine::physics::Collision& collision, const glm::vec3& point,
                                 const glm::vec3& normal) {
    const ProjectileViewSettings& look = *m_projectileViewSettings;
    const bool inView = IsInView(GetTransform().Position());
    // Moved off the surface along the normal: with an offset of 0.05 and the normal (0, 1, 0), a
    // hit at height 0 puts the effect at height 0.05.
    const glm::vec3 effectPoint = point + normal * m_collideOffset;

    Ref<Health::ICharacterHealth> health;
    if (Collider* hit = collision.collider.Get()) {
        // The health is looked up on the collider's direct parent, here and in Explode. A collider
        // without a parent, or whose parent has no health, is treated as scenery.
        if (engine::Transform* parent = hit->GetTransform().Parent()) {
            health = parent->GetGameObject().GetComponent<Health::ICharacterHealth>();
        }
    }
    if (health) {
        // Damage does not depend on the camera; only the blood is left out when the projectile is
        // out of view.
        health->DealDamage(static_cast<float>(m_weaponInfo.Damage), m_shooterInformation);
        if (inView) {
            SpawnBlood(effectPoint, LookAlong(-normal), m_weaponInfo.Damage);
        }
    } else if (!look.hitEffect.empty()) {
        Ref<GameObject> effect =
            m_poolFactory->Spawn(look.hitEffect, effectPoint, LookAlong(normal), DELAY_DESPAWN_EFFECTS, {});
        if (GameObject* object = effect.Get()) {
            if (Ref<HitEffect> hitEffect = object->GetComponent<HitEffect>()) {
                // The impact effect is spawned out of view as well, and is told here whether it
                // can be seen.
                hitEffect->Setup(inView, true);
            }
        }
    }
    ResetProjectile(DELAY_DESPAWN_EFFECTS);
}

void RangedProjectile::Explode(const glm::vec3& center, const glm::quat& rotation) {
    const ProjectileViewSettings& look = *m_projectileViewSettings;
    const float radius = m_weaponInfo.ExplosionRadius;
    // Stops physics from moving the body while the blast is handled. ResetProjectile makes it
    // dynamic again for the next launch.
    if (engine::physics::Rigidbody* body = m_body.Get()) {
        body->SetIsKinematic(true);
    }
    if (!look.hitEffect.empty()) {
        Ref<GameObject> effect =
            m_poolFactory->Spawn(look.hitEffect, center, rotation, DELAY_DESPAWN_EXPLOSION_EFFECT, {});
        if (GameObject* object = effect.Get()) {
            if (Ref<ExplosionRadiusVFX> radiusVfx = object->GetComponent<ExplosionRadiusVFX>()) {
                radiusVfx->SetRadius(radius, false);
            }
        }
    }

    std::size_t found = 0;
    // If the physics world is gone, nobody is found and hurt, but the event is still sent and the
    // projectile still goes back.
    if (const std::shared_ptr<engine::physics::PhysicsWorld> physics = m_physicsWorld.lock()) {
        engine::physics::QueryFilter filter;
        // The mask has one bit per layer, so a layer numbered 3 would give 8.
        filter.layerMask = 1u << k::Layers::CHARACTER_BULLET_BODY;
        found = physics->OverlapSphere(center, radius, std::span(m_collidersBuffer), filter);
    }
    for (std::size_t index = 0; index < found; ++index) {
        // Taken out of the buffer first: a damage listener may destroy what it points to.
        const Ref<Collider> collider = std::exchange(m_collidersBuffer[index], Ref<Collider>());
        Collider* hit = collider.Get();
        engine::Transform* parentTransform = hit ? hit->GetTransform().Parent() : nullptr;
        GameObject* parent = parentTransform ? &parentTransform->GetGameObject() : nullptr;
        if (!parent) {
            continue;
        }
        Ref<Health::ICharacterHealth> health = parent->GetComponent<Health::ICharacterHealth>();
        if (!health) {
            continue;
        }
        // Measured to the parent's position and not to the collider that overlapped the sphere, so
        // the distance can be larger than the radius.
        const glm::vec3 parentPosition = parent->GetTransform().Position();
        const float distance = glm::distance(center, parentPosition);
        const glm::vec3 direction =
            distance <= MIN_VECTOR_LENGTH ? glm::vec3(0.0f) : (parentPosition - center) / distance;
        // Replaces the launch direction with the one from the blast's center to this character,
        // before the damage call passes the information on.
        m_shooterInformation.UpdateShootingVector(direction);
        const float damage = ExplosionDamage::At(static_cast<float>(m_weaponInfo.Damage), distance, radius,
                                                 m_weaponInfo.ExplosionMinPercentDamage);
        health->DealDamage(damage, m_shooterInformation, Health::DeathReason::RagDoll);
        // The health gets the exact damage, while the number shown is cut to a whole one: 37.8
        // appears as 37.
        SpawnBlood(parentPosition, LookAlong(-direction), static_cast<int32_t>(damage));
    }
    // Empties the slots the loop above did not take from, so no collider reference stays behind
    // after the blast.
    for (std::size_t index = found; index < m_collidersBuffer.size(); ++index) {
        m_collidersBuffer[index] = {};
    }

    // Sent once per blast, after the damage, even when nobody was hit.
    ProjectileExplodedEvent exploded;
    exploded.position = center;
    exploded.shooterInformation = m_shooterInformation;
    exploded.explosionRadius = radius;
    if (m_eventBus) {
        m_eventBus->Send(exploded);
    }
    ResetProjectile(0.0f);
}

void RangedProjectile::SpawnBlood(const glm::vec3& position, const glm::quat& rotation, int32_t hitPoints) {
    const ProjectileViewSettings& look = *m_projectileViewSettings;
    if (look.bloodEffect.empty()) {
        return;
    }
    Ref<GameObject> blood = m_poolFactory->Spawn(look.bloodEffect, position, rotation, DELAY_DESPAWN_BLOOD_EFFECT, {});
    GameObject* object = blood.Get();
    if (!object) {
        return;
    }
    Ref<HitPointsVFX> number = object->GetComponent<HitPointsVFX>();
    if (!number) {
        return;
    }
    // Only the local player's shots show their damage.
    const bool byLocalPlayer = m_shooterInformation.CharacterId() == std::optional<std::string>("0");
    // Called in both cases, because a reused effect may still have the setting of its last use.
    number->ShowHitPoints(byLocalPlayer);
    if (byLocalPlayer) {
        number->SetHitPoints(hitPoints);
        const Ref<engine::render::Camera> camera =
            m_camerasProvider ? m_camerasProvider->MainCamera() : Ref<engine::render::Camera>();
        number->SetCameraTransform(camera ? &camera->GetTransform() : nullptr);
    }
}

// Ends the flight once; a further call returns at the top, so the projectile can't be handed to
// its pool twice.
void RangedProjectile::ResetProjectile(float delay) {
    if (!m_alive) {
        return;
    }
    DespawnMainEffect(delay);
    m_alive = false;
    if (engine::physics::Rigidbody* body = m_body.Get()) {
        body->SetDetectCollisions(false);
        body->SetIsKinematic(false);
    }
    GetGameObject().SetActive(false);
    // Undoes the pairs set in Init while m_shooterColliders still holds this flight's shooter. The
    // next launch may come from someone else, and this shooter must be hittable again.
    IgnoreShooterColliders(false);
    // The pool is chosen by template name, so this has to be the name the projectile was spawned
    // with.
    m_poolFactory->Despawn(m_projectileViewSettings->projectile, GetGameObject().GetRef(), delay, {});
}

void RangedProjectile::DespawnMainEffect(float delay) {
    if (m_mainEffectDespawned) {
        return;
    }
    m_mainEffectDespawned = true;
    // Taken out of the member before the despawn, so Update can no longer move an effect that
    // belongs to the pool again.
    const Ref<GameObject> effect = std::exchange(m_mainEffect, Ref<GameObject>());
    if (!effect.IsAlive()) {
        return;
    }
    // The callback captures nothing and works on the object it is given, so it doesn't depend on
    // this projectile when it runs.
    m_poolFactory->Despawn(m_projectileViewSettings->mainEffect, effect, delay, [](const Ref<GameObject>& object) {
        SetTrailsVelocityMode(object, engine::render::ParticleVelocityMode::World);
    });
}

// Switches collisions between the projectile and each living shooter collider. Colliders destroyed
// during the flight are skipped.
void RangedProjectile::IgnoreShooterColliders(bool ignore) {
    const std::shared_ptr<engine::physics::PhysicsWorld> physics = m_physicsWorld.lock();
    Collider* own = m_collider.Get();
    if (!physics || !own) {
        return;
    }
    for (const Ref<Collider>& shooterCollider : m_shooterColliders) {
        if (Collider* other = shooterCollider.Get()) {
            physics->IgnoreCollision(*own, *other, ignore);
        }
    }
}

// Without a main camera nothing counts as in view, so the muzzle effect and the blood of a direct
// hit are left out.
bool RangedProjectile::IsInView(const glm::vec3& position) const {
    const Ref<engine::render::Camera> camera =
        m_camerasProvider ? m_camerasProvider->MainCamera() : Ref<engine::render::Camera>();
    return camera && Utils::CameraExtensions::IsInCameraFrustrum(*camera, position, VIEW_PORT_OFFSET);
}

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
