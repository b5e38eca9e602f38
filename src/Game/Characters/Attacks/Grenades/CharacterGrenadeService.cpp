/*
 * Runs a grenade throw and the cooldown after it as one coroutine over two progress values. Setup
 * supplies both durations, and Initialize must have set the cooldown progress to 1 before Throw
 * accepts anything. CancelThrow ends a throw by clearing the flag that RunThrow checks on each
 * pass.
 */
#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Time.h"

namespace GRVN::Game::Characters::Attacks::Grenades {

CharacterGrenadeService::CharacterGrenadeService(const engine::Time& time) : m_time(time) {}

CharacterGrenadeService::~CharacterGrenadeService() {
    m_lifetime.Cancel();
}

void CharacterGrenadeService::Initialize() {
    m_cooldownProgress = 1.0f;
}

void CharacterGrenadeService::Dispose() {
    m_disposed = true;
}

void CharacterGrenadeService::Setup(const Services::Weapons::Data::WeaponInfo& weaponInfo) {
    m_weaponInfo = weaponInfo;
    m_secondsToActivate = weaponInfo.SecondsToActivate;
    m_cooldownSeconds = weaponInfo.ReloadTime;
}

void CharacterGrenadeService::Increase(int32_t amount) {
    m_amount += amount;
    m_amountChanged.Invoke();
}

void CharacterGrenadeService::Throw() {
    // Without a grenade nothing starts: a throwing state with nothing to throw would only keep
    // the HUD's button in its cancel role until the next press.
    if (m_isThrowing || m_cooldownProgress != 1.0f || m_amount <= 0) {
        return;
    }
    m_isThrowing = true;
    m_throwingProgress = 0.0f;
    // If a throw is cancelled and another started before the old routine resumes, the flag is true
    // again; only this number tells the old routine to stop.
    const uint64_t throwId = ++m_throwId;
    m_throwingStarted.Invoke();
    RunThrow(throwId);
}

void CharacterGrenadeService::CancelThrow() {
    if (!m_isThrowing) {
        return;
    }
    m_isThrowing = false;
    m_throwingProgress = 0.0f;
    m_throwingFinished.Invoke();
}

engine::Task<> CharacterGrenadeService::RunThrow(uint64_t throwId) {
    while (IsCurrentThrow(throwId) && m_throwingProgress < 1.0f) {
        m_throwingProgress = Advance(m_throwingProgress, m_secondsToActivate);
        if (m_throwingProgress >= 1.0f) {
            m_throwingProgress = 1.0f;
            // Listeners of these two notifications still read the old count and IsThrowing as
            // true, so a Throw made from them is refused.
            m_thrown.Invoke();
            m_throwingFinished.Invoke();
            --m_amount;
            m_amountChanged.Invoke();
            m_isThrowing = false;
            break;
        }
        co_await engine::NextFrame();
    }
    // A cancelled throw, the last grenade, or a cooldown begun by someone else: no cooldown.
    if (m_disposed || m_isThrowing || m_throwingProgress < 1.0f || m_cooldownProgress != 1.0f || m_amount <= 0) {
        // A replaced routine also ends here, as the newer throw holds m_isThrowing true. After the
        // last grenade the cooldown progress stays at 1, so an Increase makes Throw available at
        // once.
        co_return;
    }
    m_cooldownProgress = 0.0f;
    m_cooldownStarted.Invoke();
    while (!m_disposed) {
        m_cooldownProgress = Advance(m_cooldownProgress, m_cooldownSeconds);
        if (m_cooldownProgress >= 1.0f) {
            m_cooldownProgress = 1.0f;
            m_cooldownFinished.Invoke();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

float CharacterGrenadeService::Advance(float progress, float seconds) const {
    // With 2 seconds and a 0.5-second frame, 0.5 becomes 0.75. The result can pass 1; RunThrow
    // clamps it.
    return seconds > 0.0f ? progress + m_time.DeltaTime() / seconds : 1.0f;
}

}  // namespace GRVN::Game::Characters::Attacks::Grenades
