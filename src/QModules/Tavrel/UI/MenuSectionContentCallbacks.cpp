/*
 * Passes the engine's enable, disable and frame calls on to the page object, with m_opened pairing
 * each close with its open.
 */
#include "QModules/Tavrel/UI/MenuSectionContentCallbacks.h"

#include <utility>

#include "QModules/Tavrel/ADebugMenu.h"

namespace Tavrel::UI {

void MenuSectionContentCallbacks::OnEnable() {
    if (auto menu = debugMenu) {
        m_opened = menu;
        menu->OnEnable();
        menu->OnEnabledChanged(true);
    }
}

void MenuSectionContentCallbacks::OnDisable() {
    // Emptied before the hooks run, so a repeated disable finds nothing to close.
    if (auto menu = std::exchange(m_opened, nullptr)) {
        menu->OnEnabledChanged(false);
        menu->OnDisable();
    }
}

void MenuSectionContentCallbacks::Update() {
    if (auto menu = debugMenu) {
        menu->Update();
    }
}

}  // namespace Tavrel::UI
