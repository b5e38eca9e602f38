/*
 * Puts money-chase bots through spawning, money, levelling, attacks and interruptions, and checks
 * what their health, purse, canvas, seeking and steering show afterwards. The fixture binds a
 * small hand-made configuration and registries the tests can fill into the local player's
 * container, then makes bots through the factory. Tests act on a bot with money, damage or bus
 * events. Many effects are read straight after the call that causes them, while frames are run
 * where loading, touching, shooting, getting up or respawning takes time. The match-ready event
 * switches seeking and steering on, so the combat and interruption tests send it before they
 * expect a reaction.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/BotPlayer/TemplateBotPlayerFactory.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Money/MoneyCanvasComponent.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneyBotPlayer.h"
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneyBotPlayerTemplate.h"
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneySetDestinationTarget.h"
#include "Game/GameModes/ChasingMoney/Bots/SeekMoneyTarget.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Services/GameModes/Common/Events/CharacterMoneyUpdatedEvent.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "Services/GameModes/Common/Events/TopPlayerChangedEvent.h"
#include "Services/MatchPlayerProgression/ChasingMoneyMatchPlayerProgressionService.h"
#include "Services/Money/MoneyService.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/Game/Characters/Main/LocalPlayerWorld.h"
#include "src/Game/GameModes/ChasingMoney/Bots/MoneyChaseBotDoubles.h"

namespace GRVN::Tests {
namespace {

using Game::Characters::BotPlayer::BotPlayerState;
using Game::Characters::BotPlayer::PlayerSkinType;
using Game::Characters::Data::CharacterType;
using Game::Characters::Data::ShooterInformation;
using Game::GameModes::ChasingMoney::Bots::ChasingMoneyBotPlayer;
using Game::GameModes::ChasingMoney::Bots::ChasingMoneyBotPlayerTemplate;
using Game::GameModes::ChasingMoney::Bots::ChasingMoneySetDestinationTarget;
using Game::GameModes::ChasingMoney::Bots::SeekMoneyTarget;
using Services::GameModes::Common::Events::CharacterMoneyUpdatedEvent;

// A money chase whose bot levels open at 10 and 20 money. Level n (from 1): health 50 + 50n,
// shooting distance 10 + 2n, aiming angle 8 + 2n, speeds 3 + n and 240 + 60n, the kill-player
// modifier halved at each level, the pistol's damage 9 + n.
class BotLevelsMoneyChase final : public Services::GameModes::ChasingMoney::IChasingMoneyConfigService {
public:
    // Fills the rows from which the tests' expected values follow. Level 1 gives health 100,
    // distance 12, angle 10 and speeds 4 and 300; level 2 gives 150, 14, 12, 5 and 360. Changing a
    // formula here means recomputing the numbers in the tests.
    BotLevelsMoneyChase() {
        for (int32_t level = 1; level <= 3; ++level) {
            Services::GameModes::ChasingMoney::Data::PlayerLevelInfo row;
            row.BotHealth = 50 + 50 * level;
            row.BotShootingDistance = 10.0f + 2.0f * static_cast<float>(level);
            row.BotAimingAngleToShoot = 8.0f + 2.0f * static_cast<float>(level);
            row.BotRunningSpeed = 3.0f + static_cast<float>(level);
            row.BotAngularSpeed = 240.0f + 60.0f * static_cast<float>(level);
            // The shift doubles the divisor at each level: 2/2 = 1, 2/4 = 0.5, 2/8 = 0.25. These
            // are exact in binary, so the tests can compare them with plain equality.
            row.WeightDifficultyKillPlayerModifier = 2.0f / static_cast<float>(1 << level);
            Services::GameModes::ChasingMoney::Data::WeaponLevelInfo pistol;
            pistol.WeaponId = "pistol";
            pistol.Capacity = 12;
            pistol.AttackInterval = 0.25f;
            pistol.Damage = 9 + level;
            pistol.BulletVelocity = 40;
            pistol.BulletLifetime = 1.0f;
            pistol.AimingDistance = 14.0f;
            row.WeaponLevelInfo.emplace("pistol", pistol);
            // The row is copied in, so the pistol has to be in it by now. Level n lands at index n
            // - 1, which is why the third level is read as index 2.
            m_progression.PlayerLevelInfo.push_back(row);
        }
        // Two thresholds separate the three rows. Reaching a threshold exactly is enough: 10 money
        // opens level 2, and 25 is past 20 and opens level 3.
        match.MoneyProgressionLevels = {10, 20};
        // A fraction despite its name: 0.5 is half of the purse and 1.0 the whole of it.
        match.CashLosingPercent = 0.5f;
        match.PlayerBotWeightDistanceMultiplier = 1.0f;
        match.PlayerBotWeightMoneyAmountMultiplier = 0.05f;
        match.PlayerBotWeightDifficultyPickDroppedMoney = 1.0f;
        match.PlayerBotWeightDifficultyKillCivilian = 2.0f;
        match.PlayerBotWeightDifficultyKillPlayer = 4.0f;
        match.PlayerBotWeightDifficultyKillBriefcaseCarrier = 1.5f;
        match.PlayerBotRecheckGoalsCooldown = 1.5f;
    }

    const MatchesById& Matches() const override { return m_matches; }
    const Services::GameModes::ChasingMoney::Data::MatchProgressionInfo& MatchProgressionInfo() const override {
        return m_progression;
    }
    // Returned by value, so a result taken earlier does not follow later changes to the match; a
    // test that alters it does so before it spawns the bot concerned.
    Services::GameModes::ChasingMoney::Data::MatchInfo CurrentMatch() const override { return match; }

    // Public and mutable so that a test can change a single setting, as the death test does with
    // the losing share.
    Services::GameModes::ChasingMoney::Data::MatchInfo match;

private:
    MatchesById m_matches;
    Services::GameModes::ChasingMoney::Data::MatchProgressionInfo m_progression;
};

// Money-chase bots of the real templates, made by the real factory in the local player's world
// (packaged settings: respawn after 2 + 5 seconds), with the registries and the teams the tests
// fill. The bots' money events and their shots are recorded.
class ChasingMoneyBotPlayerTest : public ::testing::Test {
protected:
    // Prepares everything a bot needs before the first one is made: the templates are registered,
    // then the doubles are bound, then the factory receives the container. The listeners go on
    // last, still ahead of any spawn, so no bot event is missed.
    ChasingMoneyBotPlayerTest() {
        auto& characters = world.arena.characters;
        ChasingMoneyBotPlayerTemplate::Register(
            characters.world.App().Templates(), *characters.services->Catalog(),
            Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(*characters.services->Resources()));
        engine::di::Container& container = *characters.container;
        container.Bind<Game::Scene::IPlayersProviderService>().FromInstance(world.players);
        container.Bind<Game::Characters::NPC::Spawner::IBotsProviderService>().FromInstance(world.bots);
        container.Bind<Services::GameModes::Common::ICarrierBotSpawner>().FromInstance(world.carriers);
        container.Bind<Services::GameModes::Common::ITeamGameModePlayersService>().FromInstance(teams);
        container.Bind<Services::GameModes::ChasingMoney::IChasingMoneyConfigService>().FromInstance(config);
        factory = std::make_shared<Game::Characters::BotPlayer::TemplateBotPlayerFactory>(
            characters.container, characters.assets, ChasingMoneyBotPlayerTemplate::DefaultSkins(),
            std::make_shared<engine::Random>(3));
        // Records the change, not the new total, for whichever character reports it. The order of
        // arrival is kept, and the tests compare the whole list.
        characters.bus->AddListener<CharacterMoneyUpdatedEvent>(
            [this](const std::shared_ptr<CharacterMoneyUpdatedEvent>& event) {
                moneyUpdates.emplace_back(event->characterId, event->moneyDeltaAmount);
            });
        characters.bus->AddListener<Game::Characters::Attacks::Events::ProjectileFiredEvent>(
            [this](const Game::Characters::Attacks::Events::ProjectileFiredEvent& event) {
                // Shots are counted for id 1 alone, so a test that reads the counter must spawn
                // its bot under that id. The id is optional, and a shooter without one does not
                // match.
                if (event.shooterInformation.CharacterId() == std::optional<std::string>("1")) {
                    ++botShots;
                }
            });
        // Team 0 is the side that Spawn gives the teammate skin. Bots put in team 1 therefore
        // count id 0 as an opponent.
        teams->Add("0", 0);
    }

    // Makes a bot and returns it once the factory's task has finished, running frames because the
    // task may not complete at once. The team is stored before creation and the player entry after
    // it, since that entry needs the finished object. An empty reference means failure, so callers
    // assert on the result before using it.
    engine::Ref<ChasingMoneyBotPlayer> Spawn(const std::string& id, int32_t team,
                                             const glm::vec3& position = glm::vec3(5.0f, 0.05f, -3.0f)) {
        teams->Add(id, team);
        engine::Task<Game::Characters::BotPlayer::SpawnedBotPlayer> task = factory->Create(
            team == 0 ? PlayerSkinType::Teammate : PlayerSkinType::Enemy, position, engine::TransformRef(), id);
        // The limit of ten frames keeps a load that does not finish from hanging the test run.
        for (int32_t frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
            world.Frames(1);
        }
        // Covers both a failed task and one still pending after the ten frames; reading the result
        // of either would not give a bot.
        if (!task.IsCompletedSuccessfully()) {
            return {};
        }
        engine::Ref<ChasingMoneyBotPlayer> bot = task.Result().botPlayer.As<ChasingMoneyBotPlayer>();
        // Listed under its id like any other player, so lookups through the players registry can
        // find the bot.
        world.players->players.emplace(id, bot->GetGameObject().GetRef());
        return bot;
    }

    static Game::Characters::Health::ICharacterHealth& Health(ChasingMoneyBotPlayer& bot) {
        return *bot.GetGameObject().GetComponent<Game::Characters::Health::ICharacterHealth>();
    }
    static Game::Characters::UI::CharacterCanvas& Canvas(ChasingMoneyBotPlayer& bot) {
        return *bot.GetGameObject().GetComponentInChildren<Game::Characters::UI::CharacterCanvas>(true);
    }
    static SeekMoneyTarget& Seek(ChasingMoneyBotPlayer& bot) { return *bot.MoneyChaseParts().seekMoneyTarget.Get(); }
    static ChasingMoneySetDestinationTarget& Steering(ChasingMoneyBotPlayer& bot) {
        return *bot.MoneyChaseParts().chasingMoneySetDestinationTarget.Get();
    }
    // True when both halves of the mind are on. This is not the opposite of Idle: with one half on
    // and the other off, both checks are false, so a half-finished switch fails whichever of them
    // a test expects.
    static bool Minding(ChasingMoneyBotPlayer& bot) {
        return Seek(bot).IsSeeking() && Steering(bot).DestinationEnabled();
    }
    static bool Idle(ChasingMoneyBotPlayer& bot) {
        return !Seek(bot).IsSeeking() && !Steering(bot).DestinationEnabled();
    }

    void MatchReady() { world.arena.characters.bus->Send(Game::Scene::Events::GameMatchReadyEvent{}); }

    // The money of the resting pick-ups of the scene's pool.
    int32_t LooseMoney() const {
        // Sums the amounts anew at each call. References that have gone empty and inactive objects
        // are passed over, so money already picked up does not count even if the pool still lists
        // its object.
        int32_t total = 0;
        for (const engine::Ref<engine::GameObject>& object : world.moneyPool->UsedPooledObjects()) {
            if (object && object->ActiveInHierarchy()) {
                total += object->GetComponent<Game::Characters::Money::MoneyCanvasItem>()->Amount();
            }
        }
        return total;
    }

    // Builds the description of a hit, with the type, id, shooter, damage and frame left to the
    // test. The damage here is separate from the health that DealDamage takes away. The shooter is
    // dereferenced, so its object must still exist, even for a dead one.
    ShooterInformation Shot(CharacterType type, const std::string& id, const engine::Ref<engine::GameObject>& shooter,
                            int32_t damage, int32_t frame) const {
        return ShooterInformation(type, id, glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, 10.0f, damage,
                                  engine::TransformRef(&shooter->GetTransform()), false, frame);
    }

    LocalPlayerWorld world;
    // Shared with the container, so teams a test adds after spawning reach the bots as well.
    std::shared_ptr<ListedTeams> teams = std::make_shared<ListedTeams>();
    std::shared_ptr<BotLevelsMoneyChase> config = std::make_shared<BotLevelsMoneyChase>();
    std::shared_ptr<Game::Characters::BotPlayer::TemplateBotPlayerFactory> factory;
    std::vector<std::pair<std::string, int32_t>> moneyUpdates;
    int32_t botShots = 0;
};

// The expected numbers are the first row's. Spawn has already stored team 1, yet the bot reports
// -1 until the match-ready event, so it is the event and not the registration that makes it take
// its team.
TEST_F(ChasingMoneyBotPlayerTest, TheBotStartsAtLevelOneWithAnEmptyPurseAndWaitsForTheMatchToBeReady) {
    engine::Ref<ChasingMoneyBotPlayer> bot = Spawn("1", 1);
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->State(), BotPlayerState::Playing);
    EXPECT_EQ(Health(*bot).FullValue(), 100.0f);
    EXPECT_EQ(bot->GetGameObject().GetComponent<Game::Characters::Controls::ICharacterMoneyProvider>()->MoneyAmount(),
              0);
    const Game::Characters::UI::CharacterCanvasParts& canvas = Canvas(*bot).Parts();
    EXPECT_EQ(canvas.moneyCanvasComponent->Amount(), 0);
    EXPECT_TRUE(canvas.moneyCanvasComponent->GetGameObject().GetComponent<engine::ui::Canvas>()->IsEnabled());
    EXPECT_EQ(canvas.playerLevelText->GetText(), "");
    EXPECT_EQ(Seek(*bot).ShootingDistance(), 12.0f);
    EXPECT_EQ(Seek(*bot).AimingAngleToShoot(), 10.0f);
    EXPECT_EQ(Seek(*bot).CharacterId(), "1");
    EXPECT_EQ(Steering(*bot).ShootingDistance(), 12.0f);
    const auto agent = bot->GetGameObject().GetComponent<engine::navigation::NavMeshAgent>();
    EXPECT_EQ(agent->Speed(), 4.0f);
    EXPECT_EQ(agent->AngularSpeed(), 300.0f);
    EXPECT_TRUE(Idle(*bot));
    EXPECT_EQ(bot->TeamId(), -1);

    MatchReady();
    // No frame runs after the event: mind and team have to be set while it is being sent.
    EXPECT_TRUE(Minding(*bot));
    EXPECT_EQ(bot->TeamId(), 1);
    EXPECT_EQ(Seek(*bot).TeamId(), 1);
    EXPECT_EQ(Steering(*bot).TeamId(), 1);
}

TEST_F(ChasingMoneyBotPlayerTest, TheBotPicksUpTheMoneyItTouchesAndReportsEveryChangeOfItsPurse) {
    engine::Ref<ChasingMoneyBotPlayer> bot = Spawn("1", 1);
    ASSERT_TRUE(bot);
    // Placed at the bot's own position, so the bot touches it without having to walk, which it
    // would not do before the match is ready.
    world.moneyPool->SpawnMoney(bot->GetTransform().Position(), 7, 0, engine::TransformRef());
    world.Frames(3);
    EXPECT_EQ(bot->MoneyAmount(), 7);
    EXPECT_EQ(LooseMoney(), 0);
    EXPECT_EQ(Canvas(*bot).Parts().moneyCanvasComponent->Amount(), 7);

    Health(*bot).Kill(ShooterInformation());
    EXPECT_EQ(bot->MoneyAmount(), 3);
    EXPECT_EQ(Canvas(*bot).Parts().moneyCanvasComponent->Amount(), 3);
    // Half of 7 is 3.5, which rounds to 4 dropped and leaves 3. The pick-up and the loss are
    // reported as separate changes, +7 and then -4.
    EXPECT_EQ(moneyUpdates, (std::vector<std::pair<std::string, int32_t>>{{"1", 7}, {"1", -4}}));
}

TEST_F(ChasingMoneyBotPlayerTest, AtItsDeathTheBotDropsItsShareOfItsMoneyAndKeepsTheRest) {
    struct Case {
        int32_t money;
        float share;
        int32_t dropped;
        int32_t kept;
    };
    // Every amount is below 10, the first level threshold, so no level-up mixes into the results.
    // What is kept is the purse minus the rounded drop, as in 5 - 2 = 3, and is not rounded on its
    // own.
    const Case cases[] = {
        {5, 0.5f, 2, 3},  // 2.5 rounds to the even 2
        {7, 0.5f, 4, 3},  // 3.5 rounds to the even 4
        {8, 1.0f, 8, 0},
        {0, 0.5f, 0, 0},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        config->match.CashLosingPercent = c.share;
        // A new bot for each case, since the previous one is dead. The ids place them 4 apart
        // along x, at -4, 0, 4 and 8.
        engine::Ref<ChasingMoneyBotPlayer> bot =
            Spawn(std::to_string(id), 1, glm::vec3(-8.0f + 4.0f * static_cast<float>(id), 0.05f, -3.0f));
        ++id;
        ASSERT_TRUE(bot);
        bot->MoneyService()->AddAmount(c.money);
        // Money dropped in earlier cases may still be lying about, so the drop is measured as a
        // difference from this sum.
        const int32_t looseBefore = LooseMoney();
        // Forgets the gain just reported by AddAmount, leaving the list to the death alone.
        moneyUpdates.clear();

        Health(*bot).Kill(ShooterInformation());
        EXPECT_EQ(bot->MoneyAmount(), c.kept) << c.money << " at " << c.share;
        EXPECT_EQ(LooseMoney() - looseBefore, c.dropped) << c.money << " at " << c.share;
        // A drop of zero must send no event at all, not one with a zero change.
        const std::vector<std::pair<std::string, int32_t>> expected =
            c.dropped > 0 ? std::vector<std::pair<std::string, int32_t>>{{bot->PlayerId(), -c.dropped}}
                          : std::vector<std::pair<std::string, int32_t>>{};
        EXPECT_EQ(moneyUpdates, expected) << c.money << " at " << c.share;
    }
}

// The damage leaves 70 of 100 health. The level-up must then give the full 150, not 70 or 120,
// which shows that it heals completely instead of adding the difference.
TEST_F(ChasingMoneyBotPlayerTest, EachLevelUpHealsTheBotAndGivesItTheLevelsValues) {
    engine::Ref<ChasingMoneyBotPlayer> bot = Spawn("1", 1);
    ASSERT_TRUE(bot);
    Health(*bot).DealDamage(30.0f, ShooterInformation());
    bot->MoneyService()->AddAmount(10);

    EXPECT_EQ(Health(*bot).FullValue(), 150.0f);
    EXPECT_EQ(Health(*bot).CurrentValue(), 150.0f);
    EXPECT_EQ(Seek(*bot).ShootingDistance(), 14.0f);
    EXPECT_EQ(Seek(*bot).AimingAngleToShoot(), 12.0f);
    EXPECT_EQ(Seek(*bot).WeightDifficultyKillPlayerModifier(), 0.5f);
    EXPECT_EQ(Steering(*bot).ShootingDistance(), 14.0f);
    const auto agent = bot->GetGameObject().GetComponent<engine::navigation::NavMeshAgent>();
    EXPECT_EQ(agent->Speed(), 5.0f);
    EXPECT_EQ(agent->AngularSpeed(), 360.0f);
    EXPECT_EQ(bot->WeaponService()->CurrentWeapon()->Info().Damage, 11);
    EXPECT_EQ(Canvas(*bot).Parts().playerLevelText->GetText(), "LVL 2");

    // The purse is now 25, past the threshold of 20, so the third row applies: health 200,
    // modifier 0.25 and pistol damage 9 + 3 = 12.
    bot->MoneyService()->AddAmount(15);
    EXPECT_EQ(Health(*bot).FullValue(), 200.0f);
    EXPECT_EQ(Seek(*bot).WeightDifficultyKillPlayerModifier(), 0.25f);
    EXPECT_EQ(bot->WeaponService()->CurrentWeapon()->Info().Damage, 12);
    EXPECT_EQ(Canvas(*bot).Parts().playerLevelText->GetText(), "LVL 3");

    // A death costs money, never the level.
    Health(*bot).Kill(ShooterInformation());
    // Half of 25 is 12.5, which rounds to the even 12, so 13 stay.
    EXPECT_EQ(bot->MoneyAmount(), 13);
    // 13 is below the 20 that opened this level. An index worked out again from the purse would be
    // 1.
    EXPECT_EQ(bot->ProgressionService()->CurrentLevelIndex(), 2);
}

TEST_F(ChasingMoneyBotPlayerTest, TheRichestMarkFollowsTheTopPlayerChanges) {
    engine::Ref<ChasingMoneyBotPlayer> bot = Spawn("1", 1);
    ASSERT_TRUE(bot);
    using Services::GameModes::Common::Events::TopPlayerChangedEvent;
    struct Case {
        std::optional<std::string> previous;
        std::string next;
        bool richest;
    };
    // The cases run on one bot and build on each other, so their order matters. Being named as
    // next sets the mark and being named as previous clears it. The change from 3 to 2 names
    // neither, so the mark set by the case before it has to stay.
    const Case cases[] = {
        {std::nullopt, "1", true}, {"1", "2", false}, {std::nullopt, "2", false},
        {"2", "1", true},          {"3", "2", true},  {"1", "", false},
    };
    for (const Case& c : cases) {
        world.arena.characters.bus->Send(TopPlayerChangedEvent(c.previous, c.next, 10));
        EXPECT_EQ(Canvas(*bot).Parts().moneyCanvasComponent->IsRichest(), c.richest)
            << c.previous.value_or("none") << " -> " << c.next;
    }
}

TEST_F(ChasingMoneyBotPlayerTest, OnlyLiveEnemiesAreAnsweredAndOneShootersHitsTwoFramesApartCountOnce) {
    engine::Ref<ChasingMoneyBotPlayer> bot = Spawn("1", 1);
    ASSERT_TRUE(bot);
    MatchReady();
    teams->Add("2", 0);
    teams->Add("3", 1);
    teams->Add("4", 0);
    const engine::Ref<engine::GameObject> enemy = world.Enemy(glm::vec3(-5.0f, 0.05f, -3.0f), "2").root;
    const engine::Ref<engine::GameObject> teammate = world.Enemy(glm::vec3(-5.0f, 0.05f, 3.0f), "3").root;
    Game::Characters::Templates::CharacterBodySettings staysWhenDead;
    // Keeps the body in the scene after death, because the shot built for this case needs the
    // shooter's transform.
    staysWhenDead.autoDestroyWhenDead = false;
    const engine::Ref<engine::GameObject> deadEnemy =
        world.arena
            .SpawnFighter("Enemy4", glm::vec3(0.0f, 0.05f, 8.0f), 0.0f, world.arena.Weapon("pistol"), 100.0f,
                          staysWhenDead)
            .root;
    deadEnemy->GetComponent<Game::Characters::Health::ICharacterHealth>()->Kill(ShooterInformation());
    struct Case {
        const char* name;
        CharacterType type;
        std::string id;
        engine::Ref<engine::GameObject> shooter;
        bool answered;
    };
    // Players are judged by their id, team and state. Police and guards are answered by type, with
    // no team stored for their ids, while a civilian is ignored although the shooter object is the
    // same live enemy.
    const Case cases[] = {
        {"enemy player", CharacterType::Player, "2", enemy, true},
        {"teammate", CharacterType::Player, "3", teammate, false},
        {"player no longer registered", CharacterType::Player, "9", enemy, false},
        {"dead enemy", CharacterType::Player, "4", deadEnemy, false},
        {"police", CharacterType::Police, "Police_1", enemy, true},
        {"guard", CharacterType::Guard, "Guard_1", enemy, true},
        {"civilian", CharacterType::Civilian, "Civilian_1", enemy, false},
    };
    int32_t frame = 100;
    for (const Case& c : cases) {
        // Restarting the search drops the target of the previous case. Without it the teammate's
        // case would still see the enemy found just before.
        Seek(*bot).StopSeeking();
        Seek(*bot).StartSeeking();
        Health(*bot).DealDamage(1.0f, Shot(c.type, c.id, c.shooter, 1, frame));
        // Steps of 10 keep each case well outside the two-frame window in which hits are merged.
        frame += 10;
        EXPECT_EQ(static_cast<bool>(Seek(*bot).DamagingTarget()), c.answered) << c.name;
    }

    // The same shooter: a hit 2 frames after the last one answered is the same hit; 3 frames is a new one.
    Seek(*bot).StopSeeking();
    Seek(*bot).StartSeeking();
    Health(*bot).DealDamage(1.0f, Shot(CharacterType::Player, "2", enemy, 10, 500));
    // The value comes from the shot's own damage of 10, not from the 1 point of health taken.
    EXPECT_EQ(Seek(*bot).LastDamageValueFromTarget(), 10);
    EXPECT_TRUE(Seek(*bot).PursueTarget() == engine::TransformRef(&enemy->GetTransform()));
    EXPECT_GT(Steering(*bot).SecondsToEscapeFromDamage(), 0.0f);
    Health(*bot).DealDamage(1.0f, Shot(CharacterType::Player, "2", enemy, 30, 502));
    EXPECT_EQ(Seek(*bot).LastDamageValueFromTarget(), 10);
    // The window counts from the hit at 500, not from the ignored one at 502. Otherwise 503 would
    // be one frame later and be dropped too.
    Health(*bot).DealDamage(1.0f, Shot(CharacterType::Player, "2", enemy, 20, 503));
    EXPECT_EQ(Seek(*bot).LastDamageValueFromTarget(), 20);
}

TEST_F(ChasingMoneyBotPlayerTest, AnAttackerInReachAndSightIsShotBackOnlyWhileItIsAhead) {
    engine::Ref<ChasingMoneyBotPlayer> bot = Spawn("1", 1, glm::vec3(5.0f, 0.05f, -3.0f));
    ASSERT_TRUE(bot);
    MatchReady();
    // Held still, so that the steering does not turn it toward the attacker.
    Steering(*bot).SetDestinationEnabled(false);
    teams->Add("2", 0);
    const engine::Ref<engine::GameObject> enemy = world.Enemy(glm::vec3(5.0f, 0.05f, 3.0f), "2").root;
    world.arena.SettleLooks();

    // The enemy stands 6 away along +z, within the level's shooting distance of 12. Half a turn
    // puts it straight behind the bot, far outside the 10 degree aiming angle.
    bot->GetTransform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    Health(*bot).DealDamage(1.0f, Shot(CharacterType::Player, "2", enemy, 1, 0));
    world.Frames(20);
    // Reach and sight are met even with the back turned, so the missing shots are down to the
    // facing alone.
    EXPECT_TRUE(Seek(*bot).CanAimToShootTarget());
    EXPECT_EQ(botShots, 0);

    // glm takes w first, so this is the identity rotation, which faces +z and therefore the enemy.
    bot->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    world.Frames(20);
    EXPECT_GT(botShots, 0);
}

TEST_F(ChasingMoneyBotPlayerTest, TheBotsMindIsOffWhileItIsDeadKnockedDownOrOutOfTheMatch) {
    engine::Ref<ChasingMoneyBotPlayer> bot = Spawn("1", 1);
    ASSERT_TRUE(bot);
    MatchReady();
    ASSERT_TRUE(Minding(*bot));

    bot->ApplyImpulseToRagdoll(glm::vec3(1.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(Idle(*bot));
    // Waits for the bot to get up by itself. The limit turns a bot that stays down into a failed
    // assertion instead of an endless loop.
    for (int32_t frame = 0; frame < 1000 && bot->IsRagdollEnabled(); ++frame) {
        world.Frames(1);
    }
    ASSERT_FALSE(bot->IsRagdollEnabled());
    EXPECT_TRUE(Minding(*bot));

    // Set by hand so that the check after the death can show that dying clears it.
    Steering(*bot).SetReloading(true);
    Health(*bot).Kill(ShooterInformation());
    EXPECT_EQ(bot->State(), BotPlayerState::WaitingToRespawn);
    EXPECT_TRUE(Idle(*bot));
    EXPECT_FALSE(Steering(*bot).Reloading());
    for (int32_t frame = 0; frame < 1000 && bot->State() != BotPlayerState::Playing; ++frame) {
        world.Frames(1);
        // The state is read again after the frame because the bot may have respawned in it, and
        // from then on its mind is meant to be on.
        if (bot->State() != BotPlayerState::Playing) {
            EXPECT_TRUE(Idle(*bot));
        }
    }
    ASSERT_EQ(bot->State(), BotPlayerState::Playing);
    // No second match-ready event is sent: the bot takes up its mind again by itself after a
    // respawn, as it did after the knock-down.
    EXPECT_TRUE(Minding(*bot));

    world.arena.characters.bus->Send(Services::GameModes::Common::Events::CloseMatchEvent{});
    EXPECT_EQ(bot->State(), BotPlayerState::Inactive);
    EXPECT_TRUE(Idle(*bot));
}

}  // namespace
}  // namespace GRVN::Tests
