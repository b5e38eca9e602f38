/*
 * Builds the debug menu's objects in code: small helpers shape rectangles, images, texts and
 * layout groups, and the Build functions use them to assemble a template on the root object they
 * are given. Register hands these builders to the template registry under the names of a default
 * container registry. Widget events reach the control components through persistent listeners that
 * hold references and resolve them at each call. Pages share one builder, whether default or
 * registered by a game, and the whole menu gets its own canvas and controller.
 */
#include "QModules/Tavrel/DefaultDebugMenuTemplates.h"

#include <glm/glm.hpp>

#include "QModules/Tavrel/DebugMenuController.h"
#include "QModules/Tavrel/DefaultContainerRegistry.h"
#include "QModules/Tavrel/UI/CustomCallbacksComponent.h"
#include "QModules/Tavrel/UI/DefaultButton.h"
#include "QModules/Tavrel/UI/DefaultCheckBox.h"
#include "QModules/Tavrel/UI/DefaultDropdown.h"
#include "QModules/Tavrel/UI/DefaultFloatSlider.h"
#include "QModules/Tavrel/UI/DefaultIntSlider.h"
#include "QModules/Tavrel/UI/DefaultLabel.h"
#include "QModules/Tavrel/UI/DefaultLabelWithValue.h"
#include "QModules/Tavrel/UI/EmptyContainer.h"
#include "QModules/Tavrel/UI/EmptyContainerIf.h"
#include "QModules/Tavrel/UI/MenuSection.h"
#include "QModules/Tavrel/UI/MenuSectionContentCallbacks.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Tavrel {

