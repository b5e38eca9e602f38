#include "Game/UI/Modals/Popups/MatchResults/MatchResultsPopupTemplate.h"

#include <glm/glm.hpp>

#include "Game/UI/Modals/Popups/MatchResults/MatchResultsPopup.h"
#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"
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
    parts.winLook = UiElementBuilder::CreateImage(frame, "WinPopup",
                                                  UiElementBuilder::At(glm::vec2(0.5f, 0.85f), LOOK_SIZE), WIN_COLOR)
                        ->GetGameObject()
                        .GetRef();
    parts.defeatLook = UiElementBuilder::CreateImage(
                           frame, "DefeatPopup", UiElementBuilder::At(glm::vec2(0.5f, 0.85f), LOOK_SIZE), DEFEAT_COLOR)
                           ->GetGameObject()
                           .GetRef();
    parts.numberTitleShadowText = UiElementBuilder::CreateLabel(
        frame, "NumberShadow", UiElementBuilder::At(glm::vec2(0.5f, 0.62f), glm::vec2(300.0f, 260.0f), {6.0f, -6.0f}),
        "");
    parts.numberTitleText = UiElementBuilder::CreateLabel(
        frame, "Number", UiElementBuilder::At(glm::vec2(0.5f, 0.62f), glm::vec2(300.0f, 260.0f)), "");
    parts.numberSuffixTitleText = UiElementBuilder::CreateLabel(
        frame, "NumberSuffix", UiElementBuilder::At(glm::vec2(0.68f, 0.66f), glm::vec2(140.0f, 100.0f)), "");
    parts.subtitleText = UiElementBuilder::CreateLabel(
        frame, "Subtitle", UiElementBuilder::At(glm::vec2(0.5f, 0.45f), glm::vec2(800.0f, 110.0f)), "");
    parts.restartButton = UiElementBuilder::CreateButton(
        frame, "RestartButton", UiElementBuilder::At(glm::vec2(0.28f, 0.1f), BUTTON_SIZE), "RESTART");
    parts.continueButton = UiElementBuilder::CreateButton(
        frame, "ContinueButton", UiElementBuilder::At(glm::vec2(0.72f, 0.1f), BUTTON_SIZE), "CONTINUE");
    auto popup = root.AddComponent<MatchResultsPopup>();
    popup->SetPopupType(Data::PopupType::MatchResults);
    popup->SetParts(std::move(parts));
}

}  // namespace

void MatchResultsPopupTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, Build);
}

}  // namespace GRVN::Game::UI::Modals::Popups::MatchResults
