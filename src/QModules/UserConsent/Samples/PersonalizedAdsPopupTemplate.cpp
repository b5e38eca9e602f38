/*
 * Assembles the sample popup in code: a framed panel with a question and three buttons, then an
 * animation with the show clip, then the popup component that receives both. Registration only
 * hands over the build function under the template's name.
 */
#include "QModules/UserConsent/Samples/PersonalizedAdsPopupTemplate.h"

#include <memory>

#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"
#include "QModules/UserConsent/Samples/PersonalizedAdsPopup.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QModules::UserConsent {
namespace {

using GRVN::Utils::UI::UiElementBuilder;

// The heights just fit if positions are centres given as fractions of the 1000-unit panel. The
// text at 0.65 spans 425 to 875, and the accept button at 0.36 spans 295 to 425. Buttons are 140
// apart and 130 high, which leaves gaps of 10.
constexpr glm::vec2 PANEL_SIZE{900.0f, 1000.0f};
constexpr glm::vec2 TEXT_SIZE{800.0f, 450.0f};
constexpr glm::vec2 BUTTON_SIZE{360.0f, 130.0f};

void Build(engine::GameObject& root) {
    auto panel = GRVN::Game::UI::Modals::Popups::PopupFrameBuilder::BuildPanelFrame(root, PANEL_SIZE);
    engine::GameObject& contents = panel->GetGameObject();
    UiElementBuilder::CreateLabel(contents, "Question", UiElementBuilder::At({0.5f, 0.65f}, TEXT_SIZE),
                                  "May we show you ads that fit your interests?");
    // The order must follow the fields accept, deny, cancel. All three have the same type, so a
    // swap would compile and give the wrong answer for a press.
    PersonalizedAdsPopup::Buttons buttons{
        UiElementBuilder::CreateButton(contents, "PersonalizedAdsAccept",
                                       UiElementBuilder::At({0.5f, 0.36f}, BUTTON_SIZE), "YES"),
        UiElementBuilder::CreateButton(contents, "PersonalizedAdsDeny",
                                       UiElementBuilder::At({0.5f, 0.22f}, BUTTON_SIZE), "NO"),
        UiElementBuilder::CreateButton(contents, "PersonalizedAdsCancel",
                                       UiElementBuilder::At({0.5f, 0.08f}, BUTTON_SIZE), "LATER")};
    auto clip = std::make_shared<engine::animation::AnimationClip>(PersonalizedAdsPopupTemplate::SHOW_CLIP,
                                                                   PersonalizedAdsPopupTemplate::SHOW_SECONDS);
    // Placed at 0 and not at SHOW_SECONDS because closing plays the clip backwards, from 0.25 down
    // to 0, so this is the moment the closing ends. The popup listens for the same event constant.
    clip->AddEvent({0.0f, PersonalizedAdsPopup::ANIMATION_ENDED_EVENT, {}});
    auto animation = root.AddComponent<engine::animation::Animation>();
    animation->AddClip(clip);
    // Added last, since its constructor takes the finished animation and buttons.
    root.AddComponent<PersonalizedAdsPopup>(animation, buttons);
}

}  // namespace

void PersonalizedAdsPopupTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, Build);
}

}  // namespace QModules::UserConsent
