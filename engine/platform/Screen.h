#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/EnumNames.h"
#include "engine/math/Rect.h"

namespace engine::platform {

enum class ScreenOrientation : int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
};

constexpr auto EnumEntries(ScreenOrientation) {
    return std::array{EnumEntry{ScreenOrientation::Portrait, "Portrait"},
                      EnumEntry{ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
                      EnumEntry{ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
                      EnumEntry{ScreenOrientation::LandscapeRight, "LandscapeRight"}};
}

// The device screen the UI lays out on. Screen points have their origin at the lower-left
// corner, x to the right and y up, in pixels. Headless runs use a phone-sized portrait screen;
// the window backend or a test sets other values.
class Screen {
public:
    static constexpr int32_t DEFAULT_WIDTH = 1080;
    static constexpr int32_t DEFAULT_HEIGHT = 1920;
    static constexpr float DEFAULT_DPI = 420.0f;

    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    glm::vec2 Size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    // Also resets the safe area to the whole screen and the orientation to the one the
    // aspect gives (portrait when not wider than high, else landscape left).
    void SetResolution(int32_t width, int32_t height);

    float Dpi() const { return m_dpi; }
    void SetDpi(float dpi) { m_dpi = dpi; }

    // The part of the screen that notches, rounded corners and system bars leave free.
    const math::Rect& SafeArea() const { return m_safeArea; }
    void SetSafeArea(const math::Rect& safeArea) { m_safeArea = safeArea; }

    ScreenOrientation Orientation() const { return m_orientation; }
    void SetOrientation(ScreenOrientation orientation) { m_orientation = orientation; }

private:
    int32_t m_width = DEFAULT_WIDTH;
    int32_t m_height = DEFAULT_HEIGHT;
    float m_dpi = DEFAULT_DPI;
    math::Rect m_safeArea{0.0f, 0.0f, static_cast<float>(DEFAULT_WIDTH), static_cast<float>(DEFAULT_HEIGHT)};
    ScreenOrientation m_orientation = ScreenOrientation::Portrait;
};

}  // namespace engine::platform
