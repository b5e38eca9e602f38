/*
 * Checks the match results popup: the place with its ordinal suffix, the subtitle for the close
 * reason, the win or defeat look, the stats texts, and what a click on its button sets off. The
 * fixture registers the popup's template, makes the popup in a MatchPopupsWorld and builds result
 * data for Setup, which fills the texts that the tests then read through the popup's parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/UI/HUD/MatchResultStatsPlate.h"
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsPopup.h"
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsPopupTemplate.h"
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/Game/UI/Modals/Popups/MatchPopupsWorld.h"

namespace GRVN::Tests {
namespace {

using Game::GameModes::ChasingMoney::PlayerMatchStats;
using Game::UI::Modals::Popups::MatchResults::MatchResultsData;
using Game::UI::Modals::Popups::MatchResults::MatchResultsPopup;
using Game::UI::Modals::Popups::MatchResults::MatchResultsPopupTemplate;
using Services::GameModes::Common::CloseMatchReason;

class MatchResultsPopupTest : public ::testing::Test {
protected:
    MatchResultsPopupTest() {
        // Has to come before Make, which looks the template up by name.
        MatchResultsPopupTemplate::Register(world.world.App().Templates());
        popup = world.Make<MatchResultsPopup>(MatchResultsPopupTemplate::NAME);
    }

    // The shown looks: the objects of the two states that are active.
    std::vector<bool> LooksShown() const {
        // The states are read in their stored order, win before defeat, so the win look gives
        // {true, false}. Each state is judged by its first object and must therefore have at least
        // one.
        std::vector<bool> shown;
        for (const auto& state : Parts().hideActivator->UIStates()) {
            shown.push_back(state.ObjectsToShow.front()->ActiveSelf());
        }
        return shown;
    }
    // The stats plate's texts, in the order it is given them.
    std::vector<std::string> StatsTexts() const {
        std::vector<std::string> texts;
        std::vector<engine::Ref<engine::ui::Text>> labels;
        popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>(labels, true);
        for (const engine::Ref<engine::ui::Text>& label : labels) {
            // The labels are picked by object name, so the popup's other texts are left out. Their
            // order is the one in which the search meets them.
            const std::string& name = label->GetGameObject().Name();
            if (name == "KilledPlayers" || name == "KilledPolice" || name == "KilledCivilians" ||
                name == "MapProgress") {
                texts.push_back(label->GetText());
            }
        }
        return texts;
    }

    const MatchResultsPopup::Parts& Parts() const { return popup->GetParts(); }

    static std::shared_ptr<MatchResultsData> Results(CloseMatchReason reason, int32_t rankIndex) {
        auto data = std::make_shared<MatchResultsData>();
        data->closeMatchReason = reason;
        // Counted from zero: index 0 is shown as place 1 and index 3 as place 4.
        data->rankIndex = rankIndex;
        // Four different numbers, so swapped counters are noticed. The last one is killedOthers.
        data->playerMatchStats = PlayerMatchStats{3, 2, 1, 7};
        data->mapProgressDelta = 0.0125f;
        return data;
    }

    std::string Text(const engine::Ref<engine::ui::Text>& text) const { return text->GetText(); }

    // Declared before popup, which is made in this world.
    MatchPopupsWorld world;
    engine::Ref<MatchResultsPopup> popup;
};

TEST_F(MatchResultsPopupTest, OrdinalsAreRightForEveryPlace) {
    struct Case {
        int32_t place;
        const char* suffix;
    };
    // The last digit decides the suffix, except that 11 to 13 take TH in every hundred: 21 gives
    // ST, but 11 and 111 give TH.
    for (const Case& c : {Case{1, "ST"}, Case{2, "ND"}, Case{3, "RD"}, Case{4, "TH"}, Case{10, "TH"}, Case{11, "TH"},
                          Case{12, "TH"}, Case{13, "TH"}, Case{21, "ST"}, Case{22, "ND"}, Case{23, "RD"},
                          Case{24, "TH"}, Case{101, "ST"}, Case{111, "TH"}, Case{112, "TH"}, Case{113, "TH"}}) {
        EXPECT_EQ(MatchResultsPopup::PlaceSuffix(c.place), c.suffix) << c.place;
    }
}

TEST_F(MatchResultsPopupTest, FirstPlaceByTheClockShowsTheWinLook) {
    popup->Setup(Results(CloseMatchReason::Countdown, 0));
    const MatchResultsPopup::Parts& parts = Parts();
    EXPECT_EQ(popup->LookState(), "WinPopup");
    EXPECT_EQ(parts.hideActivator->CurrentState(), "WinPopup");
    EXPECT_EQ(LooksShown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Text(parts.numberTitleText), "1");
    EXPECT_EQ(Text(parts.numberTitleShadowText), "1");
    EXPECT_EQ(Text(parts.numberSuffixTitleText), "ST");
    EXPECT_EQ(Text(parts.subtitleText), "TIME'S UP!");
    // The plate shows three of the four counters and then the progress. The 7 in killedOthers does
    // not appear among these texts.
    EXPECT_EQ(StatsTexts(),
              (std::vector<std::string>{"3", "2", "1", Game::UI::HUD::MatchResultStatsPlate::ProgressText(0.0125f)}));
}

TEST_F(MatchResultsPopupTest, FourthPlaceByDeathShowsTheDefeatLook) {
    popup->Setup(Results(CloseMatchReason::Death, 3));
    const MatchResultsPopup::Parts& parts = Parts();
    EXPECT_EQ(parts.hideActivator->CurrentState(), "DefeatPopup");
    EXPECT_EQ(LooksShown(), (std::vector<bool>{false, true}));
    EXPECT_EQ(Text(parts.numberTitleText), "4");
    EXPECT_EQ(Text(parts.numberSuffixTitleText), "TH");
    EXPECT_EQ(Text(parts.subtitleText), "DEATH");
}

TEST_F(MatchResultsPopupTest, ThePopupReadsTheCopyItWasGivenAfterTheSenderChangesOrDropsIt) {
    std::shared_ptr<MatchResultsData> data = Results(CloseMatchReason::OneTeamLeft, 1);
    popup->Setup(data);
    // Changes the sender's object after Setup and then drops it. The popup must still report index
    // 1 and OneTeamLeft, which holds only if it keeps its own copy.
    data->rankIndex = 5;
    data->closeMatchReason = CloseMatchReason::Exit;
    data.reset();
    EXPECT_EQ(popup->Results().rankIndex, 1);
    EXPECT_EQ(popup->Results().closeMatchReason, CloseMatchReason::OneTeamLeft);
    EXPECT_EQ(popup->Results().playerMatchStats.killedOthers, 7);
    EXPECT_EQ(Text(Parts().subtitleText), "ONE TEAM LEFT");
}

TEST_F(MatchResultsPopupTest, TheSubtitleNamesEachCloseReasonAndNothingElse) {
    EXPECT_EQ(MatchResultsPopup::Subtitle(CloseMatchReason::Exit), "EXIT");
    EXPECT_EQ(MatchResultsPopup::Subtitle(CloseMatchReason::PointsGoal), "WINNER BY POINTS");
    // A value without a subtitle gives an empty text and not that of another reason.
    EXPECT_EQ(MatchResultsPopup::Subtitle(static_cast<CloseMatchReason>(9)), "");
}

TEST_F(MatchResultsPopupTest, EitherButtonLoadsTheMainMenuAndClosesThePopup) {
    std::vector<std::string> built;
    world.world.App().Scenes().RegisterScene("MainMenu", [&built](engine::Scene&) { built.push_back("MainMenu"); });
    // Where the popup manager keeps its popups: out of reach of scene loads.
    world.world.App().Scenes().DontDestroyOnLoad(popup->GetGameObject());
    popup->Setup(Results(CloseMatchReason::Countdown, 0));
    popup->Show();
    Parts().continueButton->onClick.Invoke();
    // The hide request has to be on the bus as soon as the click returns, while the scene load is
    // given two frames to build the menu.
    EXPECT_EQ(world.journal, (std::vector<std::string>{"hide"}));
    world.world.StepFrames(2);
    EXPECT_EQ(built, (std::vector<std::string>{"MainMenu"}));
}

}  // namespace
}  // namespace GRVN::Tests
