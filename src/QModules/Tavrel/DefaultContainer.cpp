/*
 * Turns calls on a page builder into UI objects. Make instantiates a registry template under the
 * current parent and returns its component, which the control methods then fill in. Grouping
 * methods run the caller's constructor on a further container whose parent is the new block's
 * content, while Section creates a separate page object and ties it to a toggle through callbacks.
 * A container holds just its parent, section and registry, so a copy kept in a callback builds
 * into the same place.
 */
#include "QModules/Tavrel/DefaultContainer.h"

#include "QModules/Tavrel/ADebugMenu.h"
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
#include "engine/core/SceneManager.h"

namespace Tavrel {

namespace {

// An empty section gives an empty parent; Section tests for that before running a constructor,
// because Make needs a parent to build under.
engine::Ref<engine::GameObject> ContentOf(const engine::Ref<UI::MenuSection>& section) {
    const auto* menuSection = section.Get();
    return menuSection ? menuSection->content : engine::Ref<engine::GameObject>();
}

}  // namespace

DefaultContainer::DefaultContainer(engine::Ref<UI::MenuSection> section,
                                   std::shared_ptr<const DefaultContainerRegistry> registry)
    : DefaultContainer(section, ContentOf(section), std::move(registry)) {}

DefaultContainer::DefaultContainer(engine::Ref<UI::MenuSection> section, engine::Ref<engine::GameObject> content,
                                   std::shared_ptr<const DefaultContainerRegistry> registry)
    : m_parent(std::move(content)), m_section(std::move(section)), m_registry(std::move(registry)) {}

// Needs a non-empty m_parent and a template name the registry can instantiate, as both results are
// used directly. The returned reference points into the new object and is valid only as long as
// that object's component exists.
template <typename C>
C& DefaultContainer::Make(const std::string& templateName) {
    engine::Ref<engine::GameObject> object = m_registry->Instantiate(templateName, m_parent->GetTransform());
    engine::Ref<C> component = object->GetComponent<C>();
    if (!component) {
        component = object->AddComponent<C>();
    }
    return *component;
}

ILabel& DefaultContainer::Label(const std::string& text) {
    auto& label = Make<UI::DefaultLabel>(m_registry->label);
    label.SetText(text);
    return label;
}

IFloatSlider& DefaultContainer::FloatSlider(float value) {
    return Make<UI::DefaultFloatSlider>(m_registry->floatSlider).SetValue(value);
}

IFloatSlider& DefaultContainer::FloatSlider(std::function<float()> getter) {
    auto& slider = Make<UI::DefaultFloatSlider>(m_registry->floatSlider);
    slider.SetValue(std::move(getter));
    return slider;
}

IIntSlider& DefaultContainer::IntSlider(int32_t value) {
    return Make<UI::DefaultIntSlider>(m_registry->intSlider).SetValue(value);
}

IIntSlider& DefaultContainer::IntSlider(std::function<int32_t()> getter) {
    auto& slider = Make<UI::DefaultIntSlider>(m_registry->intSlider);
    slider.SetValue(std::move(getter));
    return slider;
}

IButton& DefaultContainer::Button(const std::string& title) {
    auto& button = Make<UI::DefaultButton>(m_registry->button);
    // Named after its title, so that a touch script can press it by name.
    button.GetGameObject().SetName(title);
    button.Title(title);
    // The action captures a copy because this container may be a local that ends with the section
    // constructor, as in Group; a captured this would dangle by the time of the click.
    auto self = std::make_shared<DefaultContainer>(*this);
    button.SetHideMenuOnClickAction([self] { self->HideMenu(); });
    return button;
}

// Uses the same component as CheckBox, and only the template differs. The object takes the title
// as its name, as in Button.
ICheckBox& DefaultContainer::ToggleButton(const std::string& title, bool value) {
    auto& toggle = Make<UI::DefaultCheckBox>(m_registry->toggleButton);
    toggle.GetGameObject().SetName(title);
    toggle.SetTitle(title);
    toggle.SetValue(value);
    return toggle;
}

ICheckBox& DefaultContainer::ToggleButton(const std::string& title, std::function<bool()> getter) {
    auto& toggle = Make<UI::DefaultCheckBox>(m_registry->toggleButton);
    toggle.GetGameObject().SetName(title);
    toggle.SetTitle(title);
    toggle.SetValue(std::move(getter));
    return toggle;
}

ICheckBox& DefaultContainer::CheckBox(const std::string& title, bool value) {
    auto& checkBox = Make<UI::DefaultCheckBox>(m_registry->checkBox);
    checkBox.GetGameObject().SetName(title);
    checkBox.SetTitle(title);
    checkBox.SetValue(value);
    return checkBox;
}

ICheckBox& DefaultContainer::CheckBox(const std::string& title, std::function<bool()> getter) {
    auto& checkBox = Make<UI::DefaultCheckBox>(m_registry->checkBox);
    checkBox.GetGameObject().SetName(title);
    checkBox.SetTitle(title);
    checkBox.SetValue(std::move(getter));
    return checkBox;
}

void DefaultContainer::Section(std::shared_ptr<ADebugMenu> debugMenu) {
    if (!debugMenu) {
        return;
    }
    // The lambda holds the page weakly, so it does not keep the page alive by itself. It runs
    // inside the Section call below, while debugMenu still owns the page, so the lock succeeds
    // there.
    std::weak_ptr<ADebugMenu> weak = debugMenu;
    Section(
        debugMenu->Name(),
        [weak](IContainer& container) {
            if (auto menu = weak.lock()) {
                menu->Construct(container);
            }
        },
        debugMenu);
}

void DefaultContainer::Section(const std::string& name, SectionConstructor sectionConstructor) {
    Section(name, sectionConstructor, nullptr);
}

// Works in two halves: the page is created under the owner's sub-sections, filled and hidden, then
// a toggle in this container's own parent is tied to it. Nothing is created when the owner or its
// sub-sections are empty. A constructor that calls Section again nests a further level in the same
// way, with this page as the owner.
void DefaultContainer::Section(const std::string& name, const SectionConstructor& sectionConstructor,
                               std::shared_ptr<ADebugMenu> debugMenu) {
    UI::MenuSection* owner = m_section.Get();
    engine::GameObject* subSections = owner ? owner->subSections.Get() : nullptr;
    if (!subSections) {
        return;
    }
    engine::Ref<engine::GameObject> pageObject =
        m_registry->Instantiate(m_registry->debugMenuSection, subSections->GetTransform());
    engine::Ref<UI::MenuSection> page = pageObject->GetComponent<UI::MenuSection>();
    if (!page) {
        return;
    }
    if (auto* callbacks = page->contentCallbacks.Get()) {
        callbacks->debugMenu = debugMenu;
    }
    // The page's controls exist from here on, before the page is ever shown.
    auto pageContainer = std::make_shared<DefaultContainer>(page, m_registry);
    // Stored on the page so that the container outlives this call, as ADebugMenu::Construct
    // promises its implementers.
    page->container = pageContainer;
    if (sectionConstructor && pageContainer->m_parent) {
        sectionConstructor(*pageContainer);
    }
    // Hidden only after building, so the page starts closed and the toggle's getter below first
    // reads false.
    pageObject->SetActive(false);

    auto& toggle = Make<UI::DefaultCheckBox>(m_registry->toggleButton);
    toggle.GetGameObject().SetName(name);
    toggle.SetTitle(name);
    // The callbacks capture Refs and not the raw owner pointer, because they run later, when the
    // owner or the page may be gone; each Get result is tested before use.
    engine::Ref<engine::GameObject> ownerObject = owner->GetGameObject().GetRef();
    engine::Ref<engine::GameObject> subSectionsRef = owner->subSections;
    // The toggle's value is read from the page itself, so a page closed through a sibling's toggle
    // also makes this one read false. ActiveSelf is the page's own flag, which hiding the root
    // does not change.
    toggle.SetValue(std::function<bool()>([pageObject] {
        const auto* object = pageObject.Get();
        return object && object->ActiveSelf();
    }));
    toggle.OnValueChanged([pageObject, subSectionsRef](bool open) {
        auto* object = pageObject.Get();
        if (!object) {
            return;
        }
        // With A open, opening B deactivates A first and then activates B, so the two are not
        // shown together. Closing B touches no sibling.
        if (open) {
            if (auto* siblings = subSectionsRef.Get()) {
                // A copy: deactivating may run hooks that change the children.
                const std::vector<engine::Transform*> children = siblings->GetTransform().Children();
                for (engine::Transform* child : children) {
                    // Skipping the page itself avoids switching it off and on again if it is
                    // already active.
                    if (&child->GetGameObject() != object) {
                        child->GetGameObject().SetActive(false);
                    }
                }
            }
        }
        object->SetActive(open);
    });
    // A toggle is disabled when its own block is hidden, but also when the whole menu is. Only in
    // the first case is the owner still active in the hierarchy, and the page closes. In the
    // second the page keeps its flag and is open again when the menu returns.
    toggle.onDisable.Add(engine::Delegate<>([pageObject, ownerObject] {
        const auto* ownerPage = ownerObject.Get();
        if (auto* object = pageObject.Get(); object && ownerPage && ownerPage->ActiveInHierarchy()) {
            object->SetActive(false);
        }
    }));
}

void DefaultContainer::ShowIf(std::function<bool()> condition, SectionConstructor sectionConstructor) {
    ShowIfEx(std::move(condition), std::move(sectionConstructor));
}

// The constructor runs once, right here, whatever the condition would return; the condition is
// only stored on the block, so the controls exist even while it is false.
UI::EmptyContainerIf& DefaultContainer::ShowIfEx(std::function<bool()> condition,
                                                 SectionConstructor sectionConstructor) {
    auto& block = Make<UI::EmptyContainerIf>(m_registry->emptyContainerIf);
    block.condition = std::move(condition);
    if (block.content && sectionConstructor) {
        // The inner container keeps m_section, so a Section called inside the block still puts its
        // page under the owning page's sub-sections; only its toggle lands in the block.
        DefaultContainer inner(m_section, block.content, m_registry);
        sectionConstructor(inner);
    }
    return block;
}

void DefaultContainer::Horizontal(SectionConstructor sectionConstructor) {
    Group(m_registry->emptyContainerHorizontal, sectionConstructor);
}

void DefaultContainer::WithBackground(SectionConstructor sectionConstructor) {
    Group(m_registry->emptyContainerBackground, sectionConstructor);
}

void DefaultContainer::Group(const std::string& templateName, const SectionConstructor& sectionConstructor) {
    auto& group = Make<UI::EmptyContainer>(templateName);
    if (group.content && sectionConstructor) {
        // This container ends with the call, so a constructor that needs it later must keep a Copy
        // and not the reference.
        DefaultContainer inner(m_section, group.content, m_registry);
        sectionConstructor(inner);
    }
}

void DefaultContainer::Separator() {
    m_registry->Instantiate(m_registry->separator, m_parent->GetTransform());
}

// A button's stored copy gets here at click time, when the parent may be gone; an empty Ref then
// ends the call without hiding anything.
void DefaultContainer::HideMenu() {
    if (auto* parent = m_parent.Get()) {
        HideMenus(*parent);
    }
}

// The object serves only to reach the scene manager, so any object in a scene will do.
void DefaultContainer::HideMenus(engine::GameObject& anyObject) {
    engine::SceneManager& scenes = anyObject.GetScene().Manager();
    std::vector<engine::Scene*> loaded = scenes.LoadedScenes();
    // Added to the list because a menu from DebugMenuLoading is kept by DontDestroyOnLoad and has
    // to be found as well.
    loaded.push_back(&scenes.PersistentScene());
    for (engine::Scene* scene : loaded) {
        for (auto& controller : scene->FindComponents<DebugMenuController>()) {
            if (auto* menu = controller.Get(); menu && menu->IsActiveAndEnabled()) {
                menu->SetDebugMenuShown(false);
            }
        }
    }
}

std::shared_ptr<IContainer> DefaultContainer::Copy() const {
    return std::make_shared<DefaultContainer>(*this);
}

// Controls go into the given content, while nested pages still go under the original section's
// sub-sections.
std::shared_ptr<IContainer> DefaultContainer::WithContent(engine::GameObject& content) const {
    return std::make_shared<DefaultContainer>(m_section, content.GetRef(), m_registry);
}

// Unlike Group, this builds nothing into the block; the caller fills the returned component.
UI::EmptyContainer& DefaultContainer::EmptyContainerVertical() {
    return Make<UI::EmptyContainer>(m_registry->emptyContainerVertical);
}

UI::DefaultDropdown& DefaultContainer::NewDropdown() {
    return Make<UI::DefaultDropdown>(m_registry->dropdown);
}

UI::DefaultLabelWithValue& DefaultContainer::NewLabelWithValue() {
    return Make<UI::DefaultLabelWithValue>(m_registry->labelWithValue);
}

UI::CustomCallbacksComponent& DefaultContainer::NewCustomCallbacks() {
    return Make<UI::CustomCallbacksComponent>(m_registry->customCallbacks);
}

}  // namespace Tavrel
