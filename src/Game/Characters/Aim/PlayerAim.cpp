/*
 * Builds a fan-shaped aim mesh in front of the player and decides when automatic fire may start.
 * Init supplies the attack, the auto-shoot toggle and the weapon service, and creates the mesh;
 * until then Update returns at once. While aiming, Update casts the rays with GetHitPoints, hands
 * the points to UpdateCone and passes the enemy flag on to the colour and to UpdateAutoshoot,
 * which turns it into a timed trigger. The aiming distance follows the weapon through a listener
 * that ManageListeners adds and removes.
 */
#include "Game/Characters/Aim/PlayerAim.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/UI/HUD/IAutoShootHUD.h"
#include "Services/GameModes/Common/TeamCharacter.h"
#include "Services/Weapons/Data/WeaponData.h"
#include "Services/Weapons/IWeaponService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Characters::Aim {

void PlayerAim::Construct(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld) {
    m_physicsWorld = std::move(physicsWorld);
}

void PlayerAim::Awake() {
    // A renderer set beforehand through SetMeshRenderer wins; the lookup on the own object is only
    // the fallback.
    if (!m_meshRenderer) {
        m_meshRenderer = GetGameObject().GetComponent<engine::render::Renderer>();
    }
}

void PlayerAim::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void PlayerAim::SetAimColors(const glm::vec4& defaultColor, const glm::vec4& triggeredColor) {
    m_defaultAimColor = defaultColor;
    m_triggeredAimColor = triggeredColor;
}

void PlayerAim::Init(engine::Ref<Attacks::IRangedAttack> rangedAttack, float aimingAngleToAutoShoot,
                     std::shared_ptr<Game::UI::HUD::IAutoShootHUD> autoShootHUD,
                     std::shared_ptr<Services::Weapons::IWeaponService> weaponService) {
    m_mesh = std::make_shared<engine::render::Mesh>();
    // An existing MeshFilter is reused, so calling Init again swaps in the new mesh instead of
    // adding a second filter.
    engine::Ref<engine::render::MeshFilter> filter = GetGameObject().GetComponent<engine::render::MeshFilter>();
    if (!filter) {
        filter = GetGameObject().AddComponent<engine::render::MeshFilter>();
    }
    filter->SetMesh(m_mesh);
    // Half the full angle, because the fan opens to both sides of the forward direction: 30 gives
    // 15 each way.
    m_autoAimAngle = aimingAngleToAutoShoot * 0.5f;
    m_rangedAttack = std::move(rangedAttack);
    // The team is read once, here. Without a parent or a TeamCharacter on it the player counts as
    // team 0.
    m_playerTeamId = 0;
    if (engine::Transform* parent = GetTransform().Parent()) {
        if (auto team = parent->GetGameObject().GetComponent<Services::GameModes::Common::TeamCharacter>()) {
            m_playerTeamId = team->TeamId();
        }
    }
    // Must come before m_weaponService is replaced: the listener has to be removed from the old
    // service, which is out of reach afterwards.
    ManageListeners(false);
    m_autoShootHUD = std::move(autoShootHUD);
    m_weaponService = std::move(weaponService);
    ManageListeners(true);
    // The listener reports only switches, so the distance of the weapon already in hand is fetched
    // here. With no current weapon the earlier distance stays.
    if (m_weaponService) {
        if (const auto current = m_weaponService->CurrentWeapon()) {
            m_maxDistance = current->Info().AimingDistance;
        }
    }
    m_initialized = true;
}

bool PlayerAim::IsAutoShootingEnabled() const {
    if (!m_autoShootHUD) {
        return false;
    }
    const Game::UI::HUD::AutoShootState state = m_autoShootHUD->AutoShootState();
    return state == Game::UI::HUD::AutoShootState::ManualAndAutoShoot ||
           state == Game::UI::HUD::AutoShootState::OnlyAutoShoot;
}

