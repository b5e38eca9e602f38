/*
 * Tests how SeekEnemyTarget chooses, keeps and drops what a bot pursues: a living enemy, a medkit
 * when it is hurt, or the shooter that hit it. The fixture makes the bot and announces the match,
 * then the tests place fighters and medkits, set the bot's health, run turns and read the seeker's
 * targets. Choices are made during a turn, so most results are read after one; the tests of hits
 * and health checks call the seeker directly. Restarting the search clears the old target, which
 * lets one bot serve many cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/BotPlayer/SeekTargetType.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "src/Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchBotWorld.h"

namespace GRVN::Tests {
namespace {

using Game::Characters::BotPlayer::SeekTargetType;
using Game::Characters::Data::CharacterType;
using Game::Characters::Health::ICharacterHealth;
using Game::GameModes::TeamDeathMatch::Bots::SeekEnemyTarget;

// `ahead` runs along the direction the bot faces, so a negative value is behind it.
glm::vec3 At(float side, float ahead) {
    return TeamDeathMatchBotWorld::At(side, ahead);
}

// A bot "1" of team 0 at the lane's origin, ready to play.
class SeekEnemyTargetTest : public ::testing::Test {
protected:
    SeekEnemyTargetTest() : bot(world.Bot("1", 0)) {
        world.MatchReady();
        seeker = bot->Seeker().Get();
    }

    ICharacterHealth& Health() { return *bot->GetGameObject().GetComponent<ICharacterHealth>(); }
    // Full health less `damage`, by a hit the bot does not answer.
    void Hurt(float damage) {
        // Restoring first keeps damage from adding up between calls: with 100 health, Hurt(50) and
        // then Hurt(75) leaves 25.
        Health().Restore(false);
        Health().DealDamage(damage, TeamDeathMatchBotWorld::Shot(CharacterType::Unknown, "", {}));
    }
    // The shot has no shooter id and no transform, so the kill gives nobody a target to answer.
    static void Kill(CombatArena::Fighter& fighter) {
        fighter.parts.health->Kill(TeamDeathMatchBotWorld::Shot(CharacterType::Unknown, "", {}));
    }
    // Seeks afresh and runs one turn.
    engine::TransformRef SeekOnce() {
        // Stopping drops the current target. Without it the bot would keep the enemy it already
        // pursues and no new choice would be made.
        seeker->StopSeeking();
        seeker->StartSeeking();
        world.Turns(1);
        return seeker->PursueTarget();
    }

    TeamDeathMatchBotWorld world;
    engine::Ref<TeamDeathMatchBotWorld::BotPlayer> bot;
    // Borrowed from the bot, so it is valid only while the bot exists.
    SeekEnemyTarget* seeker = nullptr;
};

TEST_F(SeekEnemyTargetTest, TheRandomPickIsALivingPlayerOfAnotherTeamAndNeverATeammate) {
    ASSERT_TRUE(bot);
    // Out of shooting reach (13), so no one is shot at while the bot picks.
    world.Fighter(At(-2.0f, 20.0f), 0, "2");
    CombatArena::Fighter deadEnemy = world.Fighter(At(2.0f, 20.0f), 1, "3");
    CombatArena::Fighter enemy = world.Fighter(At(-2.0f, -20.0f), 1, "4");
    CombatArena::Fighter otherTeam = world.Fighter(At(2.0f, -20.0f), 2, "5");
    Kill(deadEnemy);

    std::set<const engine::Transform*> picked;
    // The choice is random, so it is repeated. If both candidates are equally likely, the chance
    // that 30 picks miss one of them is 2 * 0.5^30, about 1 in 537 million.
    for (int32_t pick = 0; pick < 30; ++pick) {
        const engine::TransformRef target = SeekOnce();
        ASSERT_TRUE(target == TeamDeathMatchBotWorld::TransformOf(enemy) ||
                    target == TeamDeathMatchBotWorld::TransformOf(otherTeam))
            << "pick " << pick;
        EXPECT_EQ(seeker->SeekTargetType(), SeekTargetType::ShootableTarget);
        picked.insert(target.Get());
    }
    EXPECT_EQ(picked.size(), 2u);

    Kill(enemy);
    Kill(otherTeam);
    // Only the teammate is still alive, so there is no one to pursue and the type goes back to
    // None.
    EXPECT_FALSE(SeekOnce());
    EXPECT_EQ(seeker->SeekTargetType(), SeekTargetType::None);
}

TEST_F(SeekEnemyTargetTest, AnEnemyInTheWayThatIsNearerTakesThePlaceOfAPursuedEnemyOutOfSightButNeverATeammate) {
    ASSERT_TRUE(bot);
    struct Case {
        std::string name;
        int32_t blockerTeam;
        bool blockerDead;
        bool switched;
    };
    const std::vector<Case> cases{
        {"an enemy", 1, false, true},
        {"an enemy of a third team", 2, false, true},
        {"a teammate", 0, false, false},
        {"a dead enemy", 1, true, false},
    };
    CombatArena::Fighter pursued = world.Fighter(At(0.0f, 10.0f), 1, "4");
    for (const Case& c : cases) {
        // Halfway to the pursued enemy, within the shooting distance: the sight test meets it first.
        CombatArena::Fighter blocker = world.Fighter(At(0.0f, 5.0f), c.blockerTeam);
        if (c.blockerDead) {
            Kill(blocker);
        }
        // The restart removes the previous case's target. SetTarget has to come after it, or the
        // target set by hand would be dropped as well.
        seeker->StopSeeking();
        seeker->StartSeeking();
        seeker->SetTarget(TeamDeathMatchBotWorld::TransformOf(pursued), false);
        world.Turns(1);
        // Expected in all four cases: even a bot that switches to the blocker does not report it
        // as a target it can aim at in that same turn.
        EXPECT_FALSE(seeker->CanAimToShootTarget()) << c.name;
        EXPECT_TRUE(seeker->PursueTarget() == TeamDeathMatchBotWorld::TransformOf(c.switched ? blocker : pursued))
            << c.name;
        // The blocker has to be gone before the next case, which puts its own at the same spot.
        world.world.arena.characters.world.App().Scenes().Destroy(*blocker.root);
        world.world.Frames(1);
    }
}

TEST_F(SeekEnemyTargetTest, AHurtBotRunsForTheNearestMedkitOffCooldownAndBothThresholdsAreInclusive) {
    ASSERT_TRUE(bot);
    // The two crates stand on opposite sides, 12 and 8 away, so the choice between them has to
    // come from distance and not from direction.
    engine::Ref<TestMedkitCrate> far = world.Medkit(At(0.0f, -12.0f));
    engine::Ref<TestMedkitCrate> near = world.Medkit(At(0.0f, 8.0f));
    struct Case {
        std::string name;
        float damage;
        bool nearOnCooldown;
        // Empty means the bot wants no medkit, false means it wants one, and true means the need
        // is urgent.
        std::optional<bool> urgent;
    };
    // The packaged thresholds: a medkit at half health, urgent at a quarter.
    const std::vector<Case> cases{
        {"above half health", 49.0f, false, std::nullopt}, {"at half health", 50.0f, false, false},
        {"above a quarter", 74.0f, false, false},          {"at a quarter", 75.0f, false, true},
        {"below a quarter", 90.0f, false, true},           {"the nearest one taken", 60.0f, true, false},
    };
    for (const Case& c : cases) {
        // With 100 health, damage of 50 leaves a ratio of 0.5 and 75 leaves 0.25, and both count
        // as reaching their threshold. Damage of 49 leaves 0.51, so no medkit is wanted.
        Hurt(c.damage);
        near->collected = c.nearOnCooldown;
        const auto [medkit, urgent] = seeker->CheckHealthTarget();
        if (!c.urgent) {
            EXPECT_FALSE(medkit) << c.name;
            continue;
        }
        EXPECT_TRUE(medkit == (c.nearOnCooldown ? far->CrateTransform() : near->CrateTransform())) << c.name;
        EXPECT_EQ(urgent, *c.urgent) << c.name;
        // CheckHealthTarget only reports a medkit; this runs a turn to show that the bot really
        // pursues the same one.
        EXPECT_EQ(SeekOnce() == medkit, true) << c.name;
        EXPECT_EQ(seeker->SeekTargetType(), *c.urgent ? SeekTargetType::UrgentMedkit : SeekTargetType::Medkit)
            << c.name;
    }
    // The last case left the bot at 40 health, which still calls for a medkit, so the empty result
    // comes from both crates being taken.
    near->collected = true;
    far->collected = true;
    EXPECT_FALSE(seeker->CheckHealthTarget().first);
}

TEST_F(SeekEnemyTargetTest, AMedkitPursuedBySeveralBotsIsDroppedByAllOnceSomeoneTakesIt) {
    engine::Ref<TeamDeathMatchBotWorld::BotPlayer> other = world.Bot("2", 0, 1.0f);
    ASSERT_TRUE(bot && other);
    // Announced again because the second bot was made after the fixture's announcement and learns
    // its team only from this one.
    world.MatchReady();
    // At 20 ahead the crate is beyond the shooting distance of 13, so the bots do not shoot at it
    // while they pursue it.
    engine::Ref<TestMedkitCrate> medkit = world.Medkit(At(0.5f, 20.0f));
    Hurt(60.0f);
    other->GetGameObject().GetComponent<ICharacterHealth>()->DealDamage(
        60.0f, TeamDeathMatchBotWorld::Shot(CharacterType::Unknown, "", {}));
    world.Turns(1);
    ASSERT_TRUE(seeker->PursueTarget() == medkit->CrateTransform());
    ASSERT_TRUE(other->Seeker()->PursueTarget() == medkit->CrateTransform());

    medkit->collected = true;
    world.Turns(1);
    // No enemy was placed, so there is nothing else to pursue and an empty target shows that the
    // crate was dropped.
    EXPECT_FALSE(seeker->PursueTarget());
    EXPECT_FALSE(other->Seeker()->PursueTarget());
}

TEST_F(SeekEnemyTargetTest, ABotShootsAtTheMedkitItPursuesWhenItIsInSightAndInFront) {
    ASSERT_TRUE(bot);
    struct Case {
        std::string name;
        float ahead;
        bool inSight;
        bool shoots;
    };
    // The bot faces +z; the shooting distance is 13, the aiming angle 10 degrees.
    const std::vector<Case> cases{
        {"ahead within reach", 6.0f, true, true},
        {"behind within reach", -6.0f, true, false},
        {"ahead beyond reach", 14.0f, false, false},
    };
    int32_t shots = 0;
    world.world.arena.characters.bus->AddListener<Game::Characters::Attacks::Events::ProjectileFiredEvent>(
        [&shots](const Game::Characters::Attacks::Events::ProjectileFiredEvent& event) {
            // The id is optional and is compared with a filled one, so a shot without an id is not
            // counted.
            if (event.shooterInformation.CharacterId() == std::optional<std::string>("1")) {
                ++shots;
            }
        });
    for (const Case& c : cases) {
        engine::Ref<TestMedkitCrate> medkit = world.Medkit(At(0.0f, c.ahead) + glm::vec3(0.0f, 0.5f, 0.0f), true);
        seeker->StopSeeking();
        seeker->StartSeeking();
        seeker->SetTarget(medkit->CrateTransform(), false);
        // The bot is unhurt here: setting a crate as the target is enough to make the type Medkit.
        ASSERT_EQ(seeker->SeekTargetType(), SeekTargetType::Medkit) << c.name;
        // The listener stays on the bus for all cases, so the count has to start from zero in
        // each.
        shots = 0;
        world.Turns(3);
        EXPECT_EQ(shots > 0, c.shoots) << c.name;
        // The crate behind the bot tells the two results apart: at 6 away it is in sight, so the
        // flag is set, but it lies far outside the aiming angle and no shot is fired.
        EXPECT_EQ(seeker->CanAimToShootTarget(), c.inSight) << c.name;
        // Once the crate is taken, the turn makes the bot let go of it before the next case.
        medkit->collected = true;
        world.Turns(1);
    }
}

TEST_F(SeekEnemyTargetTest, AHurtBotLetsItsEnemyGoToSeekAMedkitAndADeadEnemyIsForgotten) {
    ASSERT_TRUE(bot);
    struct Case {
        std::string name;
        float damage;
        bool damaged;
        bool targetDead;
        bool kept;
    };
    // At 50 health the bot keeps its enemy only if that enemy is the one hurting it; at 25 not
    // even then. No medkit is placed here, so the cases check the letting go, not where the bot
    // runs next.
    const std::vector<Case> cases{
        {"unhurt", 0.0f, false, false, true},
        {"at half health with nobody hurting it", 50.0f, false, false, false},
        {"at half health answering its attacker", 50.0f, true, false, true},
        {"at a quarter answering its attacker", 75.0f, true, false, false},
        {"the enemy died", 0.0f, true, true, false},
    };
    for (const Case& c : cases) {
        // Beyond the shooting distance, so it is neither in sight nor shot at.
        CombatArena::Fighter enemy = world.Fighter(At(0.0f, 20.0f), 1, "9");
        Hurt(c.damage);
        seeker->StopSeeking();
        seeker->StartSeeking();
        seeker->SetTarget(TeamDeathMatchBotWorld::TransformOf(enemy), false);
        if (c.damaged) {
            // Names the attacker without dealing damage, so the health set by Hurt stays exact.
            seeker->SetDamagingTarget(TeamDeathMatchBotWorld::TransformOf(enemy));
        }
        if (c.targetDead) {
            // Killed only after it became the target, so the turn has to notice that the pursued
            // enemy has died.
            Kill(enemy);
        }
        world.Turns(1);
        EXPECT_EQ(seeker->PursueTarget() == TeamDeathMatchBotWorld::TransformOf(enemy), c.kept) << c.name;
        if (c.targetDead) {
            EXPECT_FALSE(seeker->DamagingTarget()) << c.name;
            EXPECT_EQ(seeker->LastDamageValueFromTarget(), 0) << c.name;
        }
        // Each case adds a fighter with the id "9", so the old one is taken out of the players and
        // the teams first. Clearing the teams also removes the bot, which is why "1" is put back
        // on team 0.
        world.world.players->players.erase("9");
        world.teams->byTeam.clear();
        world.teams->teams.clear();
        world.teams->Add(0, "1");
        world.world.arena.characters.world.App().Scenes().Destroy(*enemy.root);
        world.world.Frames(1);
    }
}

TEST_F(SeekEnemyTargetTest, AHitMakesItsShooterTheDamagingTargetAndThePursuedOneUnlessAnUrgentMedkitComesFirst) {
    ASSERT_TRUE(bot);
    engine::Ref<TestMedkitCrate> medkit = world.Medkit(At(0.0f, 20.0f));
    CombatArena::Fighter enemy = world.Fighter(At(3.0f, 0.0f), 1, "3");
    const engine::TransformRef shooter = TeamDeathMatchBotWorld::TransformOf(enemy);

    // Leaves 20 of 100 health, below the quarter that makes a medkit urgent.
    Hurt(80.0f);
    world.Turns(1);
    ASSERT_EQ(seeker->SeekTargetType(), SeekTargetType::UrgentMedkit);
    seeker->ReceivingDamage(TeamDeathMatchBotWorld::Shot(CharacterType::Player, "3", shooter, 12));
    EXPECT_TRUE(seeker->DamagingTarget() == shooter);
    EXPECT_EQ(seeker->LastDamageValueFromTarget(), 12);
    EXPECT_TRUE(seeker->PursueTarget() == medkit->CrateTransform());
    // Nor does a heard shot take it from the urgent medkit.
    seeker->SetDamagingTarget({});
    seeker->CheckProjectileFired(enemy.root->GetTransform().Position(),
                                 TeamDeathMatchBotWorld::Shot(CharacterType::Player, "3", shooter));
    EXPECT_TRUE(seeker->PursueTarget() == medkit->CrateTransform());

    medkit->collected = true;
    world.Turns(1);
    // With the crate gone, the same hit that changed only the damaging target before now changes
    // the pursued one too.
    seeker->ReceivingDamage(TeamDeathMatchBotWorld::Shot(CharacterType::Player, "3", shooter, 12));
    EXPECT_TRUE(seeker->PursueTarget() == shooter);
    EXPECT_TRUE(seeker->DamagingTarget() == shooter);
}

TEST_F(SeekEnemyTargetTest, ABotWithoutFullHealthNeverRunsForAMedkitAndKeepsItsEnemy) {
    ASSERT_TRUE(bot);
    // What a configured bot health of 0 gives: the ratios have nothing to divide by.
    Health().Setup(0.0f);
    world.Medkit(At(0.0f, -8.0f));
    CombatArena::Fighter enemy = world.Fighter(At(0.0f, 20.0f), 1, "3");
    EXPECT_FALSE(seeker->CheckHealthTarget().first);
    // One turn is enough to pick the enemy; the others show that the bot does not drop it later
    // for the crate, which is nearer.
    world.Turns(3);
    EXPECT_TRUE(seeker->PursueTarget() == TeamDeathMatchBotWorld::TransformOf(enemy));
    EXPECT_EQ(seeker->SeekTargetType(), SeekTargetType::ShootableTarget);
}

}  // namespace
}  // namespace GRVN::Tests
