/*
 * Checks which contracts GameInstaller binds for each combination of game type and bots flag.
 * Install creates an installer with the given settings and runs it on a fresh container.
 * VaryingBindings then turns that container into a list of short names, which a parameterised test
 * compares with the list for its case, before checking the bindings shared by all cases. The
 * expected lists are joined from a bots part and a game-type part. A separate test covers the
 * error logged for an unknown game type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/BotPlayer/BotPlayerFactory.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/NPC/Spawner/BotCivilianFactory.h"
#include "Game/Characters/NPC/Spawner/BotPoliceFactory.h"
#include "Game/Characters/NPC/Spawner/BotSpawner.h"
#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/Characters/NPC/Spawner/IBotsProviderService.h"
#include "Game/Characters/NPC/Spawner/MockBotsProvider.h"
#include "Game/Characters/Targets/ITargetsProvider.h"
#include "Game/Crates/CrateFactory.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/GameModes/ChasingMoney/Carriers/BotCarrierFactory.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierBotSpawner.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuardFactory.h"
#include "Game/GameModes/ChasingMoney/IMatchStateProvider.h"
#include "Game/GameModes/ChasingMoney/IPoliceLevelController.h"
#include "Game/GameModes/District/DistrictController.h"
#include "Game/GameModes/District/MainCharactersSpawner.h"
#include "Game/GameModes/Teams/ChasingMoneyCharactersSpawner.h"
#include "Game/GameModes/Teams/TeamDeathMatchCharactersSpawner.h"
#include "Game/GameModes/Teams/TeamGameModePlayersService.h"
#include "Game/Level/IGameLevel.h"
#include "Game/Scene/EmptyCharactersSpawner.h"
#include "Game/Scene/GameInstaller.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "Game/UI/HUD/IGameHUD.h"
#include "Game/UI/HUD/TeamMatch/ITeamDeathMatchHUD.h"
#include "Game/Vehicles/VehiclesFactory.h"
#include "Game/Vehicles/VehiclesSpawner.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/Common/MockCarrierBotSpawner.h"
#include "Services/GameModes/GameModeProviderService.h"
#include "Services/TimeService/ITimeControlService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/testing/World.h"

namespace {

using GRVN::Game::Scene::GameInstaller;
using GRVN::Services::GameModes::GameType;
namespace Spawner = GRVN::Game::Characters::NPC::Spawner;
namespace District = GRVN::Game::GameModes::District;
namespace Common = GRVN::Services::GameModes::Common;
namespace Teams = GRVN::Game::GameModes::Teams;
namespace Carriers = GRVN::Game::GameModes::ChasingMoney::Carriers;

// Which of the contracts that vary with the settings a container holds, by a short name.
std::vector<std::string> VaryingBindings(engine::di::Container& container) {
    // Filled in the fixed order of the calls below, not in the order of binding. The expected
    // lists have to name their entries in this same order, because the vectors are compared
    // element by element.
    std::vector<std::string> bound;
    // Adds the name only when the contract is bound, so an absent one leaves no gap in the list.
    const auto note = [&](bool has, const char* name) {
        if (has) {
            bound.emplace_back(name);
        }
    };
    // A new contract that depends on the settings needs a line here and its name in the matching
    // expected lists, or the test will not notice it.
    note(container.HasBinding<Spawner::BotCivilianFactory>(), "civilian factory");
    note(container.HasBinding<Spawner::BotPoliceFactory>(), "police factory");
    note(container.HasBinding<Spawner::BotSpawner>(), "street spawner");
    note(container.HasBinding<Spawner::MockBotsProvider>(), "stand-by bots");
    note(container.HasBinding<District::MainCharactersSpawner>(), "district spawner");
    note(container.HasBinding<District::DistrictController>(), "district controller");
    note(container.HasBinding<Teams::TeamGameModePlayersService>(), "team players");
    note(container.HasBinding<GRVN::Game::Characters::BotPlayer::BotPlayerFactory>(), "bot-player factory");
    note(container.HasBinding<Teams::TeamDeathMatchCharactersSpawner>(), "deathmatch spawner");
    note(container.HasBinding<GRVN::Game::UI::HUD::TeamMatch::ITeamDeathMatchHUD>(), "deathmatch HUD");
    note(container.HasBinding<Teams::ChasingMoneyCharactersSpawner>(), "money-chase spawner");
    note(container.HasBinding<GRVN::Game::UI::HUD::IChasingMoneyHUD>(), "money-chase HUD");
    note(container.HasBinding<GRVN::Game::GameModes::ChasingMoney::IMatchStateProvider>(), "money-chase controller");
    note(container.HasBinding<GRVN::Game::GameModes::ChasingMoney::IPoliceLevelController>(), "police level");
    note(container.HasBinding<GRVN::Game::Scene::EmptyCharactersSpawner>(), "empty spawner");
    note(container.HasBinding<Common::MockCarrierBotSpawner>(), "empty carriers");
    note(container.HasBinding<Carriers::BotCarrierFactory>(), "carrier factory");
    note(container.HasBinding<GRVN::Game::GameModes::ChasingMoney::Guards::BotGuardFactory>(), "guard factory");
    note(container.HasBinding<Carriers::CarrierBotSpawner>(), "carrier spawner");
    return bound;
}

// One row of the parameter table: the two settings and the exact names they should produce.
struct BindingCase {
    GameType gameType;
    bool enableBots;
    std::vector<std::string> expected;

    // GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter.
    // The row for type 7 with bots reads "game type 7, bots"; the cast to a number lets values
    // without an enumerator print too.
    friend void PrintTo(const BindingCase& testCase, std::ostream* os) {
        *os << "game type " << static_cast<int32_t>(testCase.gameType)
            << (testCase.enableBots ? ", bots" : ", no bots");
    }
};

class GameInstallerTest : public ::testing::Test {
protected:
    // Each call makes a new scene object, installer and container, so bindings from one call
    // cannot appear in another. Nothing is released here: the caller gets the container and calls
    // Release on it when done.
    std::shared_ptr<engine::di::Container> Install(GameType gameType, bool enableBots) {
        GameInstaller::Settings settings;
        settings.gameType = gameType;
        settings.enableBots = enableBots;
        // The settings go in as the component is created, so they are in place before
        // InstallBindings reads them.
        engine::Ref<GameInstaller> installer =
            world.CreateGameObject("SceneContext")->AddComponent<GameInstaller>(settings);
        auto container = engine::di::Container::Create();
        installer->InstallBindings(*container);
        return container;
    }

    // Shared by every Install call within one test, so log lines from several installs gather in
    // the same place.
    engine::testing::World world;
};

// Adds the parameter to the fixture, while plain tests can go on using GameInstallerTest without
// one.
class GameInstallerBindings : public GameInstallerTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(GameInstallerBindings, BindsTheSetOfTheGameTypeAndTheBotsFlag) {
    const BindingCase& testCase = GetParam();
    auto container = Install(testCase.gameType, testCase.enableBots);
    // Compares the whole list, so a binding too many fails just as a missing one does. The
    // district with bots, for example, must give exactly six names: three from STREET followed by
    // three from DISTRICT.
    EXPECT_EQ(VaryingBindings(*container), testCase.expected);

    // What every game scene has, whatever its settings.
    EXPECT_TRUE(container->HasBinding<GRVN::Services::GameModes::GameModeProviderService>());
    EXPECT_TRUE(container->HasBinding<GRVN::Utils::Pools::ISceneObjectPoolFactory>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::UI::HUD::IGameHUD>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::Scene::IGameSceneProviders>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::Characters::Attacks::Projectiles::IProjectilesViewLoader>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::Characters::Money::IMoneyPoolSpawner>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::Crates::CrateFactory>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::Crates::ICrateSpawner>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::Vehicles::VehiclesFactory>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::Vehicles::VehiclesSpawner>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::Level::IGameLevel>());
    EXPECT_TRUE(container->HasBinding<GRVN::Services::TimeService::ITimeControlService>());
    EXPECT_TRUE(container->HasBinding<Spawner::IBotsProviderService>());
    EXPECT_TRUE(container->HasBinding<Spawner::IBotsBehaviourService>());
    // GameController and the targets provider need a characters spawner and a carrier spawner.
    EXPECT_TRUE(container->HasBinding<Common::ICharactersSpawner>());
    // Bound in every case, though the class behind it varies: the money chase has its own carrier
    // spawner and the other cases have the empty one.
    EXPECT_TRUE(container->HasBinding<Common::ICarrierBotSpawner>());
    EXPECT_TRUE(container->HasBinding<GRVN::Game::Characters::Targets::ITargetsProvider>());
    container->Release();
}

// The part for enabled bots. With bots off, the single name "stand-by bots" takes its place,
// whatever the game type.
const std::vector<std::string> STREET{"civilian factory", "police factory", "street spawner"};
// The parts for the game types leave out the bots names and follow the order in which
// VaryingBindings notes its contracts.
const std::vector<std::string> DISTRICT{"district spawner", "district controller", "empty carriers"};
const std::vector<std::string> DEATHMATCH{"team players", "bot-player factory", "deathmatch spawner", "deathmatch HUD",
                                          "empty carriers"};
// The only game-type part without "empty carriers", since this mode binds real carriers and
// guards.
const std::vector<std::string> MONEY_CHASE{"team players",    "bot-player factory",     "money-chase spawner",
                                           "money-chase HUD", "money-chase controller", "police level",
                                           "carrier factory", "guard factory",          "carrier spawner"};
// Expected for a type the installer does not know: the scene still gets a characters spawner and a
// carrier spawner, both empty, so that services needing them can be resolved.
const std::vector<std::string> NO_MATCH{"empty spawner", "empty carriers"};

// Takes the first list by value, so appending changes a copy and the shared constants stay as they
// are. The bots part must come first, as its names are noted first: joining "stand-by bots" with
// NO_MATCH gives "stand-by bots", "empty spawner", "empty carriers".
std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The district and the money chase appear with bots on and off, showing that the flag swaps only
// the first part of the list. The casts to 7 and -1 give types outside the known ones, one on each
// side, and both must fall back to NO_MATCH.
INSTANTIATE_TEST_SUITE_P(
    GameTypes, GameInstallerBindings,
    ::testing::Values(BindingCase{GameType::District, true, Join(STREET, DISTRICT)},
                      BindingCase{GameType::District, false, Join({"stand-by bots"}, DISTRICT)},
                      BindingCase{GameType::TeamDeathMatch, true, Join(STREET, DEATHMATCH)},
                      BindingCase{GameType::ChasingMoney, false, Join({"stand-by bots"}, MONEY_CHASE)},
                      BindingCase{GameType::ChasingMoney, true, Join(STREET, MONEY_CHASE)},
                      BindingCase{static_cast<GameType>(7), true, Join(STREET, NO_MATCH)},
                      BindingCase{static_cast<GameType>(-1), false, Join({"stand-by bots"}, NO_MATCH)}));

TEST_F(GameInstallerTest, AnUnknownGameTypeIsLoggedAndTheKnownOnesAreNot) {
    // The known types go first because the log is shared: once the unknown type has been
    // installed, the check for an empty error log could no longer pass.
    Install(GameType::District, true)->Release();
    Install(GameType::TeamDeathMatch, true)->Release();
    Install(GameType::ChasingMoney, true)->Release();
    EXPECT_TRUE(world.Logs().Lines(engine::LogLevel::Error).empty());
    Install(static_cast<GameType>(7), true)->Release();
    // The message has to carry the number of the type, 7 here, so the log tells which setting was
    // not recognised.
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error,
                                      "[GameInstaller] InstallBindings: unknown game type 7; the scene opens without "
                                      "a match"));
}

}  // namespace
