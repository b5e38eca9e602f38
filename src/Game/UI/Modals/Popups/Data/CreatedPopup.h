#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::UI::Modals::Popups {
class BasePopup;
}

namespace GRVN::Game::UI::Modals::Popups::Data {

// What the popup factory made of one request.
struct CreatedPopup {
    // The BasePopup on the new object's root; empty when nothing was made or the root has none.
    engine::Ref<BasePopup> popup;
    // The new object's root; empty when nothing was instantiated. Without `popup` it is a stray
    // object that the caller disposes of.
    engine::Ref<engine::GameObject> instance;
};

}  // namespace GRVN::Game::UI::Modals::Popups::Data
