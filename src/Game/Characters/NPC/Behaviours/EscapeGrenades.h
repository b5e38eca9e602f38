#pragma once

#include <memory>

#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventSource.h"
#include "engine/core/Ref.h"

namespace engine::navigation {
class NavMeshAgent;
}

namespace GRVN::Game::Characters::NPC::Behaviours {

// A character's run from thrown grenades. Its owner hands it every grenade thrown; on the
// character's staggered turns it reacts while a live one lies within its explosion radius x the
// escape multiplier, heading MULTIPLIER_DIRECTION_DISTANCE_TO_ESCAPE units away from them at the
// running speed times a multiplier drawn once per escape. On every turn without a grenade near it
// puts the agent back to the default speed, so whatever else changed the speed of a character
// that has this behaviour is undone on its next turn. Main thread only.
class EscapeGrenades : public engine::Behaviour {
public:
    static constexpr float MULTIPLIER_DIRECTION_DISTANCE_TO_ESCAPE = 2.0f;

    void Init(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler);
    // Also puts the agent at the running and angular speeds at once.
    void SetConfigValues(float defaultSpeed, float runningSpeed, float angularSpeed,
                         float multiplierExplosionRadiusToEscape, float minMultiplierSpeedEscapingFromGrenade,
                         float maxMultiplierSpeedEscapingFromGrenade);

    // Duplicates are kept; a grenade leaves the list once it is seen no longer alive.
    void CheckGrenadeThrown(engine::Ref<Attacks::Projectiles::IRangedProjectile> rangedProjectile);
    // Forgets every grenade and restores the default speeds; for the character's death.
    void Clear();

    bool ReactingToGrenade() const { return m_reactingToGrenade; }
    void SetReactingToGrenade(bool reacting) { m_reactingToGrenade = reacting; }
    std::size_t GrenadeCount() const { return m_activeGrenades.size(); }
    engine::EventSource<> ReactingFromGrenadeChanged() { return engine::EventSource<>(m_reactingFromGrenadeChanged); }

    void SetAgent(engine::Ref<engine::navigation::NavMeshAgent> agent) { m_agent = std::move(agent); }

    // Whether `speed` counts as `defaultSpeed`: closer than 1e-6 of the larger magnitude, or than
    // eight of the smallest positive float near zero.
    static bool AtDefaultSpeed(float speed, float defaultSpeed);

protected:
    void Awake() override;
    void Update() override;

private:
    void BoostSpeed();
    void RestoreSpeed();

    std::shared_ptr<Controls::UpdateExecutionHandler> m_updateExecutionHandler;
    BotsBehaviour::Grenades m_activeGrenades;
    bool m_reactingToGrenade = false;
    engine::Event<> m_reactingFromGrenadeChanged;
    float m_defaultSpeed = 0.0f;
    float m_defaultRunningSpeed = 0.0f;
    float m_defaultAngularSpeed = 0.0f;
    float m_multiplierExplosionRadiusToEscape = 0.0f;
    float m_minMultiplierSpeedEscapingFromGrenade = 0.0f;
    float m_maxMultiplierSpeedEscapingFromGrenade = 0.0f;
    engine::Ref<engine::navigation::NavMeshAgent> m_agent;
};

}  // namespace GRVN::Game::Characters::NPC::Behaviours
