#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace GRVN::Game::UI::Modals::Popups {

// The frame the popup templates are built in, so that every popup covers the screen the same
// way: the root's rect stretched over the whole screen and, for a popup with a panel, a dim
// background "Dim" and a centred panel "Panel" in front of it.
class PopupFrameBuilder {
public:
    // Gives the root a rect covering the screen; nothing else.
    static void BuildRoot(engine::GameObject& root);
    // BuildRoot, then the dim background, which catches the presses meant for the screen below,
    // and the panel of `panelSize` centred on the screen. Returns the panel, for the popup's
    // contents.
    static engine::Ref<engine::ui::Image> BuildPanelFrame(engine::GameObject& root, glm::vec2 panelSize);
};

}  // namespace GRVN::Game::UI::Modals::Popups
