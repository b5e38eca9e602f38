/*
 * Plays one long street story on the built city and checks it at each stage: spawning, ten quiet
 * seconds of walking, a shot by the player, panic and pursuit, then a civilian's and a police's
 * death with their money and replacements. The stages run in one test and depend on each other,
 * since each continues from the positions, ids and recorded events the former left. The fixture's
 * helpers read the scene, and a log subscribed to the bus before anything spawns collects the
 * events to compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Money/MoneySpawnedEvent.h"
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"
#include "Game/Characters/NPC/Behaviours/PursueCrime.h"
#include "Game/Characters/NPC/Behaviours/RunningInPanic.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Characters/NPC/Events/CivilianDiedEvent.h"
#include "Game/Characters/NPC/Events/PoliceDiedEvent.h"
#include "Game/Characters/NPC/Events/PolicePursueEvent.h"
#include "Game/Characters/NPC/Events/PoliceSpawnedEvent.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "engine/navigation/NavMeshHit.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"

namespace GRVN::Game::Characters::NPC {
namespace {

using Data::CharacterType;
using QModules::EventsManager::IEventBus;

// Chosen against the scene's packs of 10: 25 falls as 10 + 10 + 5, which is the three packs the
// test counts, the last one partial.
constexpr int32_t CIVILIAN_MONEY = 25;
constexpr int32_t POLICE_MONEY = 40;

// What the scene's bus carried.
struct StreetLog {
    std::vector<Attacks::Events::ProjectileFiredEvent> shots;
    std::vector<Events::PolicePursueEvent> pursuits;
    std::vector<Events::CivilianDiedEvent> civilianDeaths;
    std::vector<Events::PoliceDiedEvent> policeDeaths;
    std::vector<std::shared_ptr<Events::PoliceSpawnedEvent>> policeSpawned;
    std::vector<std::shared_ptr<Money::MoneySpawnedEvent>> money;

    // The callbacks keep this, so the log has to stay at the address it was built at and must not
    // be copied or moved. The first four events arrive by value and the last two as shared
    // pointers, and the callback types must match that.
    explicit StreetLog(IEventBus& bus) {
        bus.AddListener<Attacks::Events::ProjectileFiredEvent>(
            IEventBus::Callback<Attacks::Events::ProjectileFiredEvent>(
                [this](Attacks::Events::ProjectileFiredEvent event) { shots.push_back(event); }));
        bus.AddListener<Events::PolicePursueEvent>(IEventBus::Callback<Events::PolicePursueEvent>(
            [this](Events::PolicePursueEvent event) { pursuits.push_back(event); }));
        bus.AddListener<Events::CivilianDiedEvent>(IEventBus::Callback<Events::CivilianDiedEvent>(
            [this](Events::CivilianDiedEvent event) { civilianDeaths.push_back(event); }));
        bus.AddListener<Events::PoliceDiedEvent>(IEventBus::Callback<Events::PoliceDiedEvent>(
            [this](Events::PoliceDiedEvent event) { policeDeaths.push_back(event); }));
        bus.AddListener<Events::PoliceSpawnedEvent>(IEventBus::Callback<Events::PoliceSpawnedEvent>(
            [this](std::shared_ptr<Events::PoliceSpawnedEvent> event) { policeSpawned.push_back(event); }));
        bus.AddListener<Money::MoneySpawnedEvent>(IEventBus::Callback<Money::MoneySpawnedEvent>(
            [this](std::shared_ptr<Money::MoneySpawnedEvent> event) { money.push_back(event); }));
    }

    // Counts by the kind of shooter carried in the event, so shots of the player and of the police
    // can be told apart in one list.
    std::size_t ShotsBy(CharacterType kind) const {
        return static_cast<std::size_t>(std::count_if(shots.begin(), shots.end(), [kind](const auto& shot) {
            return shot.shooterInformation.CharacterType() == kind;
        }));
    }
};

class StreetSceneTest : public ::testing::Test {
protected:
    // Picks the bots whose id starts with the prefix, in the order of the spawner's own table,
    // leaving out empty references. The underscore in prefixes such as "Police_" is part of the
    // id. The list is a snapshot: bots that die or spawn later do not change it.
    std::vector<engine::Ref<engine::GameObject>> Bots(const std::string& prefix) const {
        std::vector<engine::Ref<engine::GameObject>> bots;
        for (const auto& [id, bot] : m_scene.spawner->SpawnedBots()) {
            if (id.rfind(prefix, 0) == 0 && bot) {
                bots.push_back(bot);
            }
        }
        return bots;
    }

    bool OnNavMesh(const glm::vec3& point) const {
        engine::navigation::NavMeshHit hit;
        // Accepts a mesh point within 0.3 of the given one, which leaves room for a body that does
        // not sit exactly on the surface.
        return m_scene.navigation->SamplePosition(point, 0.3f, hit);
    }

    // The waypoint a respawned character starts from is at least `minDistance` from the player,
    // or is the farthest of its path when none is.
    void ExpectStartsAwayFromPlayer(const engine::GameObject& bot, float minDistance) {
        // Reads the waypoint the bot is heading for now, so call this soon after a spawn, before
        // the bot has reached it and moved on. The player must already be in the scene and must
        // not have moved since the spawn, because the distance is taken from where it stands at
        // this moment.
        const engine::Ref<Level::Paths::WalkingWaypoint> waypoint =
            bot.GetComponent<Behaviours::WalkingAround>()->NextWalkingWaypoint();
        ASSERT_TRUE(waypoint);
        const glm::vec3 player = m_player.root->GetTransform().Position();
        float farthest = 0.0f;
        for (const auto& area : m_scene.level->WalkableAreas()) {
            const auto& points = area->WalkingWayPoints();
            // Only the path that holds the waypoint counts for the fallback; a farther waypoint on
            // another path is no reason to fail.
            if (std::find(points.begin(), points.end(), waypoint) == points.end()) {
                continue;
            }
            for (const auto& point : points) {
                farthest = std::max(farthest, glm::distance(point->Position(), player));
            }
        }
        const float distance = glm::distance(waypoint->Position(), player);
        // Exact equality of floats works here because both distances come from the same two
        // positions through the same call. The fallback covers a path that lies wholly inside the
        // minimum distance.
        EXPECT_TRUE(distance >= minDistance || distance == farthest) << bot.Name() << " starts " << distance;
    }

    // A point on the mesh `distance` from `from` with a clear line of sight between the two.
    std::optional<glm::vec3> ClearSpotNear(const engine::Ref<engine::GameObject>& police, float distance) {
        const glm::vec3 from = police->GetTransform().Position();
        for (int32_t step = 0; step < 16; ++step) {
            // Sixteen steps of 22.5 degrees make the full circle: step 0 looks along +Z, step 4
            // along +X. The first direction that passes both checks wins, so the result is the
            // same for the same police position.
            const float angle = glm::radians(22.5f * static_cast<float>(step));
            const glm::vec3 candidate = from + distance * glm::vec3(std::sin(angle), 0.0f, std::cos(angle));
            engine::navigation::NavMeshHit hit;
            // Rejects a candidate with no mesh within 0.2. The point returned is the mesh's, not
            // the candidate, so its distance from the police may differ slightly from the one
            // asked for.
            if (!m_scene.navigation->SamplePosition(candidate, 0.2f, hit)) {
                continue;
            }
            engine::physics::RaycastHit blocked;
            // The line is tested one unit above the ground at both ends, with a sphere of radius
            // 0.5 rather than a thin ray, so that a gap too narrow for a clear shot does not
            // count. The mask keeps layer 10 alone, so characters standing in between do not block
            // it.
            const glm::vec3 eye = from + glm::vec3(0.0f, 1.0f, 0.0f);
            const glm::vec3 there = hit.position + glm::vec3(0.0f, 1.0f, 0.0f);
            engine::physics::QueryFilter buildings;
            buildings.layerMask = 1u << 10;
            if (!m_scene.characters.services->Physics()->SphereCast(engine::math::Ray(eye, glm::normalize(there - eye)),
                                                                    0.5f, glm::distance(eye, there), blocked,
                                                                    buildings)) {
                return hit.position;
            }
        }
        return std::nullopt;
    }

    void Kill(engine::GameObject& bot) {
        // The death is credited to the player, with id "0" and the player's transform, since the
        // test later checks that the death event names a Player as shooter. Needs the player
        // spawned first.
        bot.GetComponent<Health::ICharacterHealth>()->Kill(Data::ShooterInformation(
            CharacterType::Player, std::string("0"), glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, 0.0f, 1000,
            engine::TransformRef(&m_player.root->GetTransform()), false, m_scene.world().App().GetTime().FrameCount()));
    }

    int32_t MoneyNear(const glm::vec3& point, float radius, int32_t* count = nullptr) const {
        // Sums the amounts of pick-ups within the radius, the edge included. The count is added to
        // and not reset, so the caller starts it at 0; passing null skips counting.
        int32_t total = 0;
        for (const auto& pickUp : m_scene.PickUps()) {
            if (pickUp && glm::distance(pickUp->GetTransform().Position(), point) <= radius) {
                total += pickUp->Amount();
                if (count != nullptr) {
                    ++*count;
                }
            }
        }
        return total;
    }

    // Declared before the log, which subscribes to this scene's bus while it is being constructed;
    // members are built in this order. The player stays empty until the test spawns it.
    Tests::StreetSceneWorld m_scene;
    StreetLog m_log{*m_scene.characters.bus};
    Tests::StreetSceneWorld::Player m_player;
};

// The city with its quotas: police and civilians spawn on the mesh and walk; a player's shot
// makes the civilians near it run and the police near it chase and shoot the player; the dead
// drop their money in packs and come back away from the player.
TEST_F(StreetSceneTest, StreetCharactersWalkPanicPursueDieDropMoneyAndRespawnAwayFromThePlayer) {
    const Services::Levels::Data::LevelInfo row = m_scene.Levels().CurrentLevel();
    ASSERT_EQ(row.Scene, Tests::StreetSceneWorld::CITY);
    ASSERT_FALSE(row.PlayerSpawnPosition.empty());
    // The player comes before the spawner is initialised, so that the first waypoints can be
    // chosen by their distance from it.
    m_player = m_scene.SpawnPlayer(row.PlayerSpawnPosition[0][0]);
    // The same amount at both ends leaves no range to draw from, so the money found after a death
    // can be compared exactly.
    m_scene.spawner->SetCiviliansMoneyAmountToSpawnOnDeath(CIVILIAN_MONEY, CIVILIAN_MONEY);
    m_scene.spawner->SetPoliceMoneyAmountToSpawnOnDeath(POLICE_MONEY, POLICE_MONEY);
    m_scene.spawner->Initialize();
    m_scene.Frame(3);

    // The city's quotas: 4 + 3 + 3 civilians and one police on each of two paths, at level 1.
    ASSERT_EQ(Bots("Civilian_").size(), 10u);
    ASSERT_EQ(Bots("Police_").size(), 2u);
    EXPECT_EQ(m_log.policeSpawned.size(), 2u);
    // Ids count up from 0 within each kind, so the tenth civilian is Civilian_9 and the second
    // police Police_1.
    EXPECT_TRUE(m_scene.spawner->SpawnedBots().contains("Civilian_9"));
    EXPECT_TRUE(m_scene.spawner->SpawnedBots().contains("Police_1"));
    std::map<std::string, glm::vec3> start;
    for (const auto& [id, bot] : m_scene.spawner->SpawnedBots()) {
        start[id] = bot->GetTransform().Position();
        EXPECT_TRUE(OnNavMesh(start[id])) << id;
    }
    for (const engine::Ref<engine::GameObject>& police : Bots("Police_")) {
        ExpectStartsAwayFromPlayer(*police, 25.0f);
    }

    // Ten seconds of walking, at 1.4 to 1.6 units a second, along the paths (back and forth).
    std::map<std::string, float> walked;
    for (int32_t frame = 0; frame < 500; ++frame) {
        m_scene.Frame(1);
        for (const auto& [id, bot] : m_scene.spawner->SpawnedBots()) {
            // Adds up the step of every frame, with start moved along as the previous position.
            // Measuring from the first position instead would lose the way back of a bot that has
            // turned round.
            walked[id] += glm::distance(bot->GetTransform().Position(), start[id]);
            start[id] = bot->GetTransform().Position();
        }
    }
    int32_t walkedFar = 0;
    for (const auto& [id, bot] : m_scene.spawner->SpawnedBots()) {
        // Two walkers heading for one waypoint from either side may hold each other up in the
        // crowd for a while, so only most of them are asked for the full distance.
        EXPECT_GT(walked[id], 2.0f) << id;
        // Ten seconds at the slowest speed, 1.4, make 14 units, so 10 leaves a margin for turns
        // and short stops. Nine of the twelve bots have to reach it.
        walkedFar += walked[id] > 10.0f ? 1 : 0;
        EXPECT_TRUE(OnNavMesh(bot->GetTransform().Position())) << id;
        EXPECT_TRUE(bot->GetComponent<Behaviours::WalkingAround>()->IsWalking()) << id;
    }
    EXPECT_GE(walkedFar, 9);
    EXPECT_EQ(m_log.shots.size(), 0u);

    // The player steps up to a police and fires away from it.
    const engine::Ref<engine::GameObject> police = Bots("Police_")[0];
    const std::optional<glm::vec3> spot = ClearSpotNear(police, 5.0f);
    ASSERT_TRUE(spot.has_value());
    m_player.root->GetTransform().SetPosition(*spot);
    m_scene.Frame(2);
    // Read back after two frames instead of reusing the spot, so the distances below are taken
    // from where the player really stands when it fires.
    const glm::vec3 shotFrom = m_player.root->GetTransform().Position();
    std::map<std::string, float> civilianDistance;
    for (const engine::Ref<engine::GameObject>& civilian : Bots("Civilian_")) {
        // Kept from before the shot, because panic starts moving the civilians; later checks need
        // to know who was in range and how far each one had to run.
        civilianDistance[civilian->Name()] = glm::distance(civilian->GetTransform().Position(), shotFrom);
    }
    // Aims 20 units beyond the player on the side opposite the police, raised to the height of the
    // hand. The police must react to hearing the shot, not to being hit.
    const glm::vec3 away = glm::normalize(shotFrom - police->GetTransform().Position());
    m_player.attack->TryToPerformAttack(CharacterType::Player, "0", shotFrom + 20.0f * away + glm::vec3(0, 1.3f, 0));
    m_scene.Frame(1);
    ASSERT_EQ(m_log.ShotsBy(CharacterType::Player), 1u);

    const auto& pursuing = police->GetComponent<Behaviours::PursueCrime>();
    EXPECT_TRUE(pursuing->IsPursuing());
    EXPECT_EQ(pursuing->PursueTarget().Get(), &m_player.root->GetTransform());
    ASSERT_FALSE(m_log.pursuits.empty());
    EXPECT_EQ(m_log.pursuits[0].police.Get(), &police->GetTransform());
    EXPECT_EQ(m_log.pursuits[0].target.Get(), &m_player.root->GetTransform());
    std::vector<std::string> frightened;
    for (const engine::Ref<engine::GameObject>& civilian : Bots("Civilian_")) {
        const bool panicking = civilian->GetComponent<Civilians::BotCivilian>()->IsRunningInPanic();
        // Checks both directions: a civilian within 15 units must panic and one farther off must
        // not.
        EXPECT_EQ(panicking, civilianDistance[civilian->Name()] <= 15.0f) << civilian->Name();
        if (panicking) {
            frightened.push_back(civilian->Name());
        }
    }

    const float fullHealth = m_player.health->CurrentValue();
    m_scene.Seconds(4.0f);
    EXPECT_GT(m_log.ShotsBy(CharacterType::Police), 0u);
    for (const auto& shot : m_log.shots) {
        if (shot.shooterInformation.CharacterType() == CharacterType::Police) {
            // The other police is expected to take no part, so every police shot has to carry the
            // id of the one beside the player.
            EXPECT_EQ(shot.shooterInformation.CharacterId(), police->Name());
        }
    }
    EXPECT_LT(m_player.health->CurrentValue(), fullHealth);
    for (const std::string& name : frightened) {
        const engine::Ref<engine::GameObject> civilian = m_scene.spawner->SpawnedBots().at(name);
        EXPECT_GT(glm::distance(civilian->GetTransform().Position(), shotFrom), civilianDistance[name] + 3.0f) << name;
    }

    // A civilian dies: its money falls in packs around it and, after the delay, a new one comes
    // at a waypoint away from the player.
    const engine::Ref<engine::GameObject> victim = Bots("Civilian_")[0];
    // The id and the place are copied before the kill, because the bot then leaves the spawner's
    // table and the checks below run seconds later.
    const std::string victimId = victim->Name();
    const glm::vec3 deathPoint = victim->GetTransform().Position();
    Kill(*victim);
    // No frame runs between the kill and this check: the death event and the removal from the
    // spawner have to happen within the call itself.
    ASSERT_EQ(m_log.civilianDeaths.size(), 1u);
    EXPECT_EQ(m_log.civilianDeaths[0].civilianId, victimId);
    EXPECT_EQ(m_log.civilianDeaths[0].shooterInformation.CharacterType(), CharacterType::Player);
    EXPECT_FALSE(m_scene.spawner->SpawnedBots().contains(victimId));
    m_scene.Seconds(3.0f);
    int32_t packs = 0;
    EXPECT_EQ(MoneyNear(deathPoint, 6.0f, &packs), CIVILIAN_MONEY);
    EXPECT_EQ(packs, 3);
    EXPECT_TRUE(std::all_of(m_log.money.begin(), m_log.money.end(),
                            [&](const auto& event) { return event->characterId == victimId; }));
    // With the 3 seconds above this makes 8.5 since the death. The replacement takes the next
    // number, Civilian_10, and the dead one's id is not used again.
    m_scene.Seconds(5.5f);
    ASSERT_TRUE(m_scene.spawner->SpawnedBots().contains("Civilian_10"));
    EXPECT_EQ(Bots("Civilian_").size(), 10u);
    ExpectStartsAwayFromPlayer(*m_scene.spawner->SpawnedBots().at("Civilian_10"), 20.0f);

    // The pursuing police dies: its money drops and a new police comes after its delay.
    const std::string policeId = police->Name();
    // The same steps as for the civilian, with a longer wait of 3 + 9.5 = 12.5 seconds and a
    // larger distance from the player, 25 against 20.
    const glm::vec3 policeDeath = police->GetTransform().Position();
    Kill(*police);
    ASSERT_EQ(m_log.policeDeaths.size(), 1u);
    EXPECT_EQ(m_log.policeDeaths[0].policeId, policeId);
    m_scene.Seconds(3.0f);
    EXPECT_EQ(MoneyNear(policeDeath, 6.0f), POLICE_MONEY);
    m_scene.Seconds(9.5f);
    ASSERT_TRUE(m_scene.spawner->SpawnedBots().contains("Police_2"));
    EXPECT_EQ(Bots("Police_").size(), 2u);
    EXPECT_EQ(m_log.policeSpawned.size(), 3u);
    ExpectStartsAwayFromPlayer(*m_scene.spawner->SpawnedBots().at("Police_2"), 25.0f);
}

}  // namespace
}  // namespace GRVN::Game::Characters::NPC
