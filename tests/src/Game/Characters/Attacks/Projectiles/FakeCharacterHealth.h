/*
 * Stands in for a living character that can be hit any number of times. Both DealDamage overloads
 * end in one append to the public hits list, in call order, and no other state changes. The value
 * stays at 100 of 100 and IsDead stays false however much damage is dealt.
 */
#pragma once

#include <memory>
#include <vector>

#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace GRVN::Tests::Projectiles {

// A character's health that only records the damage it was dealt.
class FakeCharacterHealth : public engine::Behaviour, public Game::Characters::Health::ICharacterHealth {
public:
    struct Hit {
        float damage;
        Game::Characters::Health::DeathReason reason;
        Game::Characters::Data::ShooterInformation record;
    };

    // The notifications wrap the private events, none of which this class raises, so a listener
    // added here is never called by it.
    ValueNotification ValueSet() override { return ValueNotification(m_valueSet); }
    DamageNotification DamageTaken() override { return DamageNotification(m_damageTaken); }
    DiedNotification Died() override { return DiedNotification(m_died); }
    float CurrentValue() const override { return 100.0f; }
    float FullValue() const override { return 100.0f; }
    bool IsDead() const override { return false; }
    Game::Characters::Health::DeathReason DeathReason() const override {
        return Game::Characters::Health::DeathReason::Bullet;
    }
    void SetAssetReferenceService(std::shared_ptr<Services::Assets::IAssetReferenceService>) override {}
    void Setup(float) override {}
    // Without a reason the hit counts as Bullet, so finding RagDoll in a hit shows that the caller
    // used the longer overload.
    void DealDamage(float damage, const Game::Characters::Data::ShooterInformation& record) override {
        DealDamage(damage, record, Game::Characters::Health::DeathReason::Bullet);
    }
    void DealDamage(float damage, const Game::Characters::Data::ShooterInformation& record,
                    Game::Characters::Health::DeathReason reason) override {
        // The braces follow the field order of Hit (damage, reason, record), not the parameter
        // order, and the record is stored by copy.
        hits.push_back({damage, reason, record});
    }
    void Kill(const Game::Characters::Data::ShooterInformation&) override {}
    void Kill(const Game::Characters::Data::ShooterInformation&, Game::Characters::Health::DeathReason) override {}
    void Restore(bool) override {}

    std::vector<Hit> hits;

private:
    engine::Event<float> m_valueSet;
    engine::Event<float, const Game::Characters::Data::ShooterInformation&> m_damageTaken;
    engine::Event<bool, const Game::Characters::Data::ShooterInformation&> m_died;
};

}  // namespace GRVN::Tests::Projectiles
