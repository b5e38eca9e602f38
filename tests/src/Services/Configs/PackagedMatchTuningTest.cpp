#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "Game/GameModes/ChasingMoney/Guards/GuardTemplate.h"
#include "Game/Level/GameLevel.h"
#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Navigation/LevelNavMeshSource.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LoadConfigProcessor.h"
#include "Services/Configs/LocalConfigService.h"
#include "Services/GameModes/ChasingMoney/ChasingMoneyConfigService.h"
#include "Services/Levels/LevelsConfigService.h"
#include "Services/Police/PoliceConfigService.h"
#include "Services/Weapons/WeaponsConfigService.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/Level/LevelTestWorld.h"

// The packaged configuration's numbers, weighed against one another as a money-chase match puts
// them together: who can hit whom from where, who can follow whom, and what each kill is worth.
// A value changed on its own that breaks one of these makes a match where a fight cannot
// happen, so each test names the characters involved.
namespace GRVN::Services::Configs {
namespace {

// How far a weapon's bullets fly before they vanish.
float Reach(const Weapons::Data::WeaponInfo& weapon) {
    return static_cast<float>(weapon.BulletVelocity) * weapon.BulletLifetime;
}

class PackagedMatchTuningTest : public ::testing::Test {
protected:
    PackagedMatchTuningTest() {
        m_config->Initialize();
        m_processor->Initialize();
        m_levels->Initialize();
        m_weapons->Initialize();
        m_chasingMoney->Initialize();
    }
    ~PackagedMatchTuningTest() override {
        m_chasingMoney->Dispose();
        m_weapons->Dispose();
        m_levels->Dispose();
        m_processor->Dispose();
        m_config->Dispose();
    }

    const QModules::GameConfiguration::ConfigLoader::Settings& Settings() const { return m_config->Settings(); }

    // The largest multiplier of a progression row: what a bot or player reaches at its top level.
    float TopMultiplier(const std::string& row) const {
        const auto& rows = m_config->PlayersProgressionChasingMoney();
        const auto found = rows.find(row);
        if (found == rows.end() || found->second.multiplierValues.empty()) {
            ADD_FAILURE() << "no progression row " << row;
            return 1.0f;
        }
        const auto& values = found->second.multiplierValues;
        return *std::max_element(values.begin(), values.end());
    }

