#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tavrel {

class ADebugMenu;
class DefaultContainerRegistry;

// The debug menu of a scene, placed with its canvas, debug button, background and registry.
// When it starts it makes one instance of every registered page (DebugMenuTypes), sorts them by
// title (by code unit), builds the root page with one toggle button per page under `container`
// and every page at once, and starts hidden. The debug button toggles the menu; a tap on the
// background closes it. Main thread only.
class DebugMenuController : public engine::Behaviour {
public:
    using MenuSource = std::function<std::vector<std::shared_ptr<ADebugMenu>>()>;

    struct Settings {
        engine::Ref<engine::GameObject> container;
        std::shared_ptr<DefaultContainerRegistry> registry;
        // Its click is wired to OnDebugButtonPressed by whoever places the menu.
        engine::Ref<engine::GameObject> debugButton;
        // May be empty.
        engine::Ref<engine::GameObject> background;
        // Where the pages come from; the registered page classes when empty.
        MenuSource menuSource;
    };

    explicit DebugMenuController(Settings settings);

    void OnDebugButtonPressed();
    bool IsDebugMenuShown() const;
    void SetDebugMenuShown(bool shown);
    engine::Ref<engine::GameObject> DebugButton() const { return m_debugButton; }
    // Moves the debug button's anchors and pivot vertically, keeping their horizontal values.
    void SetDebugButtonVerticalAnchor(float value);

    const std::vector<std::shared_ptr<ADebugMenu>>& Menus() const { return m_menus; }
    // The root page's object: empty until the controller started.
    engine::Ref<engine::GameObject> SelectionSection() const { return m_selectionSection; }
    const std::shared_ptr<DefaultContainerRegistry>& Registry() const { return m_registry; }

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> m_container;
    std::shared_ptr<DefaultContainerRegistry> m_registry;
    engine::Ref<engine::GameObject> m_debugButton;
    engine::Ref<engine::GameObject> m_background;
    engine::Ref<engine::GameObject> m_selectionSection;
    std::vector<std::shared_ptr<ADebugMenu>> m_menus;
    MenuSource m_menuSource;
};

}  // namespace Tavrel
