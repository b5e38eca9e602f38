#pragma once

#include <cstdint>

#include "Game/Characters/Attacks/Grenades/ICharacterGrenadeService.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Time;
}

namespace GRVN::Game::Characters::Attacks::Grenades {

// Created by the local player's controls, which call Initialize at once and Dispose when the
// character is destroyed. The throw and the cooldown are progress loops that make their first
// pass within the call that starts them, then one pass per frame, each adding the frame's
// scaled time over the duration; a duration of 0 or less completes at the first pass. After
// Dispose, or once the service is destroyed, a running loop stops silently. `time` must
// outlive the service.
class CharacterGrenadeService : public ICharacterGrenadeService,
                                public engine::di::IInitializable,
                                public engine::di::IDisposable {
public:
    explicit CharacterGrenadeService(const engine::Time& time);
    ~CharacterGrenadeService() override;
    CharacterGrenadeService(const CharacterGrenadeService&) = delete;
    CharacterGrenadeService& operator=(const CharacterGrenadeService&) = delete;

    // Ready: no cooldown.
    void Initialize() override;
    void Dispose() override;

    Notification AmountChanged() override { return Notification(m_amountChanged); }
    Notification ThrowingStarted() override { return Notification(m_throwingStarted); }
    Notification Thrown() override { return Notification(m_thrown); }
    Notification ThrowingFinished() override { return Notification(m_throwingFinished); }
    Notification CooldownStarted() override { return Notification(m_cooldownStarted); }
    Notification CooldownFinished() override { return Notification(m_cooldownFinished); }

    const Services::Weapons::Data::WeaponInfo& WeaponInfo() const override { return m_weaponInfo; }
    int32_t Amount() const override { return m_amount; }
    bool IsThrowing() const override { return m_isThrowing; }
    float ThrowingProgress() const override { return m_throwingProgress; }
    bool IsInCooldown() const override { return m_cooldownProgress < 1.0f; }
    float CooldownProgress() const override { return m_cooldownProgress; }

    void Setup(const Services::Weapons::Data::WeaponInfo& weaponInfo) override;
    void Increase(int32_t amount) override;
    void Throw() override;
    void CancelThrow() override;

    // Cancelled when the service is destroyed; the throw routine is tied to it.
    engine::CancellationToken GetCancellationToken() const { return m_lifetime.Token(); }

private:
    // The throw, then the cooldown when a grenade is left. Ends when the throw it was started
    // for is cancelled or replaced by another.
    engine::Task<> RunThrow(uint64_t throwId);
    bool IsCurrentThrow(uint64_t throwId) const { return !m_disposed && m_isThrowing && m_throwId == throwId; }
    float Advance(float progress, float seconds) const;

    const engine::Time& m_time;
    engine::CancellationSource m_lifetime;
    engine::Event<> m_amountChanged;
    engine::Event<> m_throwingStarted;
    engine::Event<> m_thrown;
    engine::Event<> m_throwingFinished;
    engine::Event<> m_cooldownStarted;
    engine::Event<> m_cooldownFinished;
    Services::Weapons::Data::WeaponInfo m_weaponInfo;
    int32_t m_amount = 0;
    bool m_isThrowing = false;
    float m_throwingProgress = 0.0f;
    float m_cooldownProgress = 0.0f;
    float m_secondsToActivate = 0.0f;
    float m_cooldownSeconds = 0.0f;
    bool m_disposed = false;
    // Tells a cancelled throw's routine from that of a throw started after it.
    uint64_t m_throwId = 0;
};

}  // namespace GRVN::Game::Characters::Attacks::Grenades