void PlayerAim::Update() {
    if (!m_initialized) {
        return;
    }
    // Skips whole updates to save ray casts. With m_framesToSkipToUpdate at 2, two calls only
    // count and the third does the work; at 0 each call works.
    if (m_framesFromLastUpdate < m_framesToSkipToUpdate) {
        ++m_framesFromLastUpdate;
        return;
    }
    m_framesFromLastUpdate = 0;

    bool triggered = false;
    if (m_isAiming) {
        const Attacks::IRangedAttack* attack = m_rangedAttack.Get();
        // Without an attack the rays start from the cone's own position.
        const glm::vec3 start = attack ? attack->BulletSpawnPosition() : GetTransform().Position();
        GetHitPoints(start, FlatForward(), m_rays, m_hitPoints);
        UpdateCone(m_hitPoints.startPoints, m_hitPoints.endPoints);
        triggered = m_hitPoints.enemy;
    } else {
        m_mesh->Clear();
    }
    if (engine::render::Renderer* renderer = m_meshRenderer.Get()) {
        // Pending fire colours the cone whatever the rays found, while an enemy under the cone
        // does so only if auto-shooting is enabled.
        const bool hot = (IsAutoShootingEnabled() && triggered) || m_isFireTriggered;
        renderer->GetMaterial()->SetColor(hot ? m_triggeredAimColor : m_defaultAimColor);
    }
    // Also runs when not aiming, with triggered false, so that lowering the aim counts as misses
    // and lets the aim timer lapse.
    UpdateAutoshoot(triggered);
}

glm::vec3 PlayerAim::FlatForward() const {
    const engine::Transform* parent = GetTransform().Parent();
    glm::vec3 forward = parent ? parent->Forward() : GetTransform().Forward();
    forward.y = 0.0f;
    const float length = glm::length(forward);
    // A parent looking straight up or down has no flat direction. The zero vector returned then
    // avoids a division by zero, and GetHitPoints casts no rays for it.
    return length > 1e-5f ? forward / length : glm::vec3(0.0f);
}

void PlayerAim::GetHitPoints(const glm::vec3& start, const glm::vec3& direction, int32_t rays, HitPoints& out) const {
    // Clamped before the cast, since a negative count would turn into a huge unsigned size.
    const auto count = static_cast<std::size_t>(std::max(rays, 0));
    out.startPoints.resize(count);
    out.endPoints.resize(count);
    out.enemy = false;
    const glm::vec3 right = GetTransform().Right();
    engine::physics::QueryFilter filter;
    filter.layerMask = m_aimLayerMask;
    for (int32_t i = 0; i < rays; ++i) {
        // A lone ray would divide by zero: it is the middle of the fan.
        const float t = rays > 1 ? std::clamp(static_cast<float>(i) / static_cast<float>(rays - 1), 0.0f, 1.0f) : 0.5f;
        // Maps t from 0..1 to minus and plus the half angle. With five rays and a half angle of 15
        // the yaws are -15, -7.5, 0, 7.5 and 15.
        const float yaw = t * 2.0f * m_autoAimAngle - m_autoAimAngle;
        const glm::vec3 rayDirection = engine::math::YawRotation(yaw) * direction;
        // Spreads the origins along the cone's right axis, centred on start. A width of 0.5 puts
        // five rays at -0.25, -0.125, 0, 0.125 and 0.25, so the near edge is a line and not a
        // point.
        const glm::vec3 rayStart = start + (t - 0.5f) * m_coneStartWidth * right;
        out.startPoints[i] = rayStart;

        engine::physics::RaycastHit hit;
        if (m_physicsWorld && glm::length(rayDirection) > 0.0f &&
            m_physicsWorld->Raycast(engine::math::Ray(rayStart, rayDirection), m_maxDistance, hit, filter)) {
            // Whatever the ray hits ends the cone there, walls and dead characters included; only
            // the enemy flag depends on who was hit.
            out.endPoints[i] = hit.point;
            const engine::physics::Collider* collider = hit.collider.Get();
            const engine::Transform* owner = collider ? collider->GetTransform().Parent() : nullptr;
            if (owner) {
                const engine::GameObject& character = owner->GetGameObject();
                const auto health = character.GetComponent<Health::ICharacterHealth>();
                if (health && !health->IsDead()) {
                    const auto team = character.GetComponent<Services::GameModes::Common::TeamCharacter>();
                    out.enemy = !team || team->TeamId() != m_playerTeamId;
                }
            }
        } else {
            out.endPoints[i] = start + rayDirection * m_maxDistance;
        }
    }
}

