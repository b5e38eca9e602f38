/*
 * Lays out what the popup templates share: a stretched root, then a dim layer and a centred panel
 * as its children.
 */
#include "Game/UI/Modals/Popups/PopupFrameBuilder.h"

#include <glm/vec4.hpp>

#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::UI::Modals::Popups {

namespace {

using Utils::UI::UiElementBuilder;

constexpr glm::vec4 DIM_COLOR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 PANEL_COLOR{0.12f, 0.13f, 0.2f, 1.0f};

}  // namespace

void PopupFrameBuilder::BuildRoot(engine::GameObject& root) {
    const UiElementBuilder::Layout stretch = UiElementBuilder::Stretch();
    auto rect = root.AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin(stretch.anchorMin);
    rect->SetAnchorMax(stretch.anchorMax);
    rect->SetSizeDelta(stretch.sizeDelta);
}

engine::Ref<engine::ui::Image> PopupFrameBuilder::BuildPanelFrame(engine::GameObject& root, glm::vec2 panelSize) {
    // This already adds the root's RectTransform, so a template calls either BuildRoot or
    // BuildPanelFrame on a root, not both.
    BuildRoot(root);
    // The dim is created before the panel so that it lies behind; the other way round it would
    // darken the panel and catch its presses.
    UiElementBuilder::CreateImage(root, "Dim", UiElementBuilder::Stretch(), DIM_COLOR)->SetRaycastTarget(true);
    return UiElementBuilder::CreateImage(root, "Panel", UiElementBuilder::At(glm::vec2(0.5f), panelSize), PANEL_COLOR);
}

}  // namespace GRVN::Game::UI::Modals::Popups
