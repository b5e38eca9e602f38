/*
 * Assembles the countdown popup's objects under a given root and registers that builder by name.
 * Build creates the panel, its labels and the bar first, because the popup component added last
 * needs handles to the countdown label and the bar. From then on the popup drives those two, while
 * the title keeps its fixed text.
 */
#include "Game/UI/Modals/Popups/RespawnTimer/TimerRespawnPopupTemplate.h"

#include <glm/glm.hpp>

#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"
#include "Game/UI/Modals/Popups/RespawnTimer/TimerRespawnPopup.h"
#include "Services/Configs/Config.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::Modals::Popups::RespawnTimer {
namespace {

using Utils::UI::UiElementBuilder;

constexpr glm::vec2 PANEL_SIZE{700.0f, 420.0f};
constexpr glm::vec4 FILL_COLOR{1.0f, 0.8f, 0.1f, 1.0f};

void Build(engine::GameObject& root) {
    PopupFrameBuilder::BuildRoot(root);
    // Black at 0.6 alpha, so what lies behind the panel stays partly visible.
    auto panel = UiElementBuilder::CreateImage(root, "Panel", UiElementBuilder::At(glm::vec2(0.5f, 0.7f), PANEL_SIZE),
                                               glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    UiElementBuilder::CreateLabel(panel->GetGameObject(), "Title",
                                  UiElementBuilder::At(glm::vec2(0.5f, 0.8f), glm::vec2(640.0f, 100.0f)), "RESPAWN IN");
    // Starts empty; the popup writes the first number in OnSetup.
    auto countdown =
        UiElementBuilder::CreateLabel(panel->GetGameObject(), "Countdown",
                                      UiElementBuilder::At(glm::vec2(0.5f, 0.45f), glm::vec2(300.0f, 160.0f)), "");
    auto fill = UiElementBuilder::CreateImage(panel->GetGameObject(), "CountdownFill",
                                              UiElementBuilder::At(glm::vec2(0.5f, 0.12f), glm::vec2(600.0f, 30.0f)),
                                              FILL_COLOR);
    auto popup = root.AddComponent<TimerRespawnPopup>();
    popup->SetPopupType(Data::PopupType::TimerRespawn);
    // ShowCountdown skips a handle that is not set, so leaving out either call would not stop the
    // timer: it would run and send its event with that part never updated.
    popup->SetCountdownText(countdown);
    popup->SetCountdownFill(fill);
}

}  // namespace

// Passes the builder itself, uncalled, together with the name it is found by.
void TimerRespawnPopupTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, Build);
}

}  // namespace GRVN::Game::UI::Modals::Popups::RespawnTimer
