/*
 * Compiled only when GRVN_HEADLESS is defined: opening a window logs a warning and yields null.
 */
#ifdef GRVN_HEADLESS

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine::render {

std::unique_ptr<Window> Window::Open(const std::string&, int32_t, int32_t) {
    Log::Warning("No window: this build is headless");
    return nullptr;
}

}  // namespace engine::render

#endif
