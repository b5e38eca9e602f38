/*
 * Builds the settings popup together with the short scaling clip it opens and closes with, and
 * registers the builder by name. The clip's sampler scales the panel, and its event carries the
 * name that SettingsPopup listens for, which ties the two classes together. The button and the
 * animation are created before the popup because its constructor takes both.
 */
#include "Game/UI/Modals/Popups/Settings/SettingsPopupTemplate.h"

#include <memory>

#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"
#include "Game/UI/Modals/Popups/Settings/SettingsPopup.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::Modals::Popups::Settings {

namespace {

using Utils::UI::UiElementBuilder;

constexpr glm::vec2 PANEL_SIZE{900.0f, 900.0f};
constexpr glm::vec2 TITLE_ANCHOR{0.5f, 0.8f};
constexpr glm::vec2 TITLE_SIZE{700.0f, 150.0f};
constexpr glm::vec2 CLOSE_ANCHOR{0.5f, 0.15f};
constexpr glm::vec2 CLOSE_SIZE{420.0f, 150.0f};
// The panel's scale at the clip's start; it grows to 1 at the end.
constexpr float CLOSED_SCALE = 0.8f;

void Build(engine::GameObject& root) {
    auto panel = PopupFrameBuilder::BuildPanelFrame(root, PANEL_SIZE);
    UiElementBuilder::CreateLabel(panel->GetGameObject(), "Title", UiElementBuilder::At(TITLE_ANCHOR, TITLE_SIZE),
                                  "SETTINGS");
    auto closeButton = UiElementBuilder::CreateButton(panel->GetGameObject(), "SettingsClose",
                                                      UiElementBuilder::At(CLOSE_ANCHOR, CLOSE_SIZE), "CLOSE");

    auto clip = std::make_shared<engine::animation::AnimationClip>(SettingsPopupTemplate::CLIP_NAME,
                                                                   SettingsPopupTemplate::CLIP_SECONDS);
    // The clip is shared and may outlive the panel, so the sampler captures a Ref and checks it on
    // each call instead of keeping a raw pointer. The object passed in is ignored, since the panel
    // is scaled and not the object the animation sits on.
    clip->SetSampler([panelObject = panel->GetGameObject().GetRef()](engine::GameObject&, float time) {
        if (auto* shown = panelObject.Get()) {
            // Linear in time: at 0.125 of the 0.25 seconds the scale is 0.8 + 0.2 * 0.5 = 0.9.
            // CLIP_SECONDS is also the clip's length, so the scale reaches exactly 1 at the end.
            const float scale = CLOSED_SCALE + (1.0f - CLOSED_SCALE) * (time / SettingsPopupTemplate::CLIP_SECONDS);
            shown->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
        }
    });
    // At the start, so the clip played backwards reaches it last.
    clip->AddEvent({0.0f, SettingsPopup::ANIMATION_ENDED_EVENT, {}});
    auto animation = root.AddComponent<engine::animation::Animation>();
    animation->AddClip(clip);

    // No SetPopupType call is needed here, because the SettingsPopup constructor sets the type
    // itself.
    root.AddComponent<SettingsPopup>(closeButton, animation);
}

}  // namespace

void SettingsPopupTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, Build);
}

}  // namespace GRVN::Game::UI::Modals::Popups::Settings