void PlayerAim::UpdateCone(const std::vector<glm::vec3>& startPoints, const std::vector<glm::vec3>& endPoints) {
    const std::size_t n = startPoints.size();
    if (n < 2 || n != endPoints.size()) {
        engine::Log::Warning(MISMATCHED_POINTS_WARNING);
        return;
    }
    const engine::Transform& transform = GetTransform();
    m_vertices.clear();
    for (const glm::vec3& point : startPoints) {
        // The points arrive in world space, while the mesh is drawn relative to this object's
        // transform.
        m_vertices.push_back(transform.InverseTransformPoint(point));
    }
    for (const glm::vec3& point : endPoints) {
        m_vertices.push_back(transform.InverseTransformPoint(point));
    }
    m_triangles.clear();
    const auto count = static_cast<int32_t>(n);
    for (int32_t k = 0; k + 1 < count; ++k) {
        // Start points take indices 0 to n-1 and end points n to 2n-1, so each pair of
        // neighbouring rays spans a quad of two triangles. For n = 5 and k = 0 these are (0, 5, 6)
        // and (0, 6, 1). The index order sets which side faces front.
        m_triangles.insert(m_triangles.end(), {k, count + k, count + k + 1, k, count + k + 1, k + 1});
    }
    // The old triangles go first, so they never refer to vertices that a smaller new set lacks.
    m_mesh->Clear();
    m_mesh->SetVertices(m_vertices);
    m_mesh->SetTriangles(m_triangles);
    m_mesh->RecalculateNormals();
}

void PlayerAim::UpdateAutoshoot(bool triggered) {
    if (!IsAutoShootingEnabled()) {
        m_isAutoshootTriggered = false;
        return;
    }
    const double now = GetTime().TimeSinceStart();
    if (triggered) {
        m_aimFramesMissed = 0;
        // Only the first sighting starts the clock; later ones must not restart it, or the aim
        // time would never be reached.
        if (!m_aimStartTime) {
            m_aimStartTime = now;
        }
    } else if (++m_aimFramesMissed >= m_framesToLoseAim) {
        m_aimStartTime.reset();
        m_aimFramesMissed = 0;
    }
    // Frame times add up with rounding error: ten frames of 0.02 s must count as 0.2 s.
    m_isAutoshootTriggered =
        m_aimStartTime && now - *m_aimStartTime + AIM_TIME_TOLERANCE >= static_cast<double>(m_autoAimTime);
}

void PlayerAim::OnWeaponSwitched(std::shared_ptr<Services::Weapons::Data::WeaponData> weapon) {
    if (weapon) {
        m_maxDistance = weapon->Info().AimingDistance;
    }
}

void PlayerAim::ManageListeners(bool add) {
    // The flag keeps the listener from being added twice or removed when absent. Without a service
    // it stays false, so a later Init can still add it.
    if (add == m_listenersAdded || !m_weaponService) {
        return;
    }
    m_listenersAdded = add;
    // Built from the same object and method for both calls, so that Remove can find what Add
    // registered.
    const auto delegate = engine::MakeDelegate(this, &PlayerAim::OnWeaponSwitched);
    if (add) {
        m_weaponService->WeaponSwitched().Add(delegate);
    } else {
        m_weaponService->WeaponSwitched().Remove(delegate);
    }
}

void PlayerAim::OnDestroy() {
    // The weapon service is shared and may outlive this component, so it must not keep a delegate
    // pointing here.
    ManageListeners(false);
}

}  // namespace GRVN::Game::Characters::Aim
