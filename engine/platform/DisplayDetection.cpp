/*
 * Tests environment variables only, without connecting; one set but empty counts as absent.
 */
#include "engine/platform/DisplayDetection.h"

#include <cstdlib>

namespace engine::platform {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace engine::platform
