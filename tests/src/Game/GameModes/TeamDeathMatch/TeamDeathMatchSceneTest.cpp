/*
 * Boots the game runtime for each case, loads the team deathmatch scene and checks the match from
 * the outside. One case reads the start order of the scene's services, then the packaged match as
 * the model and the HUD show it; the other sends bot deaths on the project's event bus until the
 * goal is met and looks for the results popup. Services come from the active scene's container,
 * while the popup is found in the persistent scene. Time is moved on by calling Run on the
 * application, so the popup is looked for only after a further Run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/GameModes/TeamDeathMatch/TeamDeathMatchController.h"
#include "Game/Scene/GameController.h"
#include "Game/UI/HUD/TeamMatch/TeamDeathMatchHUD.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopup.h"
#include "Project/GameRuntime.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/di/IInitializable.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Text.h"

namespace {

using GRVN::Game::GameModes::TeamDeathMatch::TeamDeathMatchController;
using GRVN::Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsPopup;

// The game from start-up with a team deathmatch scene loaded, on the simulated clock, its
// stored settings in a directory of the test's own.
class TeamDeathMatchSceneTest : public ::testing::Test {
protected:
    // The directory is emptied before the runtime exists, so settings left by an earlier process
    // with the same id cannot leak in. Start comes before the bus is resolved and the scene is
    // loaded. The closing Run gives the scene time to spawn its players: both tests expect an
    // active match without running any further.
    TeamDeathMatchSceneTest() {
        std::filesystem::remove_all(m_data);
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = m_data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        game = std::make_unique<GRVN::Project::GameRuntime>(std::make_unique<engine::SimulatedClock>(), options);
        game->Start();
        bus = game->Contexts().ProjectContainer()->Resolve<QModules::EventsManager::IEventBus>();
        game->App().Scenes().LoadScene("TDMMapForTeams");
        game->App().Run(60);
    }
    ~TeamDeathMatchSceneTest() override {
        // The runtime goes first, so nothing it writes while shutting down can bring the directory
        // back after its removal.
        game.reset();
        std::filesystem::remove_all(m_data);
    }

    // Looked up anew on each call, so it follows a change of scene and needs an active one.
    std::shared_ptr<engine::di::Container> Scene() {
        return game->Contexts().SceneContainer(*game->App().Scenes().ActiveScene());
    }

    // Goes through the roots of the persistent scene and stops at the first that holds a popup, so
    // the count covers that one root. The list is empty when no root has one.
    std::vector<engine::Ref<TeamMatchResultsPopup>> ResultsPopups() {
        std::vector<engine::Ref<TeamMatchResultsPopup>> popups;
        for (const engine::Ref<engine::GameObject>& root :
             game->App().Scenes().PersistentScene().GetRootGameObjects()) {
            root->GetComponentsInChildren(popups);
            if (!popups.empty()) {
                break;
            }
        }
        return popups;
    }

    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the path, which is why it is cleared both before and after each.
    const std::filesystem::path m_data =
        std::filesystem::temp_directory_path() / ("grvn-deathmatch-" + std::to_string(getpid()));
    // Built before the constructor's body starts the runtime, so start-up falls within the check
    // for error lines.
    engine::testing::LogCapture logs;
    std::unique_ptr<GRVN::Project::GameRuntime> game;
    std::shared_ptr<QModules::EventsManager::IEventBus> bus;
};

TEST_F(TeamDeathMatchSceneTest, TheControllerStartsAfterItsHUDAndRunsTheMatchOnceEveryoneIsSpawned) {
    ASSERT_EQ(game->App().Scenes().ActiveScene()->Name(), "TDMMapForTeams");
    std::vector<std::type_index> order;
    // typeid of the object behind the interface gives its concrete class, which can then be
    // compared with the classes listed below.
    for (const auto& initializable : Scene()->ResolveAllLocal<engine::di::IInitializable>()) {
        order.emplace_back(typeid(*initializable.Lock()));
    }
    // Gives the index of the first entry of that type, or order.size() if there is none.
    const auto at = [&order](const std::type_index& type) {
        return std::find(order.begin(), order.end(), type) - order.begin();
    };
    const std::vector<std::type_index> expected{
        typeid(GRVN::Game::UI::HUD::TeamMatch::TeamDeathMatchHUD),
        typeid(TeamDeathMatchController),
        typeid(GRVN::Game::Scene::GameController),
    };
    // Only the relative order counts, so other services may stand in between: indices 2, 5 and 9
    // would pass as 2 < 5 and 5 < 9. Presence is asserted first, because an absent type would get
    // the index order.size() and pass as the later of a pair.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_LT(at(expected[i]), static_cast<std::ptrdiff_t>(order.size())) << expected[i].name();
        if (i > 0) {
            EXPECT_LT(at(expected[i - 1]), at(expected[i])) << expected[i].name();
        }
    }

    auto controller = Scene()->Resolve<TeamDeathMatchController>();
    EXPECT_TRUE(controller->IsMatchActive());
    // The packaged match: 2 teams of 3, a goal of 20, three minutes.
    EXPECT_EQ(controller->Model().PointsGoal(), 20);
    EXPECT_EQ(controller->Model().TeamPoints().size(), 2u);
    EXPECT_EQ(controller->Model().PlayerPoints().size(), 6u);
    // Part of the 180 seconds may have gone by during the fixture's Run, so the check leaves ten
    // seconds of room.
    EXPECT_GT(controller->Model().SecondsLeft(), 170.0f);
    auto component =
        game->App().Scenes().ActiveScene()->FindComponent<GRVN::Game::UI::HUD::TeamMatch::TeamDeathMatchHUD>(true);
    ASSERT_TRUE(component);
    EXPECT_EQ(component->PointsGoalText()->GetText(), "20");
    EXPECT_TRUE(logs.Lines(engine::LogLevel::Error).empty())
        << ::testing::PrintToString(logs.Lines(engine::LogLevel::Error));
}

TEST_F(TeamDeathMatchSceneTest, ReachingTheGoalClosesTheMatchAndShowsTheTeamResults) {
    auto controller = Scene()->Resolve<TeamDeathMatchController>();
    ASSERT_TRUE(controller->IsMatchActive());
    // A count rather than a flag, so that a match closed twice fails the test.
    int32_t closes = 0;
    bus->AddListener<GRVN::Services::GameModes::Common::Events::CloseMatchEvent>(
        QModules::EventsManager::IEventBus::Callback<GRVN::Services::GameModes::Common::Events::CloseMatchEvent>(
            [&closes](const GRVN::Services::GameModes::Common::Events::CloseMatchEvent&) { ++closes; }));
    // The local player (team 0) takes down the other team's first bot until the goal.
    for (int32_t kill = 0; kill < 20; ++kill) {
        // Ids run on from team to team: with three members each, 0 to 2 are team 0 and 3 opens
        // team 1. The deaths are sent as events alone, so the same bot can die twenty times
        // without a respawn in between.
        GRVN::Game::Characters::BotPlayer::BotPlayerDiedEvent died;
        died.characterId = "3";
        died.shooterInformation = GRVN::Game::Characters::Data::ShooterInformation(
            GRVN::Game::Characters::Data::CharacterType::Player, std::string("0"), glm::vec3(0, 0, 1), 1.0f, 10.0f, 100,
            {}, false, 1);
        bus->Send(died);
    }
    // Checked before the next Run, so both the end of the match and its close event have to follow
    // from the sends themselves.
    EXPECT_FALSE(controller->IsMatchActive());
    EXPECT_EQ(closes, 1);
    game->App().Run(10);

    const auto popups = ResultsPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0]->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(popups[0]->Results().playerTeamId, 0);
    EXPECT_EQ(popups[0]->Results().winnerTeamIds, std::vector<int32_t>{0});
    EXPECT_EQ(popups[0]->GetParts().titleText->GetText(), "VICTORY");
    // rfind from position 0 can match only at the very start, so this is a prefix test: 0 if the
    // row begins with the text, npos if not. The rest of the row is left open.
    EXPECT_EQ(popups[0]->GetParts().teamRows[0]->GetText().rfind("1ST  YOUR TEAM  ", 0), 0u)
        << popups[0]->GetParts().teamRows[0]->GetText();
}

}  // namespace
