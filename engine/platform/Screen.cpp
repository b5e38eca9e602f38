/*
 * Applies a new resolution, overwriting safe area and orientation, so custom values for those must
 * be set afterwards.
 */
#include "engine/platform/Screen.h"

namespace engine::platform {

void Screen::SetResolution(int32_t width, int32_t height) {
    m_width = width;
    m_height = height;
    m_safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    m_orientation = width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace engine::platform
