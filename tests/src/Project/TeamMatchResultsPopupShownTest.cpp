/*
 * Starts the whole game, sends a request for the team results popup over the project's event bus
 * and reads the popup's texts back from the persistent scene. The request carries a small set of
 * points, ranks and winners, so the test covers the path from popup type to popup object to the
 * text on screen. The game runs for a little before the request and again after it, to let
 * start-up and then the popup take effect.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/UI/Modals/Popups/Data/PopupType.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopup.h"
#include "Project/GameRuntime.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Text.h"

namespace {

using GRVN::Game::UI::Modals::Popups::Data::PopupType;
using GRVN::Game::UI::Modals::Popups::Events::ShowPopupEvent;
using GRVN::Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsData;
using GRVN::Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsPopup;

// The game's own popup set answers a team match's close: the popup registered for the type is
// the team results popup, fed the data sent with the request.
TEST(TeamMatchResultsPopupShownTest, TheProjectsPopupsShowTheTeamResultsForTheirType) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("grvn-team-results-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    engine::testing::LogCapture logs;
    {
        // The runtime lives in this inner block so that it is gone before its directory is
        // deleted.
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        GRVN::Project::GameRuntime game(std::make_unique<engine::SimulatedClock>(), options);
        game.Start();
        game.App().Run(5);

        auto results = std::make_shared<TeamMatchResultsData>();
        // Both maps are keyed by team id. Team 0 has 3 points and rank 0, team 1 has 1 point and
        // rank 1; ranks count from 0, so rank 0 reads as 1ST.
        results->teamPoints = {{0, 3}, {1, 1}};
        results->teamRank = {{0, 0}, {1, 1}};
        results->winnerTeamIds = {0};
        auto bus = game.Contexts().ProjectContainer()->Resolve<QModules::EventsManager::IEventBus>();
        bus->Send(ShowPopupEvent(PopupType::TeamMatchResults, results, false));
        game.App().Run(5);

        std::vector<engine::Ref<TeamMatchResultsPopup>> popups;
        for (const engine::Ref<engine::GameObject>& root : game.App().Scenes().PersistentScene().GetRootGameObjects()) {
            // The search covers one root's tree at a time and stops at the first that holds such a
            // popup, so the count below is that root's.
            root->GetComponentsInChildren(popups);
            if (!popups.empty()) {
                break;
            }
        }
        ASSERT_EQ(popups.size(), 1u);
        // Existing in the scene is not enough: the popup and its parents have to be active for it
        // to be shown.
        EXPECT_TRUE(popups[0]->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(popups[0]->PopupType(), PopupType::TeamMatchResults);
        EXPECT_EQ(popups[0]->GetParts().titleText->GetText(), "VICTORY");
        // The row joins rank, team and points: team 0 has rank 0 and 3 points, and is shown as the
        // player's own team.
        EXPECT_EQ(popups[0]->GetParts().teamRows[0]->GetText(), "1ST  YOUR TEAM  3");
        // Only errors with the popup manager's tag count here; errors from elsewhere don't fail
        // this test.
        EXPECT_FALSE(logs.Contains(engine::LogLevel::Error, "[PopupManager]"));
    }
    std::filesystem::remove_all(data);
}

}  // namespace
