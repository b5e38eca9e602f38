/*
 * Builds UI objects in code, each on top of CreateRect, which makes the child object and copies a
 * Layout onto its rect. Images and labels add one component to that object, and a button adds two
 * and then nests a label inside itself. The results are references to the new component, or to the
 * object itself for a bare rect.
 */
#include "Utils/UI/UiElementBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Utils::UI {

namespace {

constexpr glm::vec4 BUTTON_COLOR{0.16f, 0.55f, 0.95f, 1.0f};
constexpr glm::vec4 LABEL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// Both anchors sit on the same point, so sizeDelta is the element's actual size. The pivot stays
// at its default of one half, which is why the element's centre lands on the anchor plus the
// offset.
UiElementBuilder::Layout UiElementBuilder::At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    Layout layout;
    layout.anchorMin = anchor;
    layout.anchorMax = anchor;
    layout.anchoredPosition = offset;
    layout.sizeDelta = size;
    return layout;
}

UiElementBuilder::Layout UiElementBuilder::Stretch() {
    Layout layout;
    layout.anchorMin = glm::vec2(0.0f);
    layout.anchorMax = glm::vec2(1.0f);
    // The size is relative to the anchored area here, so it must be zero: the Layout default of
    // 100 would make the element 100 units larger than its parent in both directions.
    layout.sizeDelta = glm::vec2(0.0f);
    return layout;
}

engine::Ref<engine::GameObject> UiElementBuilder::CreateRect(engine::GameObject& parent, const std::string& name,
                                                             const Layout& layout) {
    auto object = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    auto rect = object->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin(layout.anchorMin);
    rect->SetAnchorMax(layout.anchorMax);
    rect->SetPivot(layout.pivot);
    rect->SetAnchoredPosition(layout.anchoredPosition);
    rect->SetSizeDelta(layout.sizeDelta);
    return object;
}

engine::Ref<engine::ui::Image> UiElementBuilder::CreateImage(engine::GameObject& parent, const std::string& name,
                                                             const Layout& layout, const glm::vec4& color) {
    auto image = CreateRect(parent, name, layout)->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::Ref<engine::ui::Text> UiElementBuilder::CreateLabel(engine::GameObject& parent, const std::string& name,
                                                            const Layout& layout, const std::string& text) {
    auto label = CreateRect(parent, name, layout)->AddComponent<engine::ui::Text>();
    label->SetText(text);
    label->SetColor(LABEL_COLOR);
    label->SetRaycastTarget(false);
    return label;
}

engine::Ref<engine::ui::Button> UiElementBuilder::CreateButton(engine::GameObject& parent, const std::string& name,
                                                               const Layout& layout, const std::string& label) {
    // The object reference is kept because the image, the button and the label's parent must all
    // be this one object.
    auto object = CreateRect(parent, name, layout);
    auto image = object->AddComponent<engine::ui::Image>();
    image->SetColor(BUTTON_COLOR);
    image->SetRaycastTarget(true);
    auto button = object->AddComponent<engine::ui::Button>();
    // The label covers the whole button but is not a raycast target, so a press on the text still
    // reaches the button's image beneath it.
    CreateLabel(*object, "Label", Stretch(), label);
    return button;
}

}  // namespace GRVN::Utils::UI
