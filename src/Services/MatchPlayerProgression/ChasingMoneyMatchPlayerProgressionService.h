#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Services/GameModes/ChasingMoney/Data/MatchProgressionInfo.h"
#include "Services/GameModes/ChasingMoney/Data/PlayerLevelInfo.h"
#include "Services/GameModes/ChasingMoney/Data/WeaponLevelInfo.h"
#include "Services/MatchPlayerProgression/ICurrentWeaponLevelStatsProvider.h"
#include "Services/MatchPlayerProgression/IPlayerLevelStatsProvider.h"
#include "engine/core/Delegate.h"
#include "engine/core/EventSource.h"
#include "engine/di/IDisposable.h"

namespace GRVN::Services::Money {
class IMoneyService;
}
namespace GRVN::Services::Weapons {
class IWeaponProvider;
}

namespace GRVN::Services::MatchPlayerProgression {

// A money-chase character's in-match level: it follows the character's money through the
// match's thresholds and only rises. The stats are those of the current level's row of the
// level table. Created by the character with its money and weapons, listening to the money
// from construction until Dispose (or destruction). Main thread only.
class ChasingMoneyMatchPlayerProgressionService : public engine::di::IDisposable,
                                                  public IPlayerLevelStatsProvider,
                                                  public ICurrentWeaponLevelStatsProvider {
public:
    using LevelIncreasedCallback = engine::Delegate<int32_t>;

    ChasingMoneyMatchPlayerProgressionService(std::shared_ptr<Money::IMoneyService> moneyService,
                                              std::shared_ptr<const Weapons::IWeaponProvider> weaponProvider);
    ~ChasingMoneyMatchPlayerProgressionService() override;
    ChasingMoneyMatchPlayerProgressionService(const ChasingMoneyMatchPlayerProgressionService&) = delete;
    ChasingMoneyMatchPlayerProgressionService& operator=(const ChasingMoneyMatchPlayerProgressionService&) = delete;

    // Puts the character at level 1 with the table's first row. `moneyProgressionLevels` are
    // the ascending money amounts that open levels 2, 3, ...; the money held now is not
    // checked, only at its next change. Money changes before the first Configure are ignored.
    void Configure(std::vector<int32_t> moneyProgressionLevels,
                   GameModes::ChasingMoney::Data::MatchProgressionInfo matchProgressionInfo);
    // Every threshold is reached; true without thresholds.
    bool IsMaxLevel() const;
    // 0 for level 1.
    int32_t CurrentLevelIndex() const { return m_currentLevelIndex; }
    // The current level's row; past the table's end its last row, with an empty table the
    // empty record.
    const GameModes::ChasingMoney::Data::PlayerLevelInfo& CurrentPlayerLevelInfo() const {
        return m_currentPlayerLevelInfo;
    }
    // The new level's number, counted from 1; once per rise however many levels it spans.
    // Points into the service and must not outlive it.
    engine::EventSource<int32_t> LevelIncreased() { return engine::EventSource<int32_t>(m_levelIncreased); }

    // Stops listening to the money.
    void Dispose() override;

    int32_t PlayersHealth() const override { return m_currentPlayerLevelInfo.PlayersHealth; }
    float PlayerDodgeCooldown() const override { return m_currentPlayerLevelInfo.PlayerDodgeCooldown; }
    float PlayerRunningSpeed() const override { return m_currentPlayerLevelInfo.PlayerRunningSpeed; }
    int32_t BotHealth() const override { return m_currentPlayerLevelInfo.BotHealth; }
    float BotShootingDistance() const override { return m_currentPlayerLevelInfo.BotShootingDistance; }
    float BotRunningSpeed() const override { return m_currentPlayerLevelInfo.BotRunningSpeed; }
    float BotAngularSpeed() const override { return m_currentPlayerLevelInfo.BotAngularSpeed; }
    float BotAimingAngleToShoot() const override { return m_currentPlayerLevelInfo.BotAimingAngleToShoot; }
    float WeightDifficultyKillPlayerModifier() const override {
        return m_currentPlayerLevelInfo.WeightDifficultyKillPlayerModifier;
    }

    std::string WeaponId() const override;
    int32_t WeaponCapacity() const override { return CurrentWeaponLevelInfo().Capacity; }
    float WeaponAttackInterval() const override { return CurrentWeaponLevelInfo().AttackInterval; }
    float WeaponReloadTime() const override { return CurrentWeaponLevelInfo().ReloadTime; }
    int32_t WeaponDamage() const override { return CurrentWeaponLevelInfo().Damage; }
    int32_t WeaponBulletVelocity() const override { return CurrentWeaponLevelInfo().BulletVelocity; }
    float WeaponBulletLifetime() const override { return CurrentWeaponLevelInfo().BulletLifetime; }
    float WeaponExplosionRadius() const override { return CurrentWeaponLevelInfo().ExplosionRadius; }
    float WeaponRagdollImpulse() const override { return CurrentWeaponLevelInfo().RagdollImpulse; }
    float WeaponAimingDistance() const override { return CurrentWeaponLevelInfo().AimingDistance; }

private:
    void ManageListeners(bool add);
    void OnMoneyChanged(int32_t delta);
    // The current weapon's values at this level; an empty record when there are none.
    const GameModes::ChasingMoney::Data::WeaponLevelInfo& CurrentWeaponLevelInfo() const;

    engine::Event<int32_t> m_levelIncreased;
    int32_t m_currentLevelIndex = 0;
    GameModes::ChasingMoney::Data::PlayerLevelInfo m_currentPlayerLevelInfo;
    std::shared_ptr<Money::IMoneyService> m_moneyService;
    std::shared_ptr<const Weapons::IWeaponProvider> m_weaponProvider;
    bool m_listenersAdded = false;
    bool m_configured = false;
    std::vector<int32_t> m_moneyProgressionLevels;
    GameModes::ChasingMoney::Data::MatchProgressionInfo m_matchProgressionInfo;
};

}  // namespace GRVN::Services::MatchPlayerProgression
