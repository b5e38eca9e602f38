#pragma once

#include <cstdint>
#include <memory>

#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "Game/Characters/Data/CharacterType.h"
#include "Services/Weapons/Data/WeaponType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventSource.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"

namespace engine::navigation {
class NavMeshAgent;
}
namespace engine::physics {
class PhysicsWorld;
}
namespace GRVN::Game::Characters::Animations {
class ICharacterAnimation;
}
namespace GRVN::Game::Characters::Attacks {
class IRangedAttack;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}

namespace GRVN::Game::Characters::NPC::Behaviours {

// Chases a target, stops within shooting distance where it can see it, turns toward it and
// shoots once the aim is within the aiming angle. Stopping, aiming and shooting are decided on
// the character's staggered turns; the turn toward a target in reach goes on every frame. The
// target is given up (PursueTargetGone) when it dies, is destroyed, or stays beyond the far-away
// distance for longer than the far-away seconds. The agent, ranged attack and animation are
// the character's own, found at Awake; any of them may be missing, which skips what needs it.
class PursueCrime : public engine::di::Injectable<PursueCrime, engine::Behaviour> {
public:
    // Radius of the sight test.
    static constexpr float SPHERE_RADIUS = 0.35f;
    // Beyond this the character walks back to where it stands when it comes within reach.
    static constexpr float STAND_STILL_DISTANCE = 0.1f;
    // What the sight test hits: characters' bullet bodies, buildings and vehicles.
    static constexpr uint32_t DEFAULT_PURSUE_LAYER_MASK = (1u << 8) | (1u << 10) | (1u << 11);

    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physics);
    void Setup(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler,
               Data::CharacterType characterType, float runningSpeed, float shootingDistance, float farAwayDistance,
               float farAwaySeconds, float aimingAngleToShoot);

    // Runs at the running speed holding the weapon; a current target nearer than `something`
    // is kept, else `something` becomes the target and its far-away clock restarts.
    void StartPursuing(engine::TransformRef something, Services::Weapons::Data::WeaponType weaponType);
    void StopPursuing();
    void PausePursuing();
    void ResumePursuing() { m_pursuingPaused = false; }

    // A destroyed target reads as not pursuing; the next turn gives it up.
    bool IsPursuing() const { return m_hasTarget; }
    bool IsPaused() const { return m_pursuingPaused; }
    const engine::TransformRef& PursueTarget() const { return m_pursueTarget; }
    // The target that was given up; empty when it was destroyed.
    engine::EventSource<engine::TransformRef> PursueTargetGone() {
        return engine::EventSource<engine::TransformRef>(m_pursueTargetGone);
    }

    uint32_t PursueLayerMask() const { return m_pursueLayerMask; }
    void SetPursueLayerMask(uint32_t mask) { m_pursueLayerMask = mask; }
    float ShootingDistance() const { return m_shootingDistance; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Turn();
    // True when a shot was asked for.
    bool Chase();
    void GiveUp();

    std::shared_ptr<engine::physics::PhysicsWorld> m_physics;
    std::shared_ptr<Controls::UpdateExecutionHandler> m_updateExecutionHandler;
    Data::CharacterType m_characterType = Data::CharacterType::Police;
    float m_runningSpeed = 0.0f;
    float m_shootingDistance = 0.0f;
    float m_farAwayDistance = 0.0f;
    float m_farAwaySeconds = 0.0f;
    float m_aimingAngleToShoot = 0.0f;
    uint32_t m_pursueLayerMask = DEFAULT_PURSUE_LAYER_MASK;

    engine::TransformRef m_pursueTarget;
    engine::Ref<Health::ICharacterHealth> m_pursueTargetHealth;
    bool m_hasTarget = false;
    double m_farAwayPursueTargetSeconds = 0.0;
    bool m_pursuingPaused = false;
    bool m_rotatingToTarget = false;
    engine::Event<engine::TransformRef> m_pursueTargetGone;

    engine::Ref<engine::navigation::NavMeshAgent> m_agent;
    engine::Ref<Attacks::IRangedAttack> m_rangedAttack;
    engine::Ref<Animations::ICharacterAnimation> m_animation;
};

}  // namespace GRVN::Game::Characters::NPC::Behaviours
