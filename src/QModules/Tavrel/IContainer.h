#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QModules/Tavrel/IButton.h"
#include "QModules/Tavrel/ICheckBox.h"
#include "QModules/Tavrel/IDropdown.h"
#include "QModules/Tavrel/IFloatSlider.h"
#include "QModules/Tavrel/IIntSlider.h"
#include "QModules/Tavrel/ILabel.h"
#include "QModules/Tavrel/ILabelWithValue.h"
#include "QModules/Tavrel/IShowForEach.h"

namespace engine {
class GameObject;
}

namespace Tavrel {

class ADebugMenu;
namespace UI {
class CustomCallbacksComponent;
class DefaultDropdown;
class DefaultLabelWithValue;
class EmptyContainer;
class EmptyContainerIf;
}  // namespace UI

// The fluent builder of a debug page. Every operation that makes a control instantiates the
// control's template under the builder's current parent and returns the control, so calls
// chain; the control lives as long as its page. Sections, conditional blocks and groups call
// their builder at once with a builder over their own content. Main thread only.
class IContainer {
public:
    using SectionConstructor = std::function<void(IContainer&)>;
    template <typename T>
    using ItemConstructor = std::function<void(IContainer&, const T&)>;
    // Lists are watched where they are: changes made in place show within a frame.
    template <typename T>
    using List = std::shared_ptr<std::vector<T>>;

    virtual ~IContainer() = default;

    virtual ILabel& Label(const std::string& text) = 0;
    // The key shows with ":" appended unless it ends with one.
    template <typename T>
    ILabelWithValue<T>& LabelValue(const std::string& key, T value);
    template <typename T>
    ILabelWithValue<T>& LabelValue(const std::string& key, std::function<T()> getter);
    virtual IFloatSlider& FloatSlider(float value) = 0;
    virtual IFloatSlider& FloatSlider(std::function<float()> getter) = 0;
    virtual IIntSlider& IntSlider(int32_t value) = 0;
    virtual IIntSlider& IntSlider(std::function<int32_t()> getter) = 0;
    // Its hide-menu action is this builder's HideMenu.
    virtual IButton& Button(const std::string& title) = 0;
    virtual ICheckBox& ToggleButton(const std::string& title, bool value) = 0;
    virtual ICheckBox& ToggleButton(const std::string& title, std::function<bool()> getter) = 0;
    virtual ICheckBox& CheckBox(const std::string& title, bool value) = 0;
    virtual ICheckBox& CheckBox(const std::string& title, std::function<bool()> getter) = 0;
    // Over every value of the enumeration T, in ascending order of value.
    template <typename T>
    IDropdown<T>& Dropdown(T value);
    template <typename T>
    IDropdown<T>& Dropdown(std::function<T()> getter);
    template <typename T>
    IDropdown<T>& Dropdown(T value, List<T> options);
    template <typename T>
    IDropdown<T>& Dropdown(std::function<T()> getter, List<T> options);
    // A nested page for a page object: its Name() as title, its Construct as builder.
    virtual void Section(std::shared_ptr<ADebugMenu> debugMenu) = 0;
    virtual void Section(const std::string& name, SectionConstructor sectionConstructor) = 0;
    // One block per item, with a picker that shows one of them at a time.
    template <typename T>
    IShowForEach<T>& ShowForEach(List<T> items, ItemConstructor<T> sectionConstructor, bool withBackground = true);
    // A block shown only while the condition holds; hidden, it takes no place.
    virtual void ShowIf(std::function<bool()> condition, SectionConstructor sectionConstructor) = 0;
    virtual void Horizontal(SectionConstructor sectionConstructor) = 0;
    virtual void WithBackground(SectionConstructor sectionConstructor) = 0;
    virtual void Separator() = 0;
    // Hides every active debug menu of the loaded scenes.
    virtual void HideMenu() = 0;

    // What the generic controls above are made of.
    virtual std::shared_ptr<IContainer> Copy() const = 0;
    virtual std::shared_ptr<IContainer> WithContent(engine::GameObject& content) const = 0;
    virtual UI::EmptyContainerIf& ShowIfEx(std::function<bool()> condition, SectionConstructor sectionConstructor) = 0;
    virtual UI::EmptyContainer& EmptyContainerVertical() = 0;
    virtual UI::DefaultDropdown& NewDropdown() = 0;
    virtual UI::DefaultLabelWithValue& NewLabelWithValue() = 0;
    virtual UI::CustomCallbacksComponent& NewCustomCallbacks() = 0;
};

}  // namespace Tavrel

#include "QModules/Tavrel/IContainerGenerics.h"
