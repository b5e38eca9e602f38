#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace Tavrel {
class ADebugMenu;
}

namespace Tavrel::UI {

// On a page: forwards the page object's hooks while the page is open (Update once per frame,
// OnEnable then OnEnabledChanged(true) when it opens, OnEnabledChanged(false) then OnDisable
// when it closes). Does nothing without a page object. A game may put a subclass on its page
// template.
class MenuSectionContentCallbacks : public engine::Behaviour {
public:
    std::shared_ptr<ADebugMenu> debugMenu;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Tavrel::UI
