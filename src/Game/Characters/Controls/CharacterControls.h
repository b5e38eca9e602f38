#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "Game/Characters/Controls/ICharacterControls.h"
#include "Game/Characters/Controls/ICharacterTypeProvider.h"
#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::Animations {
class ICharacterAnimation;
}

namespace GRVN::Game::Characters::Controls {

// The base of every character's controls, on the character's root beside its CharacterHealth
// and CharacterAnimation. It gives the character its kind, its staggering gate and the knock
// into ragdoll that vehicles use. Concrete classes derive through CountedCharacterControls,
// which gives each of them its own instance count. Main thread only.
class CharacterControls : public engine::Behaviour, public ICharacterControls, public ICharacterTypeProvider {
public:
    // Speed of the impulse body (units per second) at or below which a knocked character is at rest.
    static constexpr float VELOCITY_TO_CONSIDER_STATIC = 0.01f;
    // Seconds each knock request holds the ragdoll at least.
    static constexpr float MINIMUM_TIME_IN_RAGDOLL = 1.0f;

    // Knocks the character into ragdoll and returns at once. The first of overlapping requests
    // enters the ragdoll; each request waits its own MINIMUM_TIME_IN_RAGDOLL and a body at rest,
    // and the last one to end gets the character up again where its body lies. A request ends
    // without getting up when the character is destroyed, restored or has died meanwhile.
    void ApplyImpulseToRagdoll(const glm::vec3& impulseDirection, float ragdollImpulse) override;

    // The ICharacterAnimation on the same object, looked up at first use; empty without one.
    engine::Ref<Animations::ICharacterAnimation> CharacterAnimation();
    // The character's gate, open on one frame in FrameFrequencyToUpdate(). The first read takes
    // the class's next turn slot, which the character keeps for its life.
    const std::shared_ptr<Controls::UpdateExecutionHandler>& UpdateExecutionHandler();
    // Before a respawn: no knock holds the body any more, and the requests still running end
    // without getting the character up.
    void Restore();

    // Instances of the concrete class that have taken a turn slot, over the whole run.
    virtual int32_t InstanceCounter() const = 0;
    virtual void SetInstanceCounter(int32_t value) = 0;
    virtual int32_t FrameFrequencyToUpdate() const { return 5; }

    // The slot taken at the first read of UpdateExecutionHandler, -1 before.
    int32_t CurrentInstanceCounter() const { return m_currentInstanceCounter; }
    bool IsRagdollEnabled() const { return m_ragdollEnabled; }
    int32_t RunOverRequestsPendingToResolve() const { return m_runOverRequestsPendingToResolve; }

protected:
    // Subclasses that extend it call this version.
    void OnDestroy() override;

    // The knock entered the ragdoll; then each frame of it (after the wait); then it ended.
    virtual void EnterRagdollState() = 0;
    virtual void UpdateRagdollState() = 0;
    virtual void ExitRagdollState() = 0;

    bool IsCharacterDestroyed() const { return m_destroyed; }

private:
    engine::Task<> RunKnock(glm::vec3 impulseDirection, float ragdollImpulse);
    float ImpulseBodySpeed();
    // Whether a request started in `generation` still belongs to the current life of the knock state.
    bool IsCurrentKnock(uint64_t generation) const { return !m_destroyed && generation == m_knockGeneration; }
    bool IsCharacterDead() const;

    engine::Ref<Animations::ICharacterAnimation> m_characterAnimation;
    bool m_characterAnimationLookedUp = false;
    int32_t m_currentInstanceCounter = -1;
    std::shared_ptr<Controls::UpdateExecutionHandler> m_updateExecutionHandler;
    bool m_destroyed = false;
    int32_t m_runOverRequestsPendingToResolve = 0;
    glm::vec3 m_rigidBodyOffsetPosition{0.0f};
    bool m_ragdollEnabled = false;
    // Raised by Restore, so requests started before it end without touching the new state.
    uint64_t m_knockGeneration = 0;
};

}  // namespace GRVN::Game::Characters::Controls
