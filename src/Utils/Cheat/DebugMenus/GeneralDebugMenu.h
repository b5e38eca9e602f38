#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "Utils/Cheat/DebugMenus/GRVNDebugMenu.h"

namespace GRVN::Utils::Cheat::DebugMenus {

// "General": the platform and versions, the log console and the frames-and-memory overlay, the
// target frame rate, the artificial frame load, the time scale and the forced crashes. Its
// sliders start at fixed values (60, 0 and 1), whatever the current settings are; only user
// moves change the settings.
class GeneralDebugMenu final : public GRVNDebugMenu {
public:
    static constexpr const char* PLATFORM = "LinuxPlayer";
    static constexpr const char* APPLICATION_VERSION = "0.1.0";
    static constexpr const char* ENGINE_VERSION = "1.0";
    static constexpr const char* LOG_CONSOLE_BUTTON = "Log Console";

    std::string Name() const override { return "General"; }
    void Initialize() override;

    // The frame load of an "FPS Throttle:" position v: tan(v × π/2) × 10,000,000 in single
    // precision, truncated toward zero.
    static int32_t ThrottleFrames(float value);

private:
    // The time-scale range.
    glm::vec2 m_minMaxSliderValue{0.01f, 10.0f};
};

}  // namespace GRVN::Utils::Cheat::DebugMenus
