#pragma once

#include "Game/Characters/Animations/Dodge/ICharacterDodgeService.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Time;
}

namespace GRVN::Game::Characters::Animations::Dodge {

// Created by the local player's controls, which call Initialize at once and Dispose when the
// character is destroyed. The cooldown is a progress loop that makes its first pass within
// ApplyDodge, then one pass per frame, each adding the frame's scaled time over the cooldown; a
// cooldown of 0 or less completes at the first pass. After Dispose, or once the service is
// destroyed, a running cooldown stops silently. `time` must outlive the service.
class CharacterDodgeService : public ICharacterDodgeService,
                              public engine::di::IInitializable,
                              public engine::di::IDisposable {
public:
    explicit CharacterDodgeService(const engine::Time& time);
    ~CharacterDodgeService() override;
    CharacterDodgeService(const CharacterDodgeService&) = delete;
    CharacterDodgeService& operator=(const CharacterDodgeService&) = delete;

    // Ready: no cooldown.
    void Initialize() override;
    void Dispose() override;

    Notification DodgeApplied() override { return Notification(m_dodgeApplied); }
    Notification CooldownStarted() override { return Notification(m_cooldownStarted); }
    Notification CooldownFinished() override { return Notification(m_cooldownFinished); }

    bool IsInCooldown() const override { return m_cooldownProgress < 1.0f; }
    float CooldownProgress() const override { return m_cooldownProgress; }

    // Takes effect from the next pass of a running cooldown.
    void Setup(float cooldownSeconds) override { m_cooldownSeconts = cooldownSeconds; }
    void ApplyDodge() override;

    // Cancelled when the service is destroyed; the cooldown routine is tied to it.
    engine::CancellationToken GetCancellationToken() const { return m_lifetime.Token(); }

private:
    engine::Task<> RunCooldown();

    const engine::Time& m_time;
    engine::CancellationSource m_lifetime;
    engine::Event<> m_dodgeApplied;
    engine::Event<> m_cooldownStarted;
    engine::Event<> m_cooldownFinished;
    float m_cooldownProgress = 0.0f;
    float m_cooldownSeconts = 0.0f;
    bool m_disposed = false;
};

}  // namespace GRVN::Game::Characters::Animations::Dodge
