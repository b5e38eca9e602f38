/*
 * Builds the debug menu once at start and afterwards only switches it between shown and hidden.
 * Start collects and sorts the pages, instantiates the root section and lets a DefaultContainer
 * make a toggle and a page for each. The root object it stores is what the visibility methods read
 * and switch, together with the background. Until that object is stored, the menu counts as
 * hidden.
 */
#include "QModules/Tavrel/DebugMenuController.h"

#include <algorithm>

#include "QModules/Tavrel/ADebugMenu.h"
#include "QModules/Tavrel/DebugMenuTypes.h"
#include "QModules/Tavrel/DefaultContainer.h"
#include "QModules/Tavrel/DefaultContainerRegistry.h"
#include "QModules/Tavrel/UI/MenuSection.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Tavrel {

// A default registry is made when none is given, so Start can use m_registry without testing it.
DebugMenuController::DebugMenuController(Settings settings)
    : m_container(std::move(settings.container)),
      m_registry(settings.registry ? std::move(settings.registry) : std::make_shared<DefaultContainerRegistry>()),
      m_debugButton(std::move(settings.debugButton)),
      m_background(std::move(settings.background)),
      m_menuSource(std::move(settings.menuSource)) {}

void DebugMenuController::Start() {
    auto* container = m_container.Get();
    // Without a container no page is created and the root stays empty, so IsDebugMenuShown keeps
    // returning false.
    if (!container) {
        return;
    }
    m_menus = m_menuSource ? m_menuSource() : DebugMenuTypes::CreateAll();
    // Sorting comes before building because the toggles are created in this order; pages with
    // equal titles keep the order of their source.
    std::stable_sort(m_menus.begin(), m_menus.end(),
                     [](const std::shared_ptr<ADebugMenu>& a, const std::shared_ptr<ADebugMenu>& b) {
                         // std::string compares by code unit.
                         return a->Name() < b->Name();
                     });
    engine::Ref<engine::GameObject> root =
        m_registry->Instantiate(m_registry->debugMenuSection, container->GetTransform());
    DefaultContainer rootContainer(root->GetComponent<UI::MenuSection>(), m_registry);
    for (const auto& menu : m_menus) {
        rootContainer.Section(menu);
    }
    if (auto* background = m_background.Get()) {
        auto button = background->GetComponent<engine::ui::Button>();
        if (!button) {
            button = background->AddComponent<engine::ui::Button>();
        }
        // The listener holds a Ref and resolves it at each click, so a click does nothing once the
        // controller can no longer be reached.
        auto self = GetRefAs<DebugMenuController>();
        button->onClick.AddListener(engine::Delegate<>([self] {
            if (auto* controller = self.Get()) {
                controller->SetDebugMenuShown(false);
            }
        }));
    }
    m_selectionSection = root;
    root->SetActive(false);
    if (auto* background = m_background.Get()) {
        background->SetActive(false);
    }
}

void DebugMenuController::OnDebugButtonPressed() {
    SetDebugMenuShown(!IsDebugMenuShown());
}

bool DebugMenuController::IsDebugMenuShown() const {
    const auto* section = m_selectionSection.Get();
    return section && section->ActiveSelf();
}

void DebugMenuController::SetDebugMenuShown(bool shown) {
    if (auto* section = m_selectionSection.Get()) {
        section->SetActive(shown);
    }
    if (auto* background = m_background.Get()) {
        background->SetActive(shown);
    }
}

void DebugMenuController::SetDebugButtonVerticalAnchor(float value) {
    auto* button = m_debugButton.Get();
    auto rect = button ? button->GetComponent<engine::ui::RectTransform>() : engine::Ref<engine::ui::RectTransform>();
    if (!rect) {
        return;
    }
    // With value 0.25 an anchor of (1, 0.5) becomes (1, 0.25); giving both anchors the same y
    // leaves no vertical stretch between them.
    rect->SetAnchorMin({rect->AnchorMin().x, value});
    rect->SetAnchorMax({rect->AnchorMax().x, value});
    rect->SetPivot({rect->Pivot().x, value});
}

}  // namespace Tavrel
