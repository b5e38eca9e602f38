/*
 * Builds the team results popup with one banner per outcome, its labels, a fixed number of team
 * rows and the continue button, and registers the builder by name. Each handle is gathered in a
 * Parts value that goes to the popup in one call at the end. The banners are switched through
 * state names shared with TeamMatchResultsPopup, which picks one at set-up. The labels and rows
 * start empty because that same set-up fills them.
 */
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopupTemplate.h"

#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopup.h"
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"
#include "Utils/UI/HideActivatorUtils/HiderElementUI.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults {
namespace {

using Utils::UI::UiElementBuilder;

constexpr glm::vec2 PANEL_SIZE{900.0f, 1100.0f};
constexpr glm::vec4 WIN_COLOR{0.95f, 0.75f, 0.1f, 1.0f};
constexpr glm::vec4 DEFEAT_COLOR{0.45f, 0.45f, 0.5f, 1.0f};
constexpr glm::vec4 DRAW_COLOR{0.3f, 0.55f, 0.85f, 1.0f};
constexpr glm::vec2 LOOK_SIZE{820.0f, 220.0f};
constexpr glm::vec2 ROW_SIZE{760.0f, 80.0f};
constexpr glm::vec2 BUTTON_SIZE{360.0f, 140.0f};
constexpr float FIRST_ROW_Y = 0.5f;
// Subtracted once per row: row 0 sits at 0.5, row 1 at 0.42 and row 2 at 0.34. A row 5 would reach
// 0.1, the height of the continue button, so check this step when raising TEAM_ROWS.
constexpr float ROW_STEP_Y = 0.08f;

void Build(engine::GameObject& root) {
    auto panel = PopupFrameBuilder::BuildPanelFrame(root, PANEL_SIZE);
    engine::GameObject& frame = panel->GetGameObject();
    TeamMatchResultsPopup::Parts parts;
    // The three looks: the banner behind the title, one colour per outcome.
    using Brivex::Game::UI::Utils::HideActivatorUtils::HiderElementUI;
    std::vector<HiderElementUI> states;
    // The order matters: the first entry becomes the look that is visible before any set-up.
    for (const auto& [state, color] : {std::pair{TeamMatchResultsPopup::WIN_STATE, WIN_COLOR},
                                       std::pair{TeamMatchResultsPopup::DEFEAT_STATE, DEFEAT_COLOR},
                                       std::pair{TeamMatchResultsPopup::DRAW_STATE, DRAW_COLOR}}) {
        // Takes the image's game object, since a look is shown or hidden as a whole object.
        const engine::Ref<engine::GameObject> look =
            UiElementBuilder::CreateImage(frame, state, UiElementBuilder::At(glm::vec2(0.5f, 0.85f), LOOK_SIZE), color)
                ->GetGameObject()
                .GetRef();
        HiderElementUI element;
        // Must equal the name OnSetup passes to SetCurrentState, so both sides use the popup's
        // constants.
        element.StateId = state;
        element.ObjectsToShow = {look};
        // The first state is the default look: the others start hidden.
        look->SetActive(states.empty());
        // Added only after the empty() test above. The other way round, the list would never be
        // empty there and the win look would start hidden as well.
        states.push_back(std::move(element));
    }
    // Sits on the root rather than on a banner, so switching looks does not deactivate the
    // component that does the switching.
    parts.hideActivator = root.AddComponent<Brivex::Game::UI::Utils::HideActivatorUtils::HideActivatorUI>();
    parts.hideActivator->SetDefaultStateOnDisable(false);
    parts.hideActivator->SetStates(std::move(states));

    // Shares the banners' position, so whichever look is active lies behind the title.
    parts.titleText = UiElementBuilder::CreateLabel(
        frame, "Title", UiElementBuilder::At(glm::vec2(0.5f, 0.85f), glm::vec2(700.0f, 160.0f)), "");
    parts.subtitleText = UiElementBuilder::CreateLabel(
        frame, "Subtitle", UiElementBuilder::At(glm::vec2(0.5f, 0.7f), glm::vec2(800.0f, 100.0f)), "");
    parts.pointsGoalText = UiElementBuilder::CreateLabel(
        frame, "PointsGoal", UiElementBuilder::At(glm::vec2(0.5f, 0.61f), glm::vec2(600.0f, 70.0f)), "");
    for (size_t row = 0; row < TeamMatchResultsPopupTemplate::TEAM_ROWS; ++row) {
        const float y = FIRST_ROW_Y - ROW_STEP_Y * static_cast<float>(row);
        // Added top to bottom, because OnSetup writes standing i into row i. Teams beyond
        // TEAM_ROWS get no line.
        parts.teamRows.push_back(UiElementBuilder::CreateLabel(frame, "TeamRow" + std::to_string(row),
                                                               UiElementBuilder::At(glm::vec2(0.5f, y), ROW_SIZE), ""));
    }
    parts.continueButton = UiElementBuilder::CreateButton(
        frame, "ContinueButton", UiElementBuilder::At(glm::vec2(0.5f, 0.1f), BUTTON_SIZE), "CONTINUE");
    auto popup = root.AddComponent<TeamMatchResultsPopup>();
    popup->SetPopupType(Data::PopupType::TeamMatchResults);
    // Comes after every part is filled in, since the move hands the handles over and later changes
    // to the local value would not reach the popup.
    popup->SetParts(std::move(parts));
}

}  // namespace

void TeamMatchResultsPopupTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, Build);
}

}  // namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults
