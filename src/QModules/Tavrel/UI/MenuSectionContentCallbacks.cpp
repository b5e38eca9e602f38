#include "QModules/Tavrel/UI/MenuSectionContentCallbacks.h"

#include "QModules/Tavrel/ADebugMenu.h"

namespace Tavrel::UI {

void MenuSectionContentCallbacks::OnEnable() {
    if (auto menu = debugMenu) {
        menu->OnEnable();
        menu->OnEnabledChanged(true);
    }
}

void MenuSectionContentCallbacks::OnDisable() {
    if (auto menu = debugMenu) {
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
