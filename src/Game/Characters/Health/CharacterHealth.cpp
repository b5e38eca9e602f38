/*
 * Keeps a character's health value and turns damage into notifications, one death per life and an
 * optional heal effect. Both DealDamage forms and both Kill forms end in the DealDamage that takes
 * a reason, which changes the value first and calls the listeners afterwards. Restore brings the
 * character back at once and starts ShowHealVFX without waiting, which loads the effect through
 * LoadHealVFX if there is none yet and then plays it. OnDestroy releases the asset that the load
 * asked for.
 */
#include "Game/Characters/Health/CharacterHealth.h"

#include <algorithm>

#include "Game/Characters/Health/HealVFX.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

namespace GRVN::Game::Characters::Health {

void CharacterHealth::Construct(std::shared_ptr<engine::di::Container> container) {
    // Held weakly, so this component does not keep the container alive; LoadHealVFX locks it when
    // needed.
    m_container = container;
}

void CharacterHealth::Setup(float fullValue) {
    m_fullValue = fullValue;
    m_currentValue = fullValue;
    // Both values are written before the call, so a listener that divides current by full gets 1.
    m_valueSet.Invoke(fullValue);
}

void CharacterHealth::DealDamage(float damage, const Data::ShooterInformation& shooterInformation) {
    DealDamage(damage, shooterInformation, Health::DeathReason::Bullet);
}

void CharacterHealth::DealDamage(float damage, const Data::ShooterInformation& shooterInformation,
                                 Health::DeathReason reason) {
    // Negative (and not-a-number) damage would heal or poison the value: ignored.
    if (!(damage >= 0.0f)) {
        return;
    }
    // Written for each accepted hit, also on a dead character, so it names the latest hit.
    m_deathReason = reason;
    // Clamped at 0: with 30 left, a damage of 50 leaves 0, while listeners still receive 50.
    m_currentValue = std::max(0.0f, m_currentValue - damage);
    // The listeners may destroy the character; the handle tells whether it is still there.
    const engine::Ref<CharacterHealth> self = GetRefAs<CharacterHealth>();
    m_damageTaken.Invoke(damage, shooterInformation);
    // The handle comes first, because the members may be gone. The others are read after the
    // listeners, which may have restored the character or dealt the fatal hit themselves.
    if (!self || m_isDead || m_currentValue > DEATH_THRESHOLD) {
        return;
    }
    // Set before Died is raised, so damage dealt from a Died callback cannot raise a second death.
    m_isDead = true;
    m_died.Invoke(m_autoDestroyWhenDead, shooterInformation);
    if (self && m_autoDestroyWhenDead) {
        App().Scenes().Destroy(GetGameObject());
    }
}

void CharacterHealth::Kill(const Data::ShooterInformation& shooterInformation) {
    Kill(shooterInformation, Health::DeathReason::Bullet);
}

void CharacterHealth::Kill(const Data::ShooterInformation& shooterInformation, Health::DeathReason reason) {
    // With 40 left this deals 41 and clamps to 0; with 0 left it still deals 1.
    DealDamage(m_currentValue + 1.0f, shooterInformation, reason);
}

void CharacterHealth::Restore(bool showVFX) {
    // Alive and full before ValueSet, so its listeners see the restored state.
    m_isDead = false;
    m_currentValue = m_fullValue;
    m_valueSet.Invoke(m_fullValue);
    if (showVFX) {
        // Runs on by itself; tied to this component.
        engine::Task<> show = ShowHealVFX();
    }
}

engine::Task<> CharacterHealth::ShowHealVFX() {
    if (!m_healVFX) {
        if (!m_assetReferenceService) {
            GRVNLogger::LogError("[CharacterHealth] Restore: " + GetGameObject().Name() +
                                 " cannot show the heal effect without the asset reference service");
            co_return;
        }
        // One load at a time, otherwise a second Restore(true) would create a second effect.
        if (m_healVFXLoading) {
            co_return;
        }
        co_await LoadHealVFX();
    }
    // Empty after a failed load; the next Restore(true) then loads again.
    if (HealVFX* effect = m_healVFX.Get()) {
        engine::Task<> play = effect->Play();
    }
}

engine::Task<> CharacterHealth::LoadHealVFX() {
    m_healVFXLoading = true;
    // Set before the wait, so OnDestroy releases the asset even when the load is unfinished or
    // failed.
    m_healVFXRequested = true;
    const std::shared_ptr<engine::assets::ObjectTemplate> healTemplate =
        co_await m_assetReferenceService->LoadAssetReferenceTask<engine::assets::ObjectTemplate>(m_assetHealVFX);
    m_healVFXLoading = false;
    if (!healTemplate) {
        GRVNLogger::LogError("[CharacterHealth] Restore: the heal effect '" + m_assetHealVFX.id + "' of " +
                             GetGameObject().Name() + " could not be loaded");
        co_return;
    }
    engine::Transform* root = &GetTransform();
    engine::Ref<engine::GameObject> instance;
    if (const std::shared_ptr<engine::di::Container> container = m_container.lock()) {
        instance = container->InstantiateTemplate(healTemplate->templateName, root);
    } else {
        instance = App().Templates().Instantiate(healTemplate->templateName, GetScene(), root);
    }
    engine::GameObject* effectObject = instance.Get();
    if (!effectObject) {
        co_return;
    }
    effectObject->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    m_healVFX = effectObject->GetComponent<HealVFX>();
    if (!m_healVFX) {
        GRVNLogger::LogError("[CharacterHealth] Restore: the heal effect '" + m_assetHealVFX.id + "' has no HealVFX");
    }
}

void CharacterHealth::OnDestroy() {
    if (m_healVFXRequested && m_assetReferenceService) {
        m_assetReferenceService->UnloadAssetReference(m_assetHealVFX);
    }
}

}  // namespace GRVN::Game::Characters::Health
