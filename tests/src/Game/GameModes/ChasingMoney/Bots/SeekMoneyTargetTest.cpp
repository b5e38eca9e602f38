/*
 * Runs a SeekMoneyTarget on a spawned character and checks which goal it chooses, when it gives
 * that goal up, and how damage or low health changes the choice. The fixture gives the component
 * shared registries of players, bots, carriers, teams, money and crates; a test fills them through
 * the helpers, then steps frames so that the component gets its turns. A turn that drops a goal
 * does not choose another, so tests wait two frames where a replacement is expected. Outcomes are
 * read back from the component as the pursued transform, the reason and the target type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/GameModes/ChasingMoney/Bots/SeekMoneyTarget.h"
#include "engine/core/Time.h"
#include "src/Game/Characters/Main/LocalPlayerWorld.h"
#include "src/Game/GameModes/ChasingMoney/Bots/MoneyChaseBotDoubles.h"

namespace GRVN::Tests {
namespace {

using Game::Characters::BotPlayer::SeekTargetType;
using Game::Characters::Data::CharacterType;
using Game::Characters::Data::ShooterInformation;
using Game::GameModes::ChasingMoney::Bots::SeekMoneyTarget;
using Reason = SeekMoneyTarget::MoneyTargetReason;

// A seeking bot of team 0 ("1") at the origin with its health and a medkit collector, and the
// scene's registries filled by the tests. Its turn comes every frame unless `everyFifthFrame`;
// it has no gun and a shooting distance of 0, so it never aims.
class SeekMoneyTargetTest : public ::testing::Test {
protected:
    // Given to the component and also used as the expected age in the recheck test, so the two
    // cannot drift apart.
    static constexpr float RECHECK_SECONDS = 1.5f;
    // The medkit thresholds are shares of full health. Both are exact binary fractions: damage of
    // 50 or 75 out of 100 lands precisely on them, which lets a test check equality without
    // rounding noise.
    static constexpr float PICK_UP_MEDKIT = 0.5f;
    static constexpr float PRIORITIZE_MEDKIT = 0.25f;

    SeekMoneyTargetTest() {
        // The component is added while the character is being spawned and fetched afterwards from
        // the finished root. It can do nothing useful until Init has handed it its registries.
        bot = world.SpawnCharacter({}, glm::vec3(0.0f),
                                   [](engine::GameObject& root) { root.AddComponent<SeekMoneyTarget>(); });
        seek = bot.root->GetComponent<SeekMoneyTarget>();
        collector = std::make_shared<Game::Characters::Crates::CrateCollector>(crates, 1.0f);
        collector->SetupMedkits(bot.parts.health);
        // The lambda reads everyFifthFrame each time it is asked, so a test may switch it on after
        // construction. Turns then fall on frames whose count divides by 5, such as 5, 10 and 15.
        seek->Init(std::make_shared<Game::Characters::Controls::UpdateExecutionHandler>(
                       [this] { return !everyFifthFrame || world.world.App().GetTime().FrameCount() % 5 == 0; }),
                   players, bots, carriers, teams, {}, money, bot.parts.animation, bot.parts.health, collector);
        // With the distance factor and the four difficulties at 1 and the money factor at 0.05, a
        // goal weighs (0.05 x money + 1) / distance. For example, 10 money 5 units away weighs 1.5
        // / 5 = 0.3. Tests that compare goals rely on these numbers.
        seek->SetConfigValues(1.0f, 0.05f, 1.0f, 1.0f, 1.0f, 1.0f, RECHECK_SECONDS, PICK_UP_MEDKIT, PRIORITIZE_MEDKIT,
                              10.0f, 50.0f, 10.0f);
        seek->SetPlayerInfo("1");
        seek->SetTeamId(0);
        // The bot is listed among the players itself, with its team, so a search through that
        // registry meets it too and must pass it over.
        players->players.emplace("1", bot.root);
        teams->Add("1", 0);
        // Comes last, once the registries, the weights, the id and the team are all in place, so
        // the first turn already works with them.
        seek->StartSeeking();
    }

    // A destructor's body runs before the members are destroyed, so the crate registry and the
    // character's health still exist while the collector is disposed.
    ~SeekMoneyTargetTest() override { collector->Dispose(); }

    // Killed, it stays in the scene, as bot players do.
    engine::Ref<engine::GameObject> Character(CharacterType kind, int32_t amount, const glm::vec3& position) {
        Game::Characters::Templates::CharacterBodySettings settings;
        settings.autoDestroyWhenDead = false;
        return world
            .SpawnCharacter(settings, position,
                            [kind, amount](engine::GameObject& root) {
                                engine::Ref<Purse> purse = root.AddComponent<Purse>();
                                purse->kind = kind;
                                purse->money = amount;
                            })
            .root;
    }
    // The id joins two registries: one yields the object, the other its side. Team 0 makes a
    // teammate of the bot, and another number makes an enemy. Both entries are needed for the
    // object to count as an enemy player.
    engine::Ref<engine::GameObject> Player(const std::string& id, int32_t team, int32_t amount,
                                           const glm::vec3& position) {
        engine::Ref<engine::GameObject> player = Character(CharacterType::Player, amount, position);
        players->players.emplace(id, player);
        teams->Add(id, team);
        return player;
    }
    // Goes into the bots registry without an id or team; the Purse with its Civilian kind is what
    // tells it from other bots there.
    engine::Ref<engine::GameObject> Civilian(int32_t amount, const glm::vec3& position) {
        engine::Ref<engine::GameObject> civilian = Character(CharacterType::Civilian, amount, position);
        bots->Add(civilian);
        return civilian;
    }
    // The key comes from the registry's current size, giving Carrier0, then Carrier1. Keys stay
    // distinct as long as no entry is erased between calls.
    engine::Ref<engine::GameObject> Carrier(int32_t amount, const glm::vec3& position) {
        engine::Ref<engine::GameObject> carrier = Character(CharacterType::BriefcaseCarrier, amount, position);
        carriers->carriers.emplace("Carrier" + std::to_string(carriers->carriers.size()), carrier);
        return carrier;
    }
    // Returns the item rather than its object so that a test can later set its amount to 0, which
    // stands for collection. The object stays listed in the registry meanwhile.
    engine::Ref<Game::Characters::Money::MoneyCanvasItem> Money(int32_t amount, const glm::vec3& position) {
        engine::Ref<engine::GameObject> object = world.world.CreateGameObject("Money");
        object->GetTransform().SetPosition(position);
        engine::Ref<Game::Characters::Money::MoneyCanvasItem> item =
            object->AddComponent<Game::Characters::Money::MoneyCanvasItem>();
        item->SetAmount(amount);
        money->used.push_back(object);
        return item;
    }
    engine::Ref<TestMedkitCrate> Medkit(const glm::vec3& position) {
        engine::Ref<engine::GameObject> object = world.world.CreateGameObject("Medkit");
        object->GetTransform().SetPosition(position);
        engine::Ref<TestMedkitCrate> crate = object->AddComponent<TestMedkitCrate>();
        crates->Add(crate);
        return crate;
    }
    // Varies just the shooter, its id and the damage. The shooter's transform matters most, as it
    // is what the bot compares and pursues.
    ShooterInformation ShotBy(const engine::Ref<engine::GameObject>& shooter, const std::string& id,
                              int32_t damage) const {
        return ShooterInformation(CharacterType::Player, id, glm::vec3(1.0f, 0.0f, 0.0f), 0.0f, 10.0f, damage,
                                  engine::TransformRef(&shooter->GetTransform()), false, 0);
    }
    // Goals are held as transforms, so the object's transform is compared, not the object. The
    // result is false as well when the bot pursues nothing.
    bool Pursues(const engine::Ref<engine::GameObject>& object) const {
        return seek->PursueTarget() == engine::TransformRef(&object->GetTransform());
    }
    // While everyFifthFrame is false one frame is one turn; otherwise five frames hold one turn.
    void Frames(int32_t count = 1) { world.world.StepFrames(count); }
    // The bot's health set to `ratio` of its full 100.
    void SetHealthRatio(float ratio) {
        // Setup starts again from full health, so calls do not add up: 0.6 deals 40 and a
        // following 0.5 deals 50 from 100, not from 60.
        bot.parts.health->Setup(100.0f);
        bot.parts.health->DealDamage(100.0f * (1.0f - ratio), ShooterInformation());
    }

    // Declared first and therefore destroyed last: the references and registries below go before
    // the scene that owns their objects.
    Game::Characters::Testing::CharacterTestWorld world;
    Game::Characters::Testing::CharacterTestWorld::Character bot;
    engine::Ref<SeekMoneyTarget> seek;
    bool everyFifthFrame = false;
    // These registries are shared with the component, so entries a test adds after Init are seen
    // by the next search.
    std::shared_ptr<ListedPlayers> players = std::make_shared<ListedPlayers>();
    std::shared_ptr<ListedBots> bots = std::make_shared<ListedBots>();
    std::shared_ptr<ListedCarriers> carriers = std::make_shared<ListedCarriers>();
    std::shared_ptr<ListedTeams> teams = std::make_shared<ListedTeams>();
    std::shared_ptr<ListedMoney> money = std::make_shared<ListedMoney>();
    std::shared_ptr<ListedCrates> crates = std::make_shared<ListedCrates>();
    // Left empty here because making it ready needs the character's health, which exists only once
    // the constructor has spawned the character.
    std::shared_ptr<Game::Characters::Crates::CrateCollector> collector;
};

TEST_F(SeekMoneyTargetTest, AGoalWeighsItsMoneyOverItsDistanceOverItsKindsDifficulty) {
    // Distance x2, money x0.5; difficulties: dropped money 1.5, civilian 2, player 4 halved by the
    // level's modifier, carrier 3; police and guards weigh with 1.
    seek->SetConfigValues(2.0f, 0.5f, 1.5f, 2.0f, 4.0f, 3.0f, RECHECK_SECONDS, PICK_UP_MEDKIT, PRIORITIZE_MEDKIT, 0.0f,
                          0.0f, 0.0f);
    seek->SetWeightDifficultyKillPlayerModifier(0.5f);
    // At distance 0 the expected weight is the largest finite float, whatever the money or the
    // difficulty, so no goal at a distance can outweigh one underfoot.
    constexpr float LARGEST = std::numeric_limits<float>::max();
    struct Case {
        float distance;
        int32_t money;
        Reason reason;
        float weight;
    };
    const Case cases[] = {
        {2.0f, 10, Reason::Money, 1.0f},                 // (0.5 x 10 + 1) / (2 x 2) / 1.5
        {2.0f, 10, Reason::KillCivilian, 0.75f},         // 6 / 4 / 2
        {2.0f, 10, Reason::KillPlayer, 0.75f},           // 6 / 4 / (4 x 0.5)
        {2.0f, 10, Reason::KillBriefcaseCarrier, 0.5f},  // 6 / 4 / 3
        {2.0f, 10, Reason::KillPolice, 1.5f},            // 6 / 4 / 1
        {1.0f, 0, Reason::KillPlayer, 0.25f},            // no money still weighs: 1 / 2 / 2
        {0.0f, 10, Reason::Money, LARGEST},              // on the bot's spot: no division by 0
        {0.0f, 0, Reason::KillBriefcaseCarrier, LARGEST},
    };
    for (const Case& c : cases) {
        // A failed EXPECT lets the loop go on, so one run reports every wrong row, each named by
        // its inputs.
        EXPECT_FLOAT_EQ(seek->ApplyWeightFormula(c.distance, c.money, c.reason), c.weight)
            << "distance " << c.distance << ", money " << c.money << ", reason " << static_cast<int>(c.reason);
    }
}

TEST_F(SeekMoneyTargetTest, EqualWeightsGoToLooseMoneyThenPlayersThenCiviliansThenCarriers) {
    // All four 5 away with 10 money; every difficulty 1.
    engine::Ref<Game::Characters::Money::MoneyCanvasItem> loose = Money(10, glm::vec3(5.0f, 0.0f, 0.0f));
    // The four lie in different directions but each weighs 0.3, so nothing except the order
    // between kinds can decide.
    engine::Ref<engine::GameObject> enemy = Player("2", 1, 10, glm::vec3(-5.0f, 0.0f, 0.0f));
    engine::Ref<engine::GameObject> civilian = Civilian(10, glm::vec3(0.0f, 0.0f, 5.0f));
    engine::Ref<engine::GameObject> carrier = Carrier(10, glm::vec3(0.0f, 0.0f, -5.0f));

    Frames();
    EXPECT_EQ(seek->Reason(), Reason::Money);
    EXPECT_EQ(seek->SeekTargetType(), SeekTargetType::Money);
    EXPECT_TRUE(Pursues(loose->GetGameObject().GetRef()));

    // Each one taken out in turn is dropped on the next turn and the next one chosen on the one after.
    loose->SetAmount(0);
    loose->GetGameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(seek->Reason(), Reason::KillPlayer);
    EXPECT_EQ(seek->SeekTargetType(), SeekTargetType::ShootableTarget);
    EXPECT_TRUE(Pursues(enemy));

    // The dead enemy stays in the scene and in the players registry, so the bot has to pass over
    // it because of its health, not because it is gone.
    enemy->GetComponent<Game::Characters::Health::ICharacterHealth>()->Kill(ShooterInformation());
    Frames(2);
    EXPECT_EQ(seek->Reason(), Reason::KillCivilian);
    EXPECT_TRUE(Pursues(civilian));

    civilian->GetComponent<Game::Characters::Health::ICharacterHealth>()->Kill(ShooterInformation());
    Frames(2);
    EXPECT_EQ(seek->Reason(), Reason::KillBriefcaseCarrier);
    EXPECT_TRUE(Pursues(carrier));
}

TEST_F(SeekMoneyTargetTest, OnlyLivingEnemyPlayersCiviliansAndCarriersWithAPurseAreSearchedFor) {
    // Near and rich but never searched for: a teammate, a police officer (no purse), a guard, a
    // dead civilian. Far and penniless but searched for: an enemy player.
    Player("3", 0, 500, glm::vec3(1.0f, 0.0f, 0.0f));
    bots->Add(world
                  .SpawnCharacter({}, glm::vec3(0.0f, 0.0f, 1.0f),
                                  [](engine::GameObject& root) { root.AddComponent<ArenaFighter>(); })
                  .root);
    // Guards have their own map beside the carriers in the same registry. This one has a Purse
    // with money, so having a purse does not by itself make a goal.
    carriers->guards.emplace("Guard", Character(CharacterType::Guard, 500, glm::vec3(-1.0f, 0.0f, 0.0f)));
    Civilian(500, glm::vec3(0.0f, 0.0f, -1.0f))
        ->GetComponent<Game::Characters::Health::ICharacterHealth>()
        ->Kill(ShooterInformation());
    // Weighs (0.05 x 0 + 1) / 15, about 0.07, against 26 for 500 money at distance 1. If the
    // search let in one of the 500s, that one would win clearly.
    engine::Ref<engine::GameObject> enemy = Player("2", 1, 0, glm::vec3(15.0f, 0.0f, 0.0f));

    Frames();
    EXPECT_TRUE(Pursues(enemy));
    EXPECT_EQ(seek->Reason(), Reason::KillPlayer);
}

TEST_F(SeekMoneyTargetTest, MoneyLyingOnTheBotsOwnSpotIsChosenOverRicherMoneyNearBy) {
    engine::Ref<Game::Characters::Money::MoneyCanvasItem> underfoot = Money(1, glm::vec3(0.0f));
    // Weighs (0.05 x 1000 + 1) / 0.5 = 102, far more than 1 money would at any ordinary distance;
    // the fixed weight at distance 0 decides.
    Money(1000, glm::vec3(0.5f, 0.0f, 0.0f));
    Frames();
    EXPECT_TRUE(Pursues(underfoot->GetGameObject().GetRef()));
}

TEST_F(SeekMoneyTargetTest, TheMedkitThresholdsIncludeTheirOwnValues) {
    Money(10, glm::vec3(3.0f, 0.0f, 0.0f));
    // As far away as the money, so the distance favours neither and the health ratio makes the
    // difference.
    engine::Ref<TestMedkitCrate> medkit = Medkit(glm::vec3(-3.0f, 0.0f, 0.0f));
    struct Case {
        float healthRatio;
        SeekTargetType seeking;
    };
    const Case cases[] = {
        {0.6f, SeekTargetType::Money},
        {PICK_UP_MEDKIT, SeekTargetType::Medkit},
        {0.3f, SeekTargetType::Medkit},
        {PRIORITIZE_MEDKIT, SeekTargetType::UrgentMedkit},
    };
    for (const Case& c : cases) {
        // Clears the goal of the previous case. Otherwise the single frame below could be spent on
        // keeping or dropping that goal instead of choosing afresh.
        seek->SetTarget(engine::TransformRef(), false);
        SetHealthRatio(c.healthRatio);
        Frames();
        EXPECT_EQ(seek->SeekTargetType(), c.seeking) << "health ratio " << c.healthRatio;
    }

    // A bot after money that gets hurt enough drops it on its next turn and goes for the medkit.
    seek->SetTarget(engine::TransformRef(), false);
    SetHealthRatio(1.0f);
    Frames();
    ASSERT_EQ(seek->SeekTargetType(), SeekTargetType::Money);
    SetHealthRatio(PICK_UP_MEDKIT);
    Frames(2);
    EXPECT_EQ(seek->SeekTargetType(), SeekTargetType::Medkit);
    EXPECT_TRUE(Pursues(medkit->GetGameObject().GetRef()));

    // Once collected (on cooldown) it is dropped, and with no other medkit the bot takes the money.
    medkit->collected = true;
    Frames(2);
    // Health is still at half, so the medkit threshold is still met; the change comes from the
    // crate being unavailable, not from the need having passed.
    EXPECT_EQ(seek->SeekTargetType(), SeekTargetType::Money);
}

TEST_F(SeekMoneyTargetTest, AGoalItCanNeitherShootNorIsAttackedFromIsReweighedAfterTheRecheckCooldown) {
    everyFifthFrame = true;
    engine::Ref<Game::Characters::Money::MoneyCanvasItem> loose = Money(10, glm::vec3(5.0f, 0.0f, 0.0f));
    const engine::Time& time = world.world.App().GetTime();
    // The choice can come up to five frames later, depending on where the frame count stands, so
    // the loop steps one frame at a time to catch the moment itself.
    while (!seek->PursueTarget()) {
        Frames();
    }
    const double chosen = time.TimeSinceStart();
    // The limit of 3 seconds, twice the cooldown, ends the loop even if the goal is never dropped;
    // the assertion after it then fails instead of the test hanging.
    while (seek->PursueTarget() && time.TimeSinceStart() - chosen < 3.0) {
        Frames();
        // Asked again because the frame just stepped may have dropped the goal, and then there is
        // no age to compare.
        if (seek->PursueTarget()) {
            // The goal's age counts on every frame, the bot's turns or not.
            EXPECT_NEAR(seek->SecondsSinceLastTargetChanged(), time.TimeSinceStart() - chosen, 0.03);
        }
    }
    ASSERT_FALSE(seek->PursueTarget());
    // Dropped on the first turn past the cooldown: at most one turn of five frames late.
    EXPECT_GT(time.TimeSinceStart() - chosen, RECHECK_SECONDS);
    // Turns are 5 x 0.02 = 0.1 seconds apart, so the drop must fall after 1.5 and no later than
    // 1.6 seconds, with 0.001 allowed for rounding.
    EXPECT_LE(time.TimeSinceStart() - chosen, RECHECK_SECONDS + 5 * 0.02 + 0.001);
    // Searched for again on the next turn: the same money, aged anew.
    Frames(5);
    EXPECT_TRUE(Pursues(loose->GetGameObject().GetRef()));
    // The drop happened on a turn, so the next turn is the fifth frame after it and the new goal
    // has barely aged. An age carried over would be above 1.5.
    EXPECT_LT(seek->SecondsSinceLastTargetChanged(), 0.1f);

    // While an attacker is known the goal is kept however old it gets.
    engine::Ref<engine::GameObject> attacker = Player("2", 1, 0, glm::vec3(30.0f, 0.0f, 0.0f));
    // Set directly because ReceivingDamage would also make the attacker the goal, and here the
    // money has to remain it.
    seek->SetDamagingTarget(engine::TransformRef(&attacker->GetTransform()));
    world.StepSeconds(3.0);
    EXPECT_TRUE(Pursues(loose->GetGameObject().GetRef()));
    // The pursued object alone would not prove this, since dropped money could have been chosen
    // again. An age near the full 3 seconds shows that it was never dropped.
    EXPECT_GT(seek->SecondsSinceLastTargetChanged(), 2.9f);
}

TEST_F(SeekMoneyTargetTest, CollectedMoneyIsDroppedOnTheNextTurn) {
    engine::Ref<Game::Characters::Money::MoneyCanvasItem> loose = Money(10, glm::vec3(5.0f, 0.0f, 0.0f));
    Frames();
    ASSERT_TRUE(Pursues(loose->GetGameObject().GetRef()));
    loose->SetAmount(0);
    Frames();
    // The same turn that drops the money chooses nothing new, so all three readings are empty
    // until a later search.
    EXPECT_FALSE(seek->PursueTarget());
    EXPECT_EQ(seek->SeekTargetType(), SeekTargetType::None);
    EXPECT_EQ(seek->Reason(), Reason::None);
}

TEST_F(SeekMoneyTargetTest, AHitMakesTheShooterTheTargetUnlessTheBotIsOnItsWayToAnUrgentMedkit) {
    Money(10, glm::vec3(5.0f, 0.0f, 0.0f));
    // Penniless and 20 away, it weighs 1 / 20 = 0.05 against 0.3 for the money, so the bot starts
    // out after the money.
    engine::Ref<engine::GameObject> enemy = Player("2", 1, 0, glm::vec3(20.0f, 0.0f, 0.0f));
    Frames();
    ASSERT_EQ(seek->SeekTargetType(), SeekTargetType::Money);

    // Takes effect within the call: the checks below step no frame first.
    seek->ReceivingDamage(ShotBy(enemy, "2", 10));
    EXPECT_TRUE(Pursues(enemy));
    EXPECT_EQ(seek->DamagingTarget(), engine::TransformRef(&enemy->GetTransform()));
    EXPECT_EQ(seek->SeekTargetType(), SeekTargetType::ShootableTarget);
    EXPECT_EQ(seek->Reason(), Reason::KillPlayer);
    EXPECT_EQ(seek->LastDamageValueFromTarget(), 10);

    // The shooter dies while it is both: both are forgotten on the next turn.
    enemy->GetComponent<Game::Characters::Health::ICharacterHealth>()->Kill(ShooterInformation());
    Frames();
    EXPECT_FALSE(seek->DamagingTarget());
    EXPECT_EQ(seek->LastDamageValueFromTarget(), 0);
    EXPECT_FALSE(Pursues(enemy));

    // Hurt to the priority share: the medkit stays the goal, the attacker is only remembered.
    engine::Ref<TestMedkitCrate> medkit = Medkit(glm::vec3(-3.0f, 0.0f, 0.0f));
    engine::Ref<engine::GameObject> other = Player("4", 2, 0, glm::vec3(-20.0f, 0.0f, 0.0f));
    // Without a goal the next turn searches at once, and health at 0.2, below the 0.25 share,
    // makes the medkit urgent.
    seek->SetTarget(engine::TransformRef(), false);
    SetHealthRatio(0.2f);
    Frames();
    ASSERT_EQ(seek->SeekTargetType(), SeekTargetType::UrgentMedkit);
    seek->ReceivingDamage(ShotBy(other, "4", 5));
    EXPECT_TRUE(Pursues(medkit->GetGameObject().GetRef()));
    EXPECT_EQ(seek->SeekTargetType(), SeekTargetType::UrgentMedkit);
    EXPECT_EQ(seek->DamagingTarget(), engine::TransformRef(&other->GetTransform()));

    seek->StopSeeking();
    EXPECT_FALSE(seek->IsSeeking());
    EXPECT_FALSE(seek->PursueTarget());
    EXPECT_FALSE(seek->DamagingTarget());
    // The money and the medkit are still there, so a bot that was still seeking would have found a
    // goal within these three turns.
    Frames(3);
    EXPECT_FALSE(seek->PursueTarget());
}

}  // namespace
}  // namespace GRVN::Tests