    engine::testing::LogCapture m_log;
    std::shared_ptr<const engine::assets::Resources> m_resources = std::make_shared<const engine::assets::Resources>();
    std::shared_ptr<QModules::EventsManager::EventBus> m_bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<LocalConfigService> m_loader = std::make_shared<LocalConfigService>(m_resources);
    std::shared_ptr<Config> m_config = std::make_shared<Config>(m_bus, m_loader, m_loader);
    std::shared_ptr<LoadConfigProcessor> m_processor = std::make_shared<LoadConfigProcessor>(m_config, m_loader);
    std::shared_ptr<Levels::LevelsConfigService> m_levels =
        std::make_shared<Levels::LevelsConfigService>(m_config, m_bus, [] { return std::string(); });
    std::shared_ptr<Weapons::WeaponsConfigService> m_weapons =
        std::make_shared<Weapons::WeaponsConfigService>(m_config, m_bus);
    std::shared_ptr<GameModes::ChasingMoney::ChasingMoneyConfigService> m_chasingMoney =
        std::make_shared<GameModes::ChasingMoney::ChasingMoneyConfigService>(m_config, m_bus, m_levels, m_weapons);
    Police::PoliceConfigService m_police{m_config};
};

TEST_F(PackagedMatchTuningTest, EveryShooterHitsFromWhereItStartsShooting) {
    struct Shooter {
        std::string who;
        float shootingDistance;
        std::string weaponId;
    };
    const auto& settings = Settings();
    std::vector<Shooter> shooters = {
        // A bot shoots farther as it rises in level; its bullets are those of its weapon's base row.
        {"a bot player at its top level", settings.playerBotShootingDistance * TopMultiplier("bot_shooting_distance"),
         settings.playerBotWeaponId},
        {"a guard", settings.guardShootingDistance, settings.guardWeaponId},
        {"the police defaults", settings.policeShootingDistance, settings.policeWeaponId},
    };
    for (const auto& [id, row] : m_police.GetPolice()) {
        shooters.push_back({"the police row " + id, row.shootingDistance, row.weaponId});
    }
    // The local player's aim and auto-shoot pick targets within the weapon's aiming distance.
    for (const auto& [id, weapon] : m_weapons->Weapons()) {
        shooters.push_back({"the player with " + id, weapon.AimingDistance, id});
    }
    for (const Shooter& shooter : shooters) {
        const auto weapon = m_weapons->GetWeaponById(shooter.weaponId);
        ASSERT_TRUE(weapon.has_value()) << shooter.who;
        EXPECT_GE(Reach(*weapon), shooter.shootingDistance)
            << shooter.who << " shoots from " << shooter.shootingDistance << " m with " << shooter.weaponId
            << ", whose bullets fly " << Reach(*weapon) << " m";
    }
}

TEST_F(PackagedMatchTuningTest, GuardsAnswerWhoeverCanShootTheirCarrier) {
    const auto& settings = Settings();
    const float botShootingDistance = settings.playerBotShootingDistance * TopMultiplier("bot_shooting_distance");
    const auto pistol = m_weapons->GetWeaponById(settings.playersDefaultWeaponId);
    ASSERT_TRUE(pistol.has_value());
    // A guard stands on its ring, guardSpawnDistanceFromCarrier from the carrier; the attacker
    // shooting at the carrier from its own range is at most that much farther from the guard.
    const float ring = settings.guardSpawnDistanceFromCarrier;
    EXPECT_GE(settings.guardTriggerDistanceFromEnemy, botShootingDistance + ring) << "a bot at its top level";
    EXPECT_GE(settings.guardTriggerDistanceFromEnemy, pistol->AimingDistance + ring) << "the player with its pistol";
    // A guard that notices an enemy closes in until it can shoot, without leaving its carrier.
    EXPECT_GT(settings.guardTriggerDistanceFromEnemy, settings.guardShootingDistance);
    EXPECT_GE(settings.guardShootingDistance + settings.guardMaxDistanceFromCarrier,
              settings.guardTriggerDistanceFromEnemy);
    EXPECT_GT(settings.guardMaxTriggerDistanceFromCarrier, settings.guardMaxDistanceFromCarrier);
    // The ring keeps up with a running carrier.
    EXPECT_GE(settings.guardRunningSpeed, settings.carrierRunningSpeed);
}

TEST_F(PackagedMatchTuningTest, ACarrierStopsWhenShotAtFromABotsRange) {
    const auto& settings = Settings();
    EXPECT_GE(settings.carrierFreezeDistance, settings.playerBotShootingDistance);
    EXPECT_GT(settings.carrierFreezeTime, 0.0f);
    // It walks slower than anyone who hunts it runs.
    EXPECT_LT(settings.carrierWalkingSpeed, settings.playerBotRunningSpeed);
    EXPECT_LT(settings.carrierWalkingSpeed, settings.playerRunningSpeed);
}

TEST_F(PackagedMatchTuningTest, ThePlayerCanOutrunThePoliceOfEveryLevel) {
    for (const auto& [id, row] : m_police.GetPolice()) {
        EXPECT_GT(Settings().playerRunningSpeed, row.runningSpeed) << id;
        EXPECT_GT(row.shotDetectionDistance, row.shootingDistance) << id;
    }
}

TEST_F(PackagedMatchTuningTest, AMatchSeesEveryCarrierWaveAndRewardsTheHarderKills) {
    const auto& settings = Settings();
    for (const auto& [id, match] : m_chasingMoney->Matches()) {
        SCOPED_TRACE(id);
        const auto waves = static_cast<float>(match.LevelInfo.CarrierWaves.size());
        EXPECT_LT(waves * settings.carrierWaveDelay, match.MatchSeconds / 2.0f) << "the waves' delays alone";
        // Street kills pay a range, so no two teams tie by the same kills; a police officer pays
        // more than a civilian, a guard more than an officer, and a carrier more than all.
        EXPECT_LT(match.CiviliansMinMoneyOnDeath, match.CiviliansMaxMoneyOnDeath);
        EXPECT_LT(match.PoliceMinMoneyOnDeath, match.PoliceMaxMoneyOnDeath);
        EXPECT_LT(match.GuardsMinMoneyOnDeath, match.GuardsMaxMoneyOnDeath);
        EXPECT_GT(match.PoliceMaxMoneyOnDeath, match.CiviliansMaxMoneyOnDeath);
        EXPECT_GT(match.GuardsMaxMoneyOnDeath, match.PoliceMaxMoneyOnDeath);
        for (const auto& wave : match.LevelInfo.CarrierWaves) {
            for (const auto& carrier : wave.Carriers) {
                EXPECT_GT(carrier.MoneyAmount, match.GuardsMaxMoneyOnDeath);
            }
        }
        // One street kill is not a level; a player who takes every wave's carriers once reaches
        // the top level within the match.
        ASSERT_FALSE(match.MoneyProgressionLevels.empty());
        EXPECT_GT(match.MoneyProgressionLevels.front(), match.PoliceMaxMoneyOnDeath);
        int32_t carried = 0;
        for (const auto& wave : match.LevelInfo.CarrierWaves) {
            for (const auto& carrier : wave.Carriers) {
                carried += carrier.MoneyAmount;
            }
        }
        EXPECT_LE(match.MoneyProgressionLevels.back(), carried);
        EXPECT_GT(match.CashLosingPercent, 0.0f);
        EXPECT_LT(match.CashLosingPercent, 1.0f);
    }
}

// A guard is put on the walking mesh where it spawns when the mesh lies within twice its radius;
// farther off (inside a building beside the sidewalk) it never walks. Carriers spawn anywhere on
// their paths' segments, and their guards on a ring about them.
TEST_F(PackagedMatchTuningTest, EveryGuardOfACarrierOnTheCitySpawnsOnTheWalkingMesh) {
    constexpr const char* CITY = "CMMapForTeams";
    Tests::LevelTestWorld world;
    const engine::Ref<Game::Level::GameLevel> level =
        world.Builder().Load(Game::Level::LevelFileReader(), CITY, world.world.ActiveScene());
    const std::optional<Game::Level::Data::LevelFile> file = Game::Level::LevelFileReader().Read(CITY);
    ASSERT_TRUE(level && file.has_value());
    const engine::navigation::NavMeshSource source = Game::Level::Navigation::LevelNavMeshSource::FromLevel(*file);
    auto navigation = std::make_shared<engine::navigation::NavigationSystem>(world.world.App());
    navigation->SetNavMesh(
        engine::navigation::NavMesh::Load(engine::navigation::NavMeshBaker::Bake(source), source.Hash()).mesh);
    ASSERT_TRUE(navigation->CurrentNavMesh());

    int32_t mostGuards = 0;
    for (const auto& [id, match] : m_chasingMoney->Matches()) {
        for (const auto& wave : match.LevelInfo.CarrierWaves) {
            for (const auto& carrier : wave.Carriers) {
                mostGuards = std::max(mostGuards, carrier.Guards);
            }
        }
    }
    const float ring = Settings().guardSpawnDistanceFromCarrier;
    const float reach = 2.0f * Game::GameModes::ChasingMoney::Guards::GuardTemplate::AGENT_RADIUS;
    for (const engine::Ref<Game::Level::Paths::WalkableArea>& area : level->BriefcaseCarrierWalkableAreas()) {
        const auto& points = area->WalkingWayPoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const glm::vec3 from = points[i]->Position();
            const glm::vec3 to = points[(i + 1) % points.size()]->Position();
            const int32_t steps = std::max(1, static_cast<int32_t>(glm::distance(from, to)));
            for (int32_t step = 0; step < steps; ++step) {
                const glm::vec3 carrier = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
                for (int32_t guards = 1; guards <= mostGuards; ++guards) {
                    for (int32_t k = 0; k < guards; ++k) {
                        const float angle =
                            static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(guards);
                        const glm::vec3 place = carrier + ring * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
                        engine::navigation::NavMeshHit onMesh;
                        if (!navigation->SamplePosition(place, reach, onMesh)) {
                            ADD_FAILURE() << area->GetGameObject().Name() << ": guard " << k << " of " << guards
                                          << " of a carrier at (" << carrier.x << ", " << carrier.z << ") stands at ("
                                          << place.x << ", " << place.z << "), off the walking mesh";
                            return;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace GRVN::Services::Configs
