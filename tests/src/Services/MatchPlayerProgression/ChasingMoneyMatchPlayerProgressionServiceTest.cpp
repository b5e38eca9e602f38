/*
 * Tests a progression in which the money earned during a match raises the player's level. The
 * service listens to MoneyService, compares the amount with the thresholds given to Configure and
 * answers health, dodge and weapon values from the table row of the current level. Two numberings
 * are in play: CurrentLevelIndex counts from 0, while LevelIncreased reports the level counted
 * from 1. Until Configure is called there are no thresholds and money has no effect on the level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Services/MatchPlayerProgression/ChasingMoneyMatchPlayerProgressionService.h"
#include "Services/Money/MoneyService.h"
#include "Services/Weapons/WeaponService.h"
#include "engine/testing/World.h"

namespace GRVN::Services::MatchPlayerProgression {
namespace {

using GameModes::ChasingMoney::Data::MatchProgressionInfo;
using GameModes::ChasingMoney::Data::PlayerLevelInfo;
using GameModes::ChasingMoney::Data::WeaponLevelInfo;

// Three thresholds make four levels: below 100 is index 0, from 100 index 1, from 300 index 2,
// from 600 index 3.
const std::vector<int32_t> THRESHOLDS = {100, 300, 600};

// Level i has health 100 + 10 i and a rifle of capacity 30 + i.
MatchProgressionInfo Table(int32_t rows) {
    MatchProgressionInfo table;
    for (int32_t i = 0; i < rows; ++i) {
        PlayerLevelInfo level;
        level.PlayersHealth = 100 + 10 * i;
        level.BotHealth = 50 + i;
        // Falls by one per row, reaching 0 at the fourth, so each row of the tables used here
        // differs in this value too.
        level.PlayerDodgeCooldown = 3.0f - static_cast<float>(i);
        WeaponLevelInfo rifle;
        rifle.WeaponId = "rifle";
        rifle.Capacity = 30 + i;
        rifle.Damage = 7 + i;
        level.WeaponLevelInfo["rifle"] = rifle;
        table.PlayerLevelInfo.push_back(level);
    }
    return table;
}

class ChasingMoneyMatchPlayerProgressionServiceTest : public ::testing::Test {
protected:
    // The service already exists at this point, since member initializers run before the
    // constructor's body.
    ChasingMoneyMatchPlayerProgressionServiceTest() {
        m_service->LevelIncreased().Add([this](int32_t level) { m_levels.push_back(level); });
    }

    // The order of these members matters: the weapon service is built from this world's time, and
    // the progression service from the money and weapon services. Moving one above what it needs
    // would hand over an object that is not constructed yet.
    engine::testing::World m_world;
    std::shared_ptr<Money::MoneyService> m_money = std::make_shared<Money::MoneyService>();
    std::shared_ptr<Weapons::WeaponService> m_weapons =
        std::make_shared<Weapons::WeaponService>(m_world.App().GetTime());
    std::unique_ptr<ChasingMoneyMatchPlayerProgressionService> m_service =
        std::make_unique<ChasingMoneyMatchPlayerProgressionService>(m_money, m_weapons);
    // Levels reported by m_service alone; tests that build another service have to listen to that
    // one separately.
    std::vector<int32_t> m_levels;
};

// A change that passes several thresholds reports just the level it ends on: 700 from 0 goes
// straight to index 3 and raises one event with 4, whereas 100, 200 and 300 sum to 600 step by
// step and raise 2, 3 and 4. Reaching a threshold exactly is enough. A loss lowers neither the
// level nor the health.
TEST_F(ChasingMoneyMatchPlayerProgressionServiceTest, TheLevelFollowsTheThresholdsTheMoneyReachesAndNeverFalls) {
    struct Case {
        std::string name;
        std::vector<int32_t> changes;
        int32_t levelIndex;
        std::vector<int32_t> raised;
        bool maxLevel;
    };
    const std::vector<Case> cases = {
        {"below the first threshold", {99}, 0, {}, false},
        {"one threshold", {250}, 1, {2}, false},
        {"one by one", {100, 200, 300}, 3, {2, 3, 4}, true},
        {"several at once rise once", {700}, 3, {4}, true},
        {"losing money keeps the level", {700, -650}, 3, {4}, true},
        {"a loss between thresholds", {400, -50}, 2, {3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own money, because the amount adds up; the fixture's would carry the
        // earlier cases along.
        auto money = std::make_shared<Money::MoneyService>();
        ChasingMoneyMatchPlayerProgressionService service(money, m_weapons);
        std::vector<int32_t> raised;
        service.LevelIncreased().Add([&raised](int32_t level) { raised.push_back(level); });
        service.Configure(THRESHOLDS, Table(4));
        EXPECT_EQ(service.CurrentLevelIndex(), 0);
        EXPECT_EQ(service.PlayersHealth(), 100);

        for (const int32_t change : c.changes) {
            money->AddAmount(change);
        }
        EXPECT_EQ(service.CurrentLevelIndex(), c.levelIndex);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(service.IsMaxLevel(), c.maxLevel);
        EXPECT_EQ(service.PlayersHealth(), 100 + 10 * c.levelIndex);
        EXPECT_EQ(service.CurrentPlayerLevelInfo(), Table(4).PlayerLevelInfo[static_cast<std::size_t>(c.levelIndex)]);
    }
}

// With two rows for four levels, index 2 and index 3 both answer from row 1, whose health is 100 +
// 10 = 110. The level itself still rises past the table and is still reported. Level 2 is missing
// from the events because the first 300 passes two thresholds at once.
TEST_F(ChasingMoneyMatchPlayerProgressionServiceTest, LevelsPastTheTableHaveItsLastRow) {
    m_service->Configure(THRESHOLDS, Table(2));
    m_money->AddAmount(300);
    EXPECT_EQ(m_service->CurrentLevelIndex(), 2);
    EXPECT_EQ(m_service->PlayersHealth(), 110);
    m_money->AddAmount(300);
    EXPECT_EQ(m_service->CurrentLevelIndex(), 3);
    EXPECT_EQ(m_service->CurrentPlayerLevelInfo(), Table(2).PlayerLevelInfo[1]);
    EXPECT_EQ(m_levels, (std::vector<int32_t>{3, 4}));
}

// An empty list means there is nothing to reach, so the service is at its maximum from the start
// and stays at index 0, although the table has three rows.
TEST_F(ChasingMoneyMatchPlayerProgressionServiceTest, WithoutThresholdsTheFirstLevelIsTheLast) {
    m_service->Configure({}, Table(3));
    m_money->AddAmount(1000);
    EXPECT_TRUE(m_service->IsMaxLevel());
    EXPECT_EQ(m_service->CurrentLevelIndex(), 0);
    EXPECT_TRUE(m_levels.empty());
}

TEST_F(ChasingMoneyMatchPlayerProgressionServiceTest, MoneyIsCheckedOnlyAtChangesAfterConfigure) {
    m_money->AddAmount(700);
    EXPECT_TRUE(m_levels.empty()) << "no thresholds yet";

    m_service->Configure(THRESHOLDS, Table(4));
    EXPECT_EQ(m_service->CurrentLevelIndex(), 0) << "the money already held waits for its next change";
    // Even a loss triggers the check: 699 is still above 600, so the level jumps from index 0 to 3
    // and is reported once as 4.
    m_money->AddAmount(-1);
    EXPECT_EQ(m_service->CurrentLevelIndex(), 3);
    EXPECT_EQ(m_levels, std::vector<int32_t>{4});
}

TEST_F(ChasingMoneyMatchPlayerProgressionServiceTest, StopsListeningWhenDisposedOrDestroyed) {
    m_service->Configure(THRESHOLDS, Table(4));
    m_service->Dispose();
    // A second call has to be harmless, as an owner may dispose the service and do so again later.
    m_service->Dispose();
    m_money->AddAmount(700);
    EXPECT_EQ(m_service->CurrentLevelIndex(), 0);

    // Destroyed without a Dispose call, to show that the destructor ends the subscription on its
    // own.
    auto other = std::make_unique<ChasingMoneyMatchPlayerProgressionService>(m_money, m_weapons);
    other->Configure(THRESHOLDS, Table(4));
    other.reset();
    m_money->AddAmount(1);  // would call into the destroyed service if it were still listening
    EXPECT_TRUE(m_levels.empty());
}

// The weapon's id comes from the weapon service, its numbers from the table row of the current
// level. With no weapon in hand the id is empty and the numbers are 0.
TEST_F(ChasingMoneyMatchPlayerProgressionServiceTest, WeaponStatsAreTheCurrentLevelsValuesOfTheWeaponInHand) {
    m_service->Configure(THRESHOLDS, Table(4));
    EXPECT_EQ(m_service->WeaponId(), "");
    EXPECT_EQ(m_service->WeaponCapacity(), 0);

    m_weapons->Initialize();
    Weapons::Data::WeaponInfo rifle;
    rifle.Id = "rifle";
    m_weapons->AddWeapon(rifle);
    // 300 leads to index 2, so the rifle has capacity 30 + 2 = 32 and damage 7 + 2 = 9. The weapon
    // was added without these numbers, which shows that they come from the table.
    m_money->AddAmount(300);
    EXPECT_EQ(m_service->WeaponId(), "rifle");
    EXPECT_EQ(m_service->WeaponCapacity(), 32);
    EXPECT_EQ(m_service->WeaponDamage(), 9);

    Weapons::Data::WeaponInfo pistol;
    pistol.Id = "pistol";
    // A newly added weapon becomes the one in hand. The table has no pistol, so its id is answered
    // but its capacity is 0.
    m_weapons->AddWeapon(pistol);
    EXPECT_EQ(m_service->WeaponId(), "pistol");
    EXPECT_EQ(m_service->WeaponCapacity(), 0) << "a weapon without values at this level";
}

}  // namespace
}  // namespace GRVN::Services::MatchPlayerProgression
