/*
 * Builds the legal-terms popup on a given root: a panel with title, terms and accept button, and
 * an animation whose single event tells the popup that closing is done. The animation and the
 * button are made first because the popup takes both in its constructor.
 */
#include "Game/UI/Modals/Popups/LegalTerms/LegalTermsPopupTemplate.h"

#include <memory>

#include "Game/UI/Modals/Popups/LegalTerms/LegalTermsPopup.h"
#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::Modals::Popups::LegalTerms {

namespace {

using Utils::UI::UiElementBuilder;

constexpr const char* TITLE = "TERMS OF SERVICE AND PRIVACY POLICY";
constexpr const char* TERMS =
    "To play, please read and accept our Terms of Service and Privacy Policy. They say how the game "
    "works with you and which data it keeps to make the game better.";

// Read as fractions of the panel's height of 1000, with each element centred on its anchor, the
// title spans 775 to 925, the terms 325 to 775 and the button 65 to 215. Title and terms then meet
// without a gap, so a taller size for either one needs an anchor moved too.
constexpr glm::vec2 PANEL_SIZE{900.0f, 1000.0f};
constexpr glm::vec2 TITLE_ANCHOR{0.5f, 0.85f};
constexpr glm::vec2 TITLE_SIZE{800.0f, 150.0f};
constexpr glm::vec2 TEXT_ANCHOR{0.5f, 0.55f};
constexpr glm::vec2 TEXT_SIZE{800.0f, 450.0f};
constexpr glm::vec2 BUTTON_ANCHOR{0.5f, 0.14f};
constexpr glm::vec2 BUTTON_SIZE{420.0f, 150.0f};

void Build(engine::GameObject& root) {
    auto panel = PopupFrameBuilder::BuildPanelFrame(root, PANEL_SIZE);
    UiElementBuilder::CreateLabel(panel->GetGameObject(), "Title", UiElementBuilder::At(TITLE_ANCHOR, TITLE_SIZE),
                                  TITLE);
    UiElementBuilder::CreateLabel(panel->GetGameObject(), "Terms", UiElementBuilder::At(TEXT_ANCHOR, TEXT_SIZE), TERMS);
    auto button = UiElementBuilder::CreateButton(panel->GetGameObject(), LegalTermsPopupTemplate::ACCEPT_BUTTON,
                                                 UiElementBuilder::At(BUTTON_ANCHOR, BUTTON_SIZE), "ACCEPT");

    auto clip = std::make_shared<engine::animation::AnimationClip>(LegalTermsPopupTemplate::SHOW_CLIP,
                                                                   LegalTermsPopupTemplate::SHOW_SECONDS);
    // Placed at time 0 because reversed playback reaches that point last, which makes the event
    // mark the end of closing. At any later time the popup would close before the clip was back at
    // its start.
    clip->AddEvent({0.0f, LegalTermsPopup::ANIMATION_ENDED_EVENT, {}});
    auto animation = root.AddComponent<engine::animation::Animation>();
    animation->AddClip(clip);
    // Passes the same animation that holds the clip; the popup adds its handler for the event
    // there in Awake.
    root.AddComponent<LegalTermsPopup>(animation, button);
}

}  // namespace

void LegalTermsPopupTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, Build);
}

}  // namespace GRVN::Game::UI::Modals::Popups::LegalTerms
