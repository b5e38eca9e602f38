#pragma once

#include <string>

namespace Tavrel {

class IContainer;

// A page of the debug menu. The menu makes one instance of every registered page class when it
// starts (see DebugMenuTypes), builds it at once through Construct and shows its title on a
// toggle button; the hooks below run on the main thread while the menu lives.
class ADebugMenu {
public:
    ADebugMenu() = default;
    virtual ~ADebugMenu() = default;
    ADebugMenu(const ADebugMenu&) = delete;
    ADebugMenu& operator=(const ADebugMenu&) = delete;

    // Builds the page's content into `container`, which lives as long as the page.
    virtual void Construct(IContainer& container) = 0;
    // The title on the page's toggle button; pages are sorted by it, by code unit.
    virtual std::string Name() const = 0;
    // Once per frame while the page is open.
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // With true right after OnEnable, with false right before OnDisable.
    virtual void OnEnabledChanged(bool /*enabled*/) {}
};

}  // namespace Tavrel
