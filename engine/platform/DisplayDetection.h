#pragma once

namespace engine::platform {

// Whether a desktop display is there to open a window on (X11 or Wayland).
bool HasDisplay();

}  // namespace engine::platform
