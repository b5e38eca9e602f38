/*
 * Checks which object TargetsProvider::GetClosestTarget picks when players, bots, carriers and
 * guards stand at known distances from the origin. The fixture builds living or dead characters in
 * a test world, and the tests register them in the listed sources that Closest hands to a new
 * provider. Results are compared by object name, with "none" for an empty result, so names within
 * a test must differ. One test runs a table of filters over a single crowd; the other queries
 * after a registered object has been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Game/Characters/Controls/ICharacterTypeProvider.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/Targets/TargetsProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "src/Game/Characters/Main/LocalPlayerWorld.h"

namespace {

using GRVN::Game::Characters::Data::CharacterType;
using GRVN::Game::Characters::Targets::TargetFilterOptions;
using GRVN::Game::Characters::Targets::TargetsProvider;

// Gives a bare object a character type through the ICharacterTypeProvider interface. Character()
// overwrites the Civilian default right after adding the component.
class Kind final : public engine::Component, public GRVN::Game::Characters::Controls::ICharacterTypeProvider {
public:
    GRVN::Game::Characters::Data::CharacterType CharacterType() const override { return kind; }
    GRVN::Game::Characters::Data::CharacterType kind = GRVN::Game::Characters::Data::CharacterType::Civilian;
};

// Both getters return references to the public maps, so a test fills them directly. The table test
// leaves byTeam empty, so the team exclusion it expects can only come from the id-to-team map.
class Teams final : public GRVN::Services::GameModes::Common::ITeamGameModePlayersService {
public:
    const TeamPlayerIdsMap& TeamPlayerIds() const override { return byTeam; }
    const std::unordered_map<std::string, int32_t>& PlayerTeamIds() const override { return teams; }
    TeamPlayerIdsMap byTeam;
    std::unordered_map<std::string, int32_t> teams;
};

// Characters along +x from the origin, where the queries are made.
class TargetsProviderTest : public ::testing::Test {
protected:
    // The x position doubles as the distance from the origin, where the queries are made. Health
    // is set up before Kill, so a dead character has gone through the same setup as a living one.
    engine::Ref<engine::GameObject> Character(const std::string& name, float x, CharacterType kind, bool dead = false) {
        engine::Ref<engine::GameObject> object = world.CreateGameObject(name);
        object->GetTransform().SetPosition(glm::vec3(x, 0.0f, 0.0f));
        object->AddComponent<Kind>()->kind = kind;
        auto health = object->AddComponent<GRVN::Game::Characters::Health::CharacterHealth>();
        health->Setup(100.0f);
        if (dead) {
            health->Kill(GRVN::Game::Characters::Data::ShooterInformation());
        }
        return object;
    }
    // Builds a new provider over the shared sources on each call, so no provider state carries
    // from one case to the next. Without withTeams the provider gets a null team service, which is
    // a case under test.
    std::string Closest(const TargetFilterOptions& filter, bool withTeams = false) {
        const TargetsProvider provider(players, bots, carriers, withTeams ? teams : nullptr);
        const engine::Ref<engine::GameObject> found = provider.GetClosestTarget(glm::vec3(0.0f), filter);
        return found ? found->Name() : "none";
    }

    // Declared first and so destroyed last, after the lists that refer to its objects.
    engine::testing::World world;
    std::shared_ptr<GRVN::Tests::ListedPlayers> players = std::make_shared<GRVN::Tests::ListedPlayers>();
    std::shared_ptr<GRVN::Tests::ListedBots> bots = std::make_shared<GRVN::Tests::ListedBots>();
    std::shared_ptr<GRVN::Tests::ListedCarriers> carriers = std::make_shared<GRVN::Tests::ListedCarriers>();
    std::shared_ptr<Teams> teams = std::make_shared<Teams>();
};

TEST_F(TargetsProviderTest, ClosestTargetCases) {
    // Players are keyed by id, and the filters exclude by that key ("0"), not by the object name
    // "Me".
    players->players.emplace("0", Character("Me", 0.5f, CharacterType::Player));
    players->players.emplace("7", Character("Mate", 3.0f, CharacterType::Player));
    // Both players share team 0, so excluding that team leaves no player to return.
    teams->teams = {{"0", 0}, {"7", 0}};
    bots->Add(Character("Police", 2.0f, CharacterType::Police));
    bots->Add(Character("Civilian", 3.0f, CharacterType::Civilian));
    // At 1 it is nearer than the living Police at 2, so it would win the cases that exclude "Me"
    // if the dead counted.
    bots->Add(Character("DeadPolice", 1.0f, CharacterType::Police, true));
    carriers->carriers.emplace("c", Character("Carrier", 4.0f, CharacterType::BriefcaseCarrier));
    carriers->guards.emplace("g", Character("Guard", 5.0f, CharacterType::Guard));

    struct Case {
        const char* name;
        TargetFilterOptions filter;
        bool withTeams;
        const char* closest;
    };
    // Arguments follow the field order of TargetFilterOptions. An empty {} means no limit, no
    // excluded player, every kind or no excluded team, while a team argument of 0 is a real value
    // that names team 0.
    const auto filter = [](std::optional<float> maxDistance, std::optional<std::string> excludePlayer,
                           std::unordered_set<CharacterType> kinds, std::optional<int32_t> excludeTeam) {
        return TargetFilterOptions{maxDistance, std::move(excludePlayer), std::move(kinds), excludeTeam};
    };
    // Distances behind the expected names: Me 0.5, DeadPolice 1, Police 2, Mate and Civilian 3,
    // Carrier 4, Guard 5. The tie row needs the two at 3 to stay equal, and the limit row needs
    // Police at exactly 2.0. Moving a character can change several rows.
    const std::vector<Case> cases = {
        {"every kind: the nearest living one", filter({}, {}, {}, {}), false, "Me"},
        {"the player itself excluded, a dead police skipped", filter({}, "0", {}, {}), false, "Police"},
        {"a tie goes to the one met first: players before street characters",
         filter({}, "0", {CharacterType::Player, CharacterType::Civilian}, {}), false, "Mate"},
        {"a team filter without a team service filters no one", filter({}, "0", {CharacterType::Player}, 0), false,
         "Mate"},
        {"with one, the excluded team's players are skipped", filter({}, "0", {CharacterType::Player}, 0), true,
         "none"},
        {"an excluded player id never filters a street character", filter({}, "Police", {CharacterType::Police}, {}),
         false, "Police"},
        {"civilians only: no police even when nearer", filter({}, {}, {CharacterType::Civilian}, {}), false,
         "Civilian"},
        {"a target exactly at the maximum distance is not returned", filter(2.0f, "0", {CharacterType::Police}, {}),
         false, "none"},
        {"carriers and guards", filter({}, {}, {CharacterType::Guard}, {}), false, "Guard"},
        {"a carrier within the maximum distance", filter(4.5f, {}, {CharacterType::BriefcaseCarrier}, {}), false,
         "Carrier"},
    };
    for (const Case& c : cases) {
        // The row's name goes into the failure message, and EXPECT lets the remaining rows run
        // after a mismatch.
        EXPECT_EQ(Closest(c.filter, c.withTeams), c.closest) << c.name;
    }
}

TEST_F(TargetsProviderTest, ADestroyedRegisteredObjectIsSkipped) {
    engine::Ref<engine::GameObject> gone = Character("Gone", 1.0f, CharacterType::Civilian);
    bots->Add(gone);
    bots->Add(Character("Next", 2.0f, CharacterType::Civilian));
    // The object stays listed in bots. At 1 it is nearer than Next at 2, so returning Next proves
    // the stale entry was passed over. The frame stepped afterwards lets the destruction finish
    // before the query.
    world.App().Scenes().Destroy(*gone);
    world.StepFrames(1);
    EXPECT_EQ(Closest({}), "Next");
}

}  // namespace
