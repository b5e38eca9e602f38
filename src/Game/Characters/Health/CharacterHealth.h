#pragma once

#include <memory>
#include <string>

#include "Game/Characters/Health/ICharacterHealth.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine::di {
class Container;
}

namespace GRVN::Game::Characters::Health {

class HealVFX;

// The health of a character, on its root. A character dies once per life, when damage leaves
// 0.001 or less; it keeps taking damage notifications while dead and comes back only through
// Restore. Negative damage is ignored. The heal effect is made on the first Restore(true), as
// a child of the root, from `AssetHealVFX` through the asset-reference service given to
// SetAssetReferenceService, and instantiated through the container that injected this
// component (uninjected without one); its reference is released when the component goes.
class CharacterHealth : public engine::di::Injectable<CharacterHealth, engine::Behaviour>, public ICharacterHealth {
public:
    // At or below this the character is dead.
    static constexpr float DEATH_THRESHOLD = 0.001f;

    void Construct(std::shared_ptr<engine::di::Container> container);

    bool AutoDestroyWhenDead() const { return m_autoDestroyWhenDead; }
    // The character's object is destroyed when it dies, once the Died callbacks returned.
    void SetAutoDestroyWhenDead(bool autoDestroy) { m_autoDestroyWhenDead = autoDestroy; }
    const engine::assets::AssetReference& AssetHealVFX() const { return m_assetHealVFX; }
    void SetAssetHealVFX(engine::assets::AssetReference asset) { m_assetHealVFX = std::move(asset); }
    // The heal effect once made.
    const engine::Ref<HealVFX>& HealEffect() const { return m_healVFX; }

    ValueNotification ValueSet() override { return ValueNotification(m_valueSet); }
    DamageNotification DamageTaken() override { return DamageNotification(m_damageTaken); }
    DiedNotification Died() override { return DiedNotification(m_died); }

    float CurrentValue() const override { return m_currentValue; }
    float FullValue() const override { return m_fullValue; }
    bool IsDead() const override { return m_isDead; }
    Health::DeathReason DeathReason() const override { return m_deathReason; }

    void SetAssetReferenceService(std::shared_ptr<Services::Assets::IAssetReferenceService> service) override {
        m_assetReferenceService = std::move(service);
    }
    void Setup(float fullValue) override;
    void DealDamage(float damage, const Data::ShooterInformation& shooterInformation) override;
    void DealDamage(float damage, const Data::ShooterInformation& shooterInformation,
                    Health::DeathReason reason) override;
    void Kill(const Data::ShooterInformation& shooterInformation) override;
    void Kill(const Data::ShooterInformation& shooterInformation, Health::DeathReason reason) override;
    // The health is back at once; the heal effect may follow once its template has loaded. A
    // Restore(true) while the effect's first load runs shows nothing more.
    void Restore(bool showVFX) override;

protected:
    void OnDestroy() override;

private:
    engine::Task<> ShowHealVFX();
    engine::Task<> LoadHealVFX();

    bool m_autoDestroyWhenDead = false;
    engine::assets::AssetReference m_assetHealVFX;
    engine::Event<float> m_valueSet;
    engine::Event<float, const Data::ShooterInformation&> m_damageTaken;
    engine::Event<bool, const Data::ShooterInformation&> m_died;
    bool m_isDead = false;
    Health::DeathReason m_deathReason = Health::DeathReason::Bullet;
    engine::Ref<HealVFX> m_healVFX;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    std::weak_ptr<engine::di::Container> m_container;
    // The effect's template was asked of the service, which keeps it until it is released.
    bool m_healVFXRequested = false;
    bool m_healVFXLoading = false;
    float m_fullValue = 0.0f;
    float m_currentValue = 0.0f;
};

}  // namespace GRVN::Game::Characters::Health
