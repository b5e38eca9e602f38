/*
 * Builds the tutorial popup's objects from a constant page table and registers that builder under
 * the template's name. Build makes the panel, one hidden page per table entry and the button, then
 * adds the TutorialPopup component that drives them.
 */
#include "Game/UI/Modals/Popups/Tutorial/TutorialPopupTemplate.h"

#include <array>
#include <utility>
#include <vector>

#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"
#include "Game/UI/Modals/Popups/Tutorial/TutorialPopup.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::Modals::Popups::Tutorial {

namespace {

using Utils::UI::UiElementBuilder;

struct Page {
    const char* id;
    const char* text;
};

// The order here is the order in which the player sees the pages. Build loops over the whole
// table, so a new entry becomes a page with no other change.
constexpr std::array PAGES{
    Page{"tutorial_move", "MOVE\nDrag the left stick to run through the streets."},
    Page{"tutorial_shoot", "SHOOT\nAim with the right stick; your weapon fires at what you aim at."},
    Page{"tutorial_money", "MONEY\nGrab the money that drops and keep it: the richest player wins."},
};

constexpr glm::vec2 PANEL_SIZE{900.0f, 1200.0f};
constexpr glm::vec2 PAGE_TEXT_ANCHOR{0.5f, 0.6f};
constexpr glm::vec2 PAGE_TEXT_SIZE{800.0f, 700.0f};
constexpr glm::vec2 BUTTON_ANCHOR{0.5f, 0.12f};
constexpr glm::vec2 BUTTON_SIZE{420.0f, 150.0f};

void Build(engine::GameObject& root) {
    auto panel = PopupFrameBuilder::BuildPanelFrame(root, PANEL_SIZE);
    std::vector<TutorialPopup::TutorialStep> steps;
    for (const Page& page : PAGES) {
        auto pageObject = UiElementBuilder::CreateRect(panel->GetGameObject(), page.id, UiElementBuilder::Stretch());
        UiElementBuilder::CreateLabel(*pageObject, "Text", UiElementBuilder::At(PAGE_TEXT_ANCHOR, PAGE_TEXT_SIZE),
                                      page.text);
        // Pages start hidden, so none is visible until TutorialPopup::ShowStep activates the one
        // at its index.
        pageObject->SetActive(false);
        // The same id names the page object and is kept in the step, which keeps the reported id
        // and the object name equal.
        steps.push_back({page.id, pageObject});
    }
    auto button = UiElementBuilder::CreateButton(panel->GetGameObject(), "TutorialNext",
                                                 UiElementBuilder::At(BUTTON_ANCHOR, BUTTON_SIZE), "NEXT");
    // Added last because the constructor takes the finished button and the complete list of steps,
    // which is moved into it.
    root.AddComponent<TutorialPopup>(button, std::move(steps));
}

}  // namespace

void TutorialPopupTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, Build);
}

}  // namespace GRVN::Game::UI::Modals::Popups::Tutorial
