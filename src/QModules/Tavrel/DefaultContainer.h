#pragma once

#include <memory>
#include <string>

#include "QModules/Tavrel/IContainer.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tavrel {

class DefaultContainerRegistry;
namespace UI {
class MenuSection;
}

// The builder of a debug page over the templates of a DefaultContainerRegistry: each control is
// an instance of its template under the current parent. A nested Section is a page of its own
// under the owning page's sub-sections, opened by a toggle button in the current parent; the
// pages of one level replace each other, keep their open state while the whole menu is hidden,
// and close when their toggle button disappears while the owner stays visible.
class DefaultContainer final : public IContainer {
public:
    // Over the section's content.
    DefaultContainer(engine::Ref<UI::MenuSection> section, std::shared_ptr<const DefaultContainerRegistry> registry);
    DefaultContainer(engine::Ref<UI::MenuSection> section, engine::Ref<engine::GameObject> content,
                     std::shared_ptr<const DefaultContainerRegistry> registry);

    ILabel& Label(const std::string& text) override;
    IFloatSlider& FloatSlider(float value) override;
    IFloatSlider& FloatSlider(std::function<float()> getter) override;
    IIntSlider& IntSlider(int32_t value) override;
    IIntSlider& IntSlider(std::function<int32_t()> getter) override;
    IButton& Button(const std::string& title) override;
    ICheckBox& ToggleButton(const std::string& title, bool value) override;
    ICheckBox& ToggleButton(const std::string& title, std::function<bool()> getter) override;
    ICheckBox& CheckBox(const std::string& title, bool value) override;
    ICheckBox& CheckBox(const std::string& title, std::function<bool()> getter) override;
    void Section(std::shared_ptr<ADebugMenu> debugMenu) override;
    void Section(const std::string& name, SectionConstructor sectionConstructor) override;
    // The page object (may be null) receives the page's per-frame and open/close hooks.
    void Section(const std::string& name, const SectionConstructor& sectionConstructor,
                 std::shared_ptr<ADebugMenu> debugMenu);
    void ShowIf(std::function<bool()> condition, SectionConstructor sectionConstructor) override;
    void Horizontal(SectionConstructor sectionConstructor) override;
    void WithBackground(SectionConstructor sectionConstructor) override;
    void Separator() override;
    void HideMenu() override;

    std::shared_ptr<IContainer> Copy() const override;
    std::shared_ptr<IContainer> WithContent(engine::GameObject& content) const override;
    UI::EmptyContainerIf& ShowIfEx(std::function<bool()> condition, SectionConstructor sectionConstructor) override;
    UI::EmptyContainer& EmptyContainerVertical() override;
    UI::DefaultDropdown& NewDropdown() override;
    UI::DefaultLabelWithValue& NewLabelWithValue() override;
    UI::CustomCallbacksComponent& NewCustomCallbacks() override;

    // Hides every active debug menu of the scene manager's loaded scenes.
    static void HideMenus(engine::GameObject& anyObject);

private:
    // The template's instance under the parent; the component is added when the template lacks it.
    template <typename C>
    C& Make(const std::string& templateName);
    void Group(const std::string& templateName, const SectionConstructor& sectionConstructor);

    engine::Ref<engine::GameObject> m_parent;
    engine::Ref<UI::MenuSection> m_section;
    std::shared_ptr<const DefaultContainerRegistry> m_registry;
};

}  // namespace Tavrel
