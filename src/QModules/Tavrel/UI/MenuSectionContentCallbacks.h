#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace Tavrel {
class ADebugMenu;
}

namespace Tavrel::UI {

// On a page: forwards the page object's hooks while the page is open (Update once per frame,
// OnEnable then OnEnabledChanged(true) when it opens, OnEnabledChanged(false) then OnDisable
// when it closes). Does nothing without a page object; a page hears a close only after it heard
// the open that goes with it (a page made active and set up inactive hears neither). A game may
// put a subclass on its page template.
class MenuSectionContentCallbacks : public engine::Behaviour {
public:
    std::shared_ptr<ADebugMenu> debugMenu;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The page object that heard the last open, until it hears the close.
    std::shared_ptr<ADebugMenu> m_opened;
};

}  // namespace Tavrel::UI
