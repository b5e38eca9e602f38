/*
 * Builds the marker objects in code and registers one builder per template name. The builders
 * share one layout and differ in colour and number of level icons. Each finished root carries the
 * Marker component, wired to the canvas group, visual, arrow and icons made just before it.
 */
#include "Game/UI/HUD/Markers/MarkerTemplates.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Game/UI/HUD/Markers/Marker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::UI::HUD::Markers {

namespace {

// Makes a coloured image under the parent. It is no raycast target, so a marker does not catch
// touches meant for the controls beneath it.
engine::Ref<engine::GameObject> Child(engine::GameObject& parent, const char* name, const glm::vec2& size,
                                      const glm::vec2& position, const glm::vec4& color) {
    engine::Ref<engine::GameObject> child = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    auto rect = child->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto image = child->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return child;
}

void BuildMarker(engine::GameObject& root, const glm::vec4& color, int32_t levelIcons) {
    constexpr float SIZE = MarkerTemplates::MARKER_SIZE;
    auto rect = root.AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(glm::vec2(SIZE));
    auto group = root.AddComponent<engine::ui::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);

    // The visual is a child of its own so that Marker can switch it off while the root, which
    // carries the Marker, stays active. The arrow and icons hang below it and disappear with it.
    engine::Ref<engine::GameObject> visual = Child(root, "Visual", glm::vec2(SIZE), glm::vec2(0.0f), color);
    engine::Ref<engine::GameObject> arrow =
        Child(*visual, "Arrow", glm::vec2(0.4f * SIZE), glm::vec2(0.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
    std::vector<engine::Ref<engine::GameObject>> icons;
    const float pip = 0.18f * SIZE;
    for (int32_t i = 0; i < levelIcons; ++i) {
        // Centres the row on the visual: three icons of 17.28 units, spaced 1.4 widths apart, get
        // x of about -24.2, 0 and 24.2.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(levelIcons - 1)) * 1.4f * pip;
        icons.push_back(Child(*visual, "LevelIcon", glm::vec2(pip), glm::vec2(x, -0.35f * SIZE),
                              glm::vec4(1.0f, 1.0f, 1.0f, 1.0f)));
    }

    auto marker = root.AddComponent<Marker>();
    marker->SetCanvasGroup(group);
    marker->SetVisual(visual);
    marker->SetRotatingVisual(arrow);
    marker->SetLevelIcons(std::move(icons));
}

}  // namespace

void MarkerTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(GOAL_MARKER, [](engine::GameObject& root) {
        BuildMarker(root, glm::vec4(1.0f, 0.8f, 0.1f, 1.0f), LEVEL_ICON_COUNT);
    });
    // With no level icons, SetLevel has nothing to switch on this template or the next.
    templates.Register(SHOOTING_MARKER,
                       [](engine::GameObject& root) { BuildMarker(root, glm::vec4(0.9f, 0.15f, 0.1f, 1.0f), 0); });
    templates.Register(RICHEST_PLAYER_MARKER,
                       [](engine::GameObject& root) { BuildMarker(root, glm::vec4(0.6f, 0.3f, 0.9f, 1.0f), 0); });
}

}  // namespace GRVN::Game::UI::HUD::Markers
