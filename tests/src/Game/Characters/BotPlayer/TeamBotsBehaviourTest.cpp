/*
 * Two decisions of a team bot are checked here: whether a shooter is a living enemy, and whether a
 * new hitter replaces the target the bot already holds. The functions are static and take all they
 * need as arguments, so no bot is built. Shooters are real objects with real health components,
 * and tables of cases change one circumstance at a time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Game/Characters/BotPlayer/TeamBotsBehaviour.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"

namespace GRVN::Tests {
namespace {

using Game::Characters::BotPlayer::TeamBotsBehaviour;
using Game::Characters::Data::CharacterType;
using Game::Characters::Data::ShooterInformation;

// Player "1" is in team 0 and "2" in team 1. `byTeam` stays empty, so the expected answers can
// only come from the map of player ids to teams.
class KnownTeams final : public Services::GameModes::Common::ITeamGameModePlayersService {
public:
    const TeamPlayerIdsMap& TeamPlayerIds() const override { return byTeam; }
    const std::unordered_map<std::string, int32_t>& PlayerTeamIds() const override { return teams; }
    TeamPlayerIdsMap byTeam;
    std::unordered_map<std::string, int32_t> teams{{"1", 0}, {"2", 1}};
};

// Shooters along +x from the bot at the origin, each with its own health.
class TeamBotsBehaviourTest : public ::testing::Test {
protected:
    // The tests put the bot at the origin, so `x` is also the distance to the shooter.
    engine::TransformRef Shooter(float x, float health = 100.0f) {
        engine::Ref<engine::GameObject> object = world.CreateGameObject("Shooter");
        object->GetTransform().SetPosition(glm::vec3(x, 0.0f, 0.0f));
        auto component = object->AddComponent<Game::Characters::Health::CharacterHealth>();
        component->Setup(health);
        return engine::TransformRef(&object->GetTransform());
    }
    // The default damage equals the 10 that the replacement table gives for the current target, so
    // a case that names no damage ties on it.
    static ShooterInformation Shot(CharacterType type, std::optional<std::string> id, engine::TransformRef shooter,
                                   int32_t damage = 10) {
        return ShooterInformation(type, std::move(id), glm::vec3(1.0f, 0.0f, 0.0f), 0.0f, 10.0f, damage,
                                  std::move(shooter), false, 0);
    }

    engine::testing::World world;
    KnownTeams teams;
};

TEST_F(TeamBotsBehaviourTest, ALiveEnemyShooterIsAPlayerOfAnotherTeamAPoliceOrAGuard) {
    const engine::TransformRef alive = Shooter(3.0f);
    const engine::TransformRef dead = Shooter(3.0f);
    // The dead shooter keeps its transform, so its case is decided by health and differs from the
    // last one, where the transform is missing.
    dead->GetGameObject().GetComponent<Game::Characters::Health::CharacterHealth>()->Kill(ShooterInformation());
    struct Case {
        const char* what;
        ShooterInformation shot;
        bool enemy;
    };
    // The bot is in team 0, the last argument of the call below. Player "7" is in no team and must
    // not count as an enemy merely because its team is not 0.
    const std::vector<Case> cases{
        {"player of the other team", Shot(CharacterType::Player, "2", alive), true},
        {"teammate", Shot(CharacterType::Player, "1", alive), false},
        {"player no longer registered", Shot(CharacterType::Player, "7", alive), false},
        {"police", Shot(CharacterType::Police, "Police_1", alive), true},
        {"guard", Shot(CharacterType::Guard, "Guard_1", alive), true},
        {"civilian", Shot(CharacterType::Civilian, "Civilian_1", alive), false},
        {"carrier", Shot(CharacterType::BriefcaseCarrier, "Carrier_1", alive), false},
        {"dead police", Shot(CharacterType::Police, "Police_2", dead), false},
        {"no shooter transform", Shot(CharacterType::Police, "Police_3", {}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TeamBotsBehaviour::IsAliveEnemyShooter(teams, c.shot, 0), c.enemy) << c.what;
    }
}

TEST_F(TeamBotsBehaviourTest, TheDamagingTargetChangesOnlyForAHeavierHitter) {
    const glm::vec3 bot(0.0f);
    // `current` and `other` share distance and health, so between them only the damage or the
    // identity of the shooter can decide.
    const engine::TransformRef current = Shooter(4.0f);
    const engine::TransformRef other = Shooter(4.0f);
    const engine::TransformRef nearer = Shooter(1.0f);
    const engine::TransformRef dying = Shooter(2.0f, 1.0f);
    struct Case {
        const char* what;
        ShooterInformation shot;
        bool damagingPlayer;
        engine::TransformRef target;
        // A weight of 0 takes its term out, so most cases compare a single quantity.
        glm::vec3 weights;  // distance, health, damage
        bool assign;
    };
    // A tie keeps the target: with damage alone weighted, 10 against 10 changes nothing and 11
    // takes over. With all weights at 0 even 99 damage from a nearer shooter ties. The same
    // shooter is accepted in spite of its tie, and a heard shot is accepted only while there is no
    // target.
    const std::vector<Case> cases{
        {"no target yet, heard shot", Shot(CharacterType::Police, "P", other), false, {}, {1, 0, 0}, true},
        {"heard shot never replaces", Shot(CharacterType::Police, "P", nearer, 99), false, current, {1, 1, 1}, false},
        {"the same shooter again", Shot(CharacterType::Police, "P", current), true, current, {1, 0, 0}, true},
        {"equal damage keeps the target", Shot(CharacterType::Police, "P", other, 10), true, current, {0, 0, 5}, false},
        {"more damage takes over", Shot(CharacterType::Police, "P", other, 11), true, current, {0, 0, 5}, true},
        {"the nearer shooter takes over", Shot(CharacterType::Police, "P", nearer), true, current, {1, 0, 0}, true},
        {"the farther shooter does not", Shot(CharacterType::Police, "P", current), true, nearer, {1, 0, 0}, false},
        {"the weaker shooter takes over", Shot(CharacterType::Police, "P", dying), true, current, {0, 100, 0}, true},
        {"all weights off keep the target",
         Shot(CharacterType::Police, "P", nearer, 99),
         true,
         current,
         {0, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        // The fixed 10 is the damage credited to the current target.
        EXPECT_EQ(TeamBotsBehaviour::CheckToAssignNewTarget(c.shot, c.damagingPlayer, bot, c.target, 10, c.weights.x,
                                                            c.weights.y, c.weights.z),
                  c.assign)
            << c.what;
    }
}

TEST_F(TeamBotsBehaviourTest, ADeadOrCoincidentTargetWeighsNothingAndIsReplaceable) {
    const engine::TransformRef coincident = Shooter(0.0f);
    const engine::TransformRef dead = Shooter(2.0f);
    dead->GetGameObject().GetComponent<Game::Characters::Health::CharacterHealth>()->Kill(ShooterInformation());
    const engine::TransformRef far = Shooter(8.0f);
    // Distance is the only term with a weight here, and at distance 0 it must give 0 and not an
    // infinite or undefined value.
    EXPECT_EQ(TeamBotsBehaviour::GetWeightDamagingTarget(glm::vec3(0.0f), coincident, 0, 1.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(TeamBotsBehaviour::GetWeightDamagingTarget(glm::vec3(0.0f), dead, 50, 1.0f, 1.0f, 1.0f), 0.0f);
    // The newcomer is farther off, 8 against 2, and hits for 10 against 50, so it would lose on
    // both if the dead target still had weight.
    EXPECT_TRUE(TeamBotsBehaviour::CheckToAssignNewTarget(Shot(CharacterType::Police, "P", far), true, glm::vec3(0.0f),
                                                          dead, 50, 1.0f, 1.0f, 1.0f));
}

}  // namespace
}  // namespace GRVN::Tests