namespace {

constexpr float ROW_SPACING = 6.0f;
// Inner margin of page lists and of containers with a background. Plain containers use 0 instead,
// so nesting them does not inset their rows.
constexpr float GROUP_PADDING = 8.0f;
// The root page's column of toggle buttons; its pages fill the rest of the screen.
constexpr float PAGE_LIST_WIDTH = 0.3f;
constexpr int32_t MENU_SORT_ORDER = 1000;
constexpr int32_t DEBUG_FONT_SIZE = 28;
constexpr glm::vec2 DEBUG_BUTTON_SIZE{120.0f, 120.0f};

constexpr glm::vec4 BUTTON_COLOR{0.25f, 0.3f, 0.4f, 1.0f};
constexpr glm::vec4 TOGGLE_COLOR{0.2f, 0.35f, 0.3f, 1.0f};
constexpr glm::vec4 SLIDER_COLOR{0.3f, 0.3f, 0.3f, 1.0f};
constexpr glm::vec4 SEPARATOR_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
constexpr glm::vec4 GROUP_COLOR{0.15f, 0.15f, 0.2f, 0.9f};
constexpr glm::vec4 PAGE_COLOR{0.05f, 0.05f, 0.08f, 0.85f};
constexpr glm::vec4 BACKGROUND_COLOR{0.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec4 TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

// Returns the object's RectTransform and adds one only when it is absent, so the helpers can be
// applied in sequence to the same object, whether or not its creator already gave it one.
engine::ui::RectTransform& Rect(engine::GameObject& object) {
    auto rect = object.GetComponent<engine::ui::RectTransform>();
    if (!rect) {
        rect = object.AddComponent<engine::ui::RectTransform>();
    }
    return *rect;
}

// Ties the object to a part of its parent, given in fractions. The zero size delta leaves the size
// to the anchors alone: {0.8, 0} to {1, 1} covers the right fifth at full height, and the defaults
// cover the whole parent.
void Stretch(engine::GameObject& object, glm::vec2 anchorMin = glm::vec2(0.0f), glm::vec2 anchorMax = glm::vec2(1.0f)) {
    auto& rect = Rect(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(glm::vec2(0.0f));
    rect.SetAnchoredPosition(glm::vec2(0.0f));
}

// A row of a page: stretched across by the layout group, ROW_HEIGHT high.
void Row(engine::GameObject& object, float height = DefaultDebugMenuTemplates::ROW_HEIGHT) {
    Rect(object).SetSizeDelta({0.0f, height});
}

engine::Ref<engine::GameObject> Child(engine::GameObject& parent, const std::string& name) {
    auto child = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    Rect(*child);
    return child;
}

// Pass true for a surface that has to receive presses and false for decoration, which would
// otherwise catch presses meant for something else.
engine::Ref<engine::ui::Image> AddImage(engine::GameObject& object, const glm::vec4& color, bool raycastTarget) {
    auto image = object.AddComponent<engine::ui::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

engine::Ref<engine::ui::Text> AddText(engine::GameObject& parent, const std::string& name,
                                      glm::vec2 anchorMin = glm::vec2(0.0f), glm::vec2 anchorMax = glm::vec2(1.0f)) {
    auto object = Child(parent, name);
    Stretch(*object, anchorMin, anchorMax);
    auto text = object->AddComponent<engine::ui::Text>();
    text->SetColor(TEXT_COLOR);
    // Texts lie over the image of their control, so they must leave the press to the control's own
    // surface.
    text->SetRaycastTarget(false);
    text->SetFontSize(DEBUG_FONT_SIZE);
    return text;
}

engine::Ref<engine::ui::LayoutGroup> AddGroup(engine::GameObject& object, engine::ui::LayoutAxis axis, float padding) {
    auto group = object.AddComponent<engine::ui::LayoutGroup>();
    group->SetAxis(axis);
    group->SetSpacing(ROW_SPACING);
    group->SetPadding(padding);
    group->SetFitContent(true);
    return group;
}

// The image, the Button and the control component all sit on the root, so the whole row is the
// press area. The order is fixed by SetUi, which needs the button and the title text to exist.
void BuildButton(engine::GameObject& root) {
    Row(root);
    AddImage(root, BUTTON_COLOR, true);
    auto button = root.AddComponent<engine::ui::Button>();
    auto control = root.AddComponent<UI::DefaultButton>();
    control->SetUi(AddText(root, "Title"), button);
    // The captured reference is resolved at each click, so a click that arrives when the control
    // is gone does nothing.
    button->onClick.AddPersistentListener(engine::Delegate<>([control] {
        if (auto* target = control.Get()) {
            target->OnButtonClicked();
        }
    }));
}

// Serves both the check box and the toggle button templates. They share the component and the
// wiring and differ only in the color passed in.
void BuildCheckBox(engine::GameObject& root, const glm::vec4& color) {
    Row(root);
    AddImage(root, color, true);
    auto toggle = root.AddComponent<engine::ui::Toggle>();
    auto control = root.AddComponent<UI::DefaultCheckBox>();
    control->SetUi(AddText(root, "Title"), toggle);
    toggle->onValueChanged.AddPersistentListener(engine::Delegate<bool>([control](bool value) {
        if (auto* target = control.Get()) {
            target->OnToggleValueChanged(value);
        }
    }));
}

// Serves both slider templates. Control must offer SetUi(text, slider) and
// OnSliderValueChanged(float); the whole-number variant also receives its value as a float, so any
// conversion is up to the control.
template <typename Control>
void BuildSlider(engine::GameObject& root, bool wholeNumbers) {
    Row(root);
    AddImage(root, SLIDER_COLOR, true);
    auto slider = root.AddComponent<engine::ui::Slider>();
    slider->SetWholeNumbers(wholeNumbers);
    auto control = root.AddComponent<Control>();
    control->SetUi(AddText(root, "Value", {0.8f, 0.0f}, {1.0f, 1.0f}), slider);
    slider->onValueChanged.AddPersistentListener(engine::Delegate<float>([control](float value) {
        if (auto* target = control.Get()) {
            target->OnSliderValueChanged(value);
        }
    }));
}

void BuildLabel(engine::GameObject& root) {
    Row(root);
    root.AddComponent<UI::DefaultLabel>()->SetTextComponent(AddText(root, "Text"));
}

void BuildLabelWithValue(engine::GameObject& root) {
    Row(root);
    auto control = root.AddComponent<UI::DefaultLabelWithValue>();
    // The key fills the left half of the row and the value the right half. Both must be set before
    // the control's start callback runs, because the label logic writes its texts through these
    // two fields.
    control->keyText = AddText(root, "Key", {0.0f, 0.0f}, {0.5f, 1.0f});
    control->valueText = AddText(root, "Value", {0.5f, 0.0f}, {1.0f, 1.0f});
}

void BuildDropdown(engine::GameObject& root) {
    Row(root);
    AddImage(root, BUTTON_COLOR, true);
    auto dropdown = root.AddComponent<engine::ui::Dropdown>();
    auto control = root.AddComponent<UI::DefaultDropdown>();
    control->dropdown = dropdown;
    // This has to stay the last child of the root, since BindCaption finds the caption by position
    // and not by name.
    AddText(root, "Caption");
    dropdown->onValueChanged.AddPersistentListener(engine::Delegate<int32_t>([control](int32_t index) {
        if (auto* target = control.Get()) {
            target->OnSelectedIndexChanged(index);
        }
    }));
    // The options are not drawn as a list: a press moves to the next one.
    auto button = root.AddComponent<engine::ui::Button>();
    // With three options, presses lead from index 0 to 1, then 2, then (2 + 1) % 3 = 0. The check
    // for an empty list also keeps the modulo from dividing by zero.
    button->onClick.AddPersistentListener(engine::Delegate<>([dropdown] {
        if (auto* target = dropdown.Get(); target && !target->Options().empty()) {
            target->SetValue((target->Value() + 1) % static_cast<int32_t>(target->Options().size()));
        }
    }));
}

// The caption shows the chosen option; kept in step by the dropdown's own listener.
void BindCaption(engine::GameObject& root) {
    // Needs a root that BuildDropdown has just finished: the Dropdown component must be present
    // and the caption must be the last child, as neither lookup is checked here.
    auto dropdown = root.GetComponent<engine::ui::Dropdown>();
    auto captionObject = root.GetTransform().Children().back()->GetGameObject().GetRef();
    auto caption = captionObject->GetComponent<engine::ui::Text>();
    dropdown->onValueChanged.AddPersistentListener(engine::Delegate<int32_t>([dropdown, caption](int32_t index) {
        auto* text = caption.Get();
        auto* target = dropdown.Get();
        // An index outside the current options leaves the caption as it was. With two options, 0
        // and 1 change the text, while -1 and 2 are ignored.
        if (text && target && index >= 0 && static_cast<std::size_t>(index) < target->Options().size()) {
            text->SetText(target->Options()[static_cast<std::size_t>(index)]);
        }
    }));
}

void BuildSeparator(engine::GameObject& root) {
    // Overrides the default row height of 64, which leaves a thin line.
    Row(root, 4.0f);
    AddImage(root, SEPARATOR_COLOR, false);
}

void BuildEmptyContainer(engine::GameObject& root, engine::ui::LayoutAxis axis, bool background) {
    Row(root);
    if (background) {
        AddImage(root, GROUP_COLOR, false);
    }
    AddGroup(root, axis, background ? GROUP_PADDING : 0.0f);
    // The root is its own content, so rows added to the container become direct children of the
    // object that carries the layout group. BuildEmptyContainerIf differs by putting a separate
    // child in between.
    root.AddComponent<UI::EmptyContainer>()->content = root.GetRef();
}

// The component stays on the root while the rows go under the "Content" child. The content can
// therefore be hidden without switching off the object that has to decide when to show it again.
void BuildEmptyContainerIf(engine::GameObject& root) {
    Row(root, 0.0f);
    AddGroup(root, engine::ui::LayoutAxis::Vertical, 0.0f);
    auto content = Child(root, "Content");
    Row(*content);
    AddGroup(*content, engine::ui::LayoutAxis::Vertical, 0.0f);
    auto block = root.AddComponent<UI::EmptyContainerIf>();
    block->content = content;
    // Placed on the root and not on the content, because the root is the object that the
    // surrounding layout group arranges.
    block->layoutElement = root.AddComponent<engine::ui::LayoutElement>();
}

// A row of zero height with no image or text: it exists only to carry the callback component, such
// as the driver DefaultShowForEach listens to.
void BuildCustomCallbacks(engine::GameObject& root) {
    Row(root, 0.0f);
    root.AddComponent<UI::CustomCallbacksComponent>();
}

void BuildPage(engine::GameObject& root, DefaultDebugMenuTemplates::CallbacksMaker makeCallbacks) {
    Stretch(root);
    auto content = Child(root, "Content");
    Stretch(*content, {0.0f, 0.0f}, {PAGE_LIST_WIDTH, 1.0f});
    AddImage(*content, PAGE_COLOR, false);
    auto contentGroup = AddGroup(*content, engine::ui::LayoutAxis::Vertical, GROUP_PADDING);
    // Undoes the setting made by AddGroup. The list gets its height from its anchors, the full
    // page, and must not be resized to the rows it holds.
    contentGroup->SetFitContent(false);
    auto subSections = Child(root, "SubSections");
    Stretch(*subSections, {PAGE_LIST_WIDTH, 0.0f}, {1.0f, 1.0f});
    auto section = root.AddComponent<UI::MenuSection>();
    section->content = content;
    section->subSections = subSections;
    // Comes last so that a game's maker finds the content, the sub-pages and the MenuSection
    // already in place on the page root.
    section->contentCallbacks =
        makeCallbacks ? makeCallbacks(root) : root.AddComponent<UI::MenuSectionContentCallbacks>();
}

// The children are created as background, container, button, and this is also their sibling order.
// Where later siblings are drawn over earlier ones, the button stays reachable above an open page.
void BuildDefaultDebugMenu(engine::GameObject& root) {
    auto canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->SetSortOrder(MENU_SORT_ORDER);
    auto background = Child(root, "DebugMenuBackground");
    Stretch(*background);
    // Takes presses itself, so that while it is shown they do not fall through to UI behind the
    // menu.
    AddImage(*background, BACKGROUND_COLOR, true);
    auto container = Child(root, "DebugMenuContainer");
    Stretch(*container);
    auto button = Child(root, DefaultDebugMenuTemplates::DEBUG_BUTTON_NAME);
    auto& rect = Rect(*button);
    // Both anchors and the pivot use the same corner point {0, 1}, which keeps the button in that
    // corner at any screen size. Since the anchors coincide, the size delta is the actual size,
    // 120 by 120, unlike in Stretch.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(DEBUG_BUTTON_SIZE);
    AddImage(*button, BUTTON_COLOR, true);
    AddText(*button, "Label")->SetText("DEBUG");
    auto uiButton = button->AddComponent<engine::ui::Button>();
    // The controller receives its objects through the settings when it is added, so all three must
    // exist by now. The click listener follows because it captures the controller.
    DebugMenuController::Settings settings;
    settings.container = container;
    settings.debugButton = button;
    settings.background = background;
    auto controller = root.AddComponent<DebugMenuController>(std::move(settings));
    uiButton->onClick.AddPersistentListener(engine::Delegate<>([controller] {
        if (auto* target = controller.Get()) {
            target->OnDebugButtonPressed();
        }
    }));
}

}  // namespace

void DefaultDebugMenuTemplates::Register(engine::TemplateRegistry& templates) {
    // Taking the names from a default registry keeps both sides in step: a default name edited
    // there is registered here under the new name without further change.
    const DefaultContainerRegistry names;
    templates.Register(names.button, &BuildButton);
    templates.Register(names.checkBox, [](engine::GameObject& root) { BuildCheckBox(root, BUTTON_COLOR); });
    templates.Register(names.toggleButton, [](engine::GameObject& root) { BuildCheckBox(root, TOGGLE_COLOR); });
    templates.Register(names.floatSlider,
                       [](engine::GameObject& root) { BuildSlider<UI::DefaultFloatSlider>(root, false); });
    templates.Register(names.intSlider,
                       [](engine::GameObject& root) { BuildSlider<UI::DefaultIntSlider>(root, true); });
    templates.Register(names.label, &BuildLabel);
    templates.Register(names.labelWithValue, &BuildLabelWithValue);
    // The order matters, as BindCaption looks up the dropdown and the caption that BuildDropdown
    // adds.
    templates.Register(names.dropdown, [](engine::GameObject& root) {
        BuildDropdown(root);
        BindCaption(root);
    });
    templates.Register(names.separator, &BuildSeparator);
    templates.Register(names.emptyContainerIf, &BuildEmptyContainerIf);
    templates.Register(names.emptyContainerBackground, [](engine::GameObject& root) {
        BuildEmptyContainer(root, engine::ui::LayoutAxis::Vertical, true);
    });
    templates.Register(names.emptyContainerHorizontal, [](engine::GameObject& root) {
        BuildEmptyContainer(root, engine::ui::LayoutAxis::Horizontal, false);
    });
    templates.Register(names.emptyContainerVertical, [](engine::GameObject& root) {
        BuildEmptyContainer(root, engine::ui::LayoutAxis::Vertical, false);
    });
    templates.Register(names.customCallbacks, &BuildCustomCallbacks);
    templates.Register(names.debugMenuSection, [](engine::GameObject& root) { BuildPage(root, nullptr); });
    templates.Register(DEFAULT_DEBUG_MENU, &BuildDefaultDebugMenu);
}

// CallbacksMaker is a plain function pointer, so the stored lambda can copy it without keeping any
// state alive. A lambda with captures cannot be passed here.
void DefaultDebugMenuTemplates::RegisterPage(engine::TemplateRegistry& templates, const std::string& name,
                                             CallbacksMaker makeCallbacks) {
    templates.Register(name, [makeCallbacks](engine::GameObject& root) { BuildPage(root, makeCallbacks); });
}

}  // namespace Tavrel
