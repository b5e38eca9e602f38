/*
 * Fills the results popup from the metadata it was given and turns either button into a return to
 * the main menu. Set-up takes its own copy of the results, then derives the look, the place, its
 * ordinal and the subtitle from that copy alone. The buttons share one handler, attached and
 * detached by a matching pair of methods.
 */
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsPopup.h"

#include <utility>

#include "Auto-generated/Scenes.h"
#include "Game/UI/HUD/MatchResultStatsPlate.h"
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::Modals::Popups::MatchResults {

using Services::GameModes::Common::CloseMatchReason;

namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (engine::ui::Text* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

}  // namespace

void MatchResultsPopup::Construct(std::shared_ptr<engine::SceneManager> sceneManager) {
    m_sceneManager = std::move(sceneManager);
}

std::string_view MatchResultsPopup::PlaceSuffix(int32_t place) {
    const int32_t lastTwo = place % 100;
    // The teens are tested before the last digit, which would mislead: 112 leaves 12 and gets TH,
    // while 122 leaves 22, goes on to the switch and gets ND.
    if (lastTwo >= 11 && lastTwo <= 13) {
        return "TH";
    }
    switch (place % 10) {
        case 1:
            return "ST";
        case 2:
            return "ND";
        case 3:
            return "RD";
        default:
            return "TH";
    }
}

std::string_view MatchResultsPopup::Subtitle(CloseMatchReason reason) {
    switch (reason) {
        case CloseMatchReason::Exit:
            return "EXIT";
        case CloseMatchReason::Countdown:
            return "TIME'S UP!";
        case CloseMatchReason::PointsGoal:
            return "WINNER BY POINTS";
        case CloseMatchReason::Death:
            return "DEATH";
        case CloseMatchReason::OneTeamLeft:
            return "ONE TEAM LEFT";
    }
    return "";
}

void MatchResultsPopup::OnSetup() {
    // The cast gives null for absent metadata and for metadata of another type alike, so one test
    // covers both cases.
    const auto* results = dynamic_cast<const MatchResultsData*>(Metadata().get());
    m_matchResultsData = results ? *results : MatchResultsData{};
    const bool won = m_matchResultsData.rankIndex == 0;
    m_lookState = won ? WIN_STATE : DEFEAT_STATE;
    if (Brivex::Game::UI::Utils::HideActivatorUtils::HideActivatorUI* looks = m_parts.hideActivator.Get()) {
        looks->SetCurrentState(m_lookState);
    }
    // The index counts from zero: a rankIndex of 2 makes place 3, shown as "3" with "RD".
    const int32_t place = m_matchResultsData.rankIndex + 1;
    SetText(m_parts.numberTitleText, std::to_string(place));
    SetText(m_parts.numberTitleShadowText, std::to_string(place));
    SetText(m_parts.numberSuffixTitleText, std::string(PlaceSuffix(place)));
    SetText(m_parts.subtitleText, std::string(Subtitle(m_matchResultsData.closeMatchReason)));
    if (HUD::MatchResultStatsPlate* plate = m_parts.matchResultStatsPlate.Get()) {
        plate->SetStats(m_matchResultsData.playerMatchStats, m_matchResultsData.mapProgressDelta);
    }
}

void MatchResultsPopup::AddListeners() {
    for (const engine::Ref<engine::ui::Button>& button : {m_parts.restartButton, m_parts.continueButton}) {
        if (engine::ui::Button* target = button.Get()) {
            target->onClick.AddListener(engine::Delegate<>::From(this, &MatchResultsPopup::OnButtonClicked));
        }
    }
}

void MatchResultsPopup::RemoveListeners() {
    for (const engine::Ref<engine::ui::Button>& button : {m_parts.restartButton, m_parts.continueButton}) {
        if (engine::ui::Button* target = button.Get()) {
            // The delegate is built anew here, so it must name the same object and method as the
            // one in AddListeners; change the two together.
            target->onClick.RemoveListener(engine::Delegate<>::From(this, &MatchResultsPopup::OnButtonClicked));
        }
    }
}

void MatchResultsPopup::OnButtonClicked() {
    // The popups live in the project's scene and outlive the load; a copy of this one placed
    // in the game scene would go with it.
    const engine::Ref<MatchResultsPopup> self = GetRefAs<MatchResultsPopup>();
    if (m_sceneManager) {
        m_sceneManager->LoadScene(std::string(k::Scenes::MAIN_MENU));
    }
    // When the load has destroyed this popup, the local reference is empty and no member may be
    // touched any more, so the test relies on the local alone.
    if (self) {
        ClosePopup();
    }
}

}  // namespace GRVN::Game::UI::Modals::Popups::MatchResults
