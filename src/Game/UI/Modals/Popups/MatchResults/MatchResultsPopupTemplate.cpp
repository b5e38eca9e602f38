/*
 * Builds the results popup's object tree in code and registers the builder under the template's
 * name. The frame comes first; the banners, labels and buttons then become children of its panel,
 * while the components that drive them sit on the root. References to the parts are gathered in
 * one struct on the way and handed to the popup at the end. The number, suffix, subtitle and stat
 * labels start empty, since their texts are known only at set-up.
 */
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsPopupTemplate.h"

#include <glm/glm.hpp>

#include "Game/UI/HUD/MatchResultStatsPlate.h"
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsPopup.h"
#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"
#include "Utils/UI/HideActivatorUtils/HiderElementUI.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::Modals::Popups::MatchResults {
namespace {

using Utils::UI::UiElementBuilder;

constexpr glm::vec2 PANEL_SIZE{900.0f, 1100.0f};
constexpr glm::vec4 WIN_COLOR{0.95f, 0.75f, 0.1f, 1.0f};
constexpr glm::vec4 DEFEAT_COLOR{0.45f, 0.45f, 0.5f, 1.0f};
constexpr glm::vec2 LOOK_SIZE{820.0f, 220.0f};
constexpr glm::vec2 BUTTON_SIZE{360.0f, 140.0f};

void Build(engine::GameObject& root) {
    auto panel = PopupFrameBuilder::BuildPanelFrame(root, PANEL_SIZE);
    engine::GameObject& frame = panel->GetGameObject();
    MatchResultsPopup::Parts parts;
    // The two looks: the banner behind the place, gold for a win and grey for a defeat.
    const engine::Ref<engine::GameObject> winLook =
        UiElementBuilder::CreateImage(frame, MatchResultsPopup::WIN_STATE,
                                      UiElementBuilder::At(glm::vec2(0.5f, 0.85f), LOOK_SIZE), WIN_COLOR)
            ->GetGameObject()
            .GetRef();
    // Both banners take the same position and size, so they would cover each other if both were
    // active.
    const engine::Ref<engine::GameObject> defeatLook =
        UiElementBuilder::CreateImage(frame, MatchResultsPopup::DEFEAT_STATE,
                                      UiElementBuilder::At(glm::vec2(0.5f, 0.85f), LOOK_SIZE), DEFEAT_COLOR)
            ->GetGameObject()
            .GetRef();
    using Brivex::Game::UI::Utils::HideActivatorUtils::HiderElementUI;
    parts.hideActivator = root.AddComponent<Brivex::Game::UI::Utils::HideActivatorUtils::HideActivatorUI>();
    parts.hideActivator->SetDefaultStateOnDisable(false);
    HiderElementUI win;
    // The state ids must be the very strings that MatchResultsPopup::OnSetup passes to
    // SetCurrentState, hence the shared constants.
    win.StateId = MatchResultsPopup::WIN_STATE;
    win.ObjectsToShow = {winLook};
    HiderElementUI defeat;
    defeat.StateId = MatchResultsPopup::DEFEAT_STATE;
    defeat.ObjectsToShow = {defeatLook};
    parts.hideActivator->SetStates({win, defeat});
    // The first state is the default look: the other starts hidden.
    defeatLook->SetActive(false);

    // The stat rows differ only in name and height. They go down in steps of 0.06, which is 66
    // units on the 1100-unit panel.
    auto stat = [&frame](const char* name, float y) {
        return UiElementBuilder::CreateLabel(frame, name,
                                             UiElementBuilder::At(glm::vec2(0.5f, y), glm::vec2(700.0f, 70.0f)), "");
    };
    const engine::Ref<engine::ui::Text> killedPlayers = stat("KilledPlayers", 0.36f);
    const engine::Ref<engine::ui::Text> killedPolice = stat("KilledPolice", 0.3f);
    const engine::Ref<engine::ui::Text> killedCivilians = stat("KilledCivilians", 0.24f);
    const engine::Ref<engine::ui::Text> mapProgress = stat("MapProgress", 0.18f);
    parts.matchResultStatsPlate = root.AddComponent<HUD::MatchResultStatsPlate>();
    // The four arguments have the same type, so swapping two would still compile and show a figure
    // in the wrong row.
    parts.matchResultStatsPlate->SetTexts(killedPlayers, killedPolice, killedCivilians, mapProgress);
    // The shadow has the number's anchor and size, moved by (6, -6). It is created before the
    // number, as the dim is before the panel, so that the number lies over it.
    parts.numberTitleShadowText = UiElementBuilder::CreateLabel(
        frame, "NumberShadow", UiElementBuilder::At(glm::vec2(0.5f, 0.62f), glm::vec2(300.0f, 260.0f), {6.0f, -6.0f}),
        "");
    parts.numberTitleText = UiElementBuilder::CreateLabel(
        frame, "Number", UiElementBuilder::At(glm::vec2(0.5f, 0.62f), glm::vec2(300.0f, 260.0f)), "");
    parts.numberSuffixTitleText = UiElementBuilder::CreateLabel(
        frame, "NumberSuffix", UiElementBuilder::At(glm::vec2(0.68f, 0.66f), glm::vec2(140.0f, 100.0f)), "");
    parts.subtitleText = UiElementBuilder::CreateLabel(
        frame, "Subtitle", UiElementBuilder::At(glm::vec2(0.5f, 0.45f), glm::vec2(800.0f, 110.0f)), "");
    // The buttons stand 0.22 to either side of the centre: 396 units apart on the 900-unit panel,
    // which leaves a gap of 36 between two buttons 360 wide. Their captions differ, but the popup
    // gives both the same handler.
    parts.restartButton = UiElementBuilder::CreateButton(
        frame, "RestartButton", UiElementBuilder::At(glm::vec2(0.28f, 0.1f), BUTTON_SIZE), "RESTART");
    parts.continueButton = UiElementBuilder::CreateButton(
        frame, "ContinueButton", UiElementBuilder::At(glm::vec2(0.72f, 0.1f), BUTTON_SIZE), "CONTINUE");
    auto popup = root.AddComponent<MatchResultsPopup>();
    popup->SetPopupType(Data::PopupType::MatchResults);
    // The struct is moved away here, so parts must be complete by now and not be used afterwards.
    popup->SetParts(std::move(parts));
}

}  // namespace

void MatchResultsPopupTemplate::Register(engine::TemplateRegistry& templates) {
    // Build keeps no state between calls, so each root it is run on gets parts of its own.
    templates.Register(NAME, Build);
}

}  // namespace GRVN::Game::UI::Modals::Popups::MatchResults
