/*
 * Gates the dodge with one progress value: ApplyDodge drops it from 1 to 0 and RunCooldown raises
 * it back. Until Initialize has set it to 1, dodges are refused.
 */
#include "Game/Characters/Animations/Dodge/CharacterDodgeService.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Time.h"

namespace GRVN::Game::Characters::Animations::Dodge {

CharacterDodgeService::CharacterDodgeService(const engine::Time& time) : m_time(time) {}

CharacterDodgeService::~CharacterDodgeService() {
    m_lifetime.Cancel();
}

void CharacterDodgeService::Initialize() {
    m_cooldownProgress = 1.0f;
}

void CharacterDodgeService::Dispose() {
    m_disposed = true;
}

void CharacterDodgeService::ApplyDodge() {
    if (m_cooldownProgress != 1.0f) {
        return;
    }
    m_dodgeApplied.Invoke();
    m_cooldownProgress = 0.0f;
    m_cooldownStarted.Invoke();
    RunCooldown();
}

engine::Task<> CharacterDodgeService::RunCooldown() {
    while (!m_disposed && m_cooldownProgress < 1.0f) {
        // With a 2-second cooldown and 0.5-second frames each pass adds 0.25, so the fourth pass
        // finishes.
        m_cooldownProgress =
            m_cooldownSeconts > 0.0f ? m_cooldownProgress + m_time.DeltaTime() / m_cooldownSeconts : 1.0f;
        if (m_cooldownProgress >= 1.0f) {
            // Clamped before the notification because ApplyDodge tests for exactly 1.
            m_cooldownProgress = 1.0f;
            m_cooldownFinished.Invoke();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace GRVN::Game::Characters::Animations::Dodge
