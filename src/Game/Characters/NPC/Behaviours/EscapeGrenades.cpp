/*
 * Steers a navigation agent away from grenades near the character. Each permitted update filters
 * the stored list through BotsBehaviour::CheckGrenades, announces a change of the reacting flag,
 * and then either restores the default speed or boosts it and sets a new destination. The agent's
 * own speed is the only record of a boost: a speed equal to the default means none is active. Init
 * must supply the update handler first, since Update does nothing without it.
 */
#include "Game/Characters/NPC/Behaviours/EscapeGrenades.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

namespace GRVN::Game::Characters::NPC::Behaviours {

void EscapeGrenades::Init(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler) {
    m_updateExecutionHandler = std::move(updateExecutionHandler);
    m_activeGrenades.clear();
}

void EscapeGrenades::SetConfigValues(float defaultSpeed, float runningSpeed, float angularSpeed,
                                     float multiplierExplosionRadiusToEscape,
                                     float minMultiplierSpeedEscapingFromGrenade,
                                     float maxMultiplierSpeedEscapingFromGrenade) {
    m_defaultSpeed = defaultSpeed;
    m_defaultRunningSpeed = runningSpeed;
    m_defaultAngularSpeed = angularSpeed;
    m_multiplierExplosionRadiusToEscape = multiplierExplosionRadiusToEscape;
    m_minMultiplierSpeedEscapingFromGrenade = minMultiplierSpeedEscapingFromGrenade;
    m_maxMultiplierSpeedEscapingFromGrenade = maxMultiplierSpeedEscapingFromGrenade;
    // Without an agent yet, the values are only stored and the agent's speeds stay as they are.
    if (engine::navigation::NavMeshAgent* agent = m_agent.Get()) {
        agent->SetSpeed(runningSpeed);
        agent->SetAngularSpeed(angularSpeed);
    }
}

void EscapeGrenades::CheckGrenadeThrown(engine::Ref<Attacks::Projectiles::IRangedProjectile> rangedProjectile) {
    m_activeGrenades.push_back(std::move(rangedProjectile));
}

// The reacting flag is left alone; the next permitted Update finds no grenade, lowers it and
// raises the event.
void EscapeGrenades::Clear() {
    m_activeGrenades.clear();
    RestoreSpeed();
}

bool EscapeGrenades::AtDefaultSpeed(float speed, float defaultSpeed) {
    // For a speed of 5 the tolerance is 5e-6. The second term keeps it above zero, as the strict
    // comparison would otherwise fail for 0 against 0.
    const float tolerance = std::max(1e-6f * std::max(std::abs(speed), std::abs(defaultSpeed)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(speed - defaultSpeed) < tolerance;
}

void EscapeGrenades::Awake() {
    // An agent given through SetAgent beforehand is kept.
    if (!m_agent) {
        m_agent = GetGameObject().GetComponent<engine::navigation::NavMeshAgent>();
    }
}

void EscapeGrenades::Update() {
    if (!m_updateExecutionHandler || !m_updateExecutionHandler->ExecuteUpdate()) {
        return;
    }
    const bool wasReacting = m_reactingToGrenade;
    const glm::vec3 position = GetTransform().Position();
    const std::optional<BotsBehaviour::Grenades> reachable =
        BotsBehaviour::CheckGrenades(position, m_activeGrenades, m_multiplierExplosionRadiusToEscape);
    m_reactingToGrenade = reachable.has_value();
    // Raised after the flag is stored, so listeners read the new value. `reachable` is a local
    // copy, so a listener that calls Clear does not empty it.
    if (m_reactingToGrenade != wasReacting) {
        m_reactingFromGrenadeChanged.Invoke();
    }
    if (!m_reactingToGrenade) {
        RestoreSpeed();
        return;
    }
    // A listener may have destroyed the character or its agent.
    engine::navigation::NavMeshAgent* agent = m_agent.Get();
    if (agent == nullptr) {
        return;
    }
    // Zero when the grenades' mean lies on the character; the destination is then its own
    // position.
    const glm::vec3 direction = BotsBehaviour::GetEscapeDirection(position, *reachable);
    BoostSpeed();
    agent->SetDestination(position + direction * MULTIPLIER_DIRECTION_DISTANCE_TO_ESCAPE);
}

void EscapeGrenades::BoostSpeed() {
    engine::navigation::NavMeshAgent* agent = m_agent.Get();
    // Any other speed counts as already boosted, so one draw lasts the whole escape. With default
    // 2, running 4 and a multiplier of 1.5 the speed becomes 6, and later turns leave it.
    if (agent == nullptr || !AtDefaultSpeed(agent->Speed(), m_defaultSpeed)) {
        return;
    }
    const float multiplier =
        App().GetRandom().Range(m_minMultiplierSpeedEscapingFromGrenade, m_maxMultiplierSpeedEscapingFromGrenade);
    agent->SetSpeed(multiplier * m_defaultRunningSpeed);
    agent->SetAngularSpeed(multiplier * m_defaultAngularSpeed);
}

void EscapeGrenades::RestoreSpeed() {
    engine::navigation::NavMeshAgent* agent = m_agent.Get();
    // Only the speed is tested, so the angular speed must be changed together with it to be
    // restored here.
    if (agent == nullptr || AtDefaultSpeed(agent->Speed(), m_defaultSpeed)) {
        return;
    }
    agent->SetSpeed(m_defaultSpeed);
    agent->SetAngularSpeed(m_defaultAngularSpeed);
}

}  // namespace GRVN::Game::Characters::NPC::Behaviours
