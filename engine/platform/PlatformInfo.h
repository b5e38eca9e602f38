#pragma once

namespace engine::platform {

// Whether the build runs on a phone. The game's builds run on Linux desktops, so phone-only
// behaviour (such as short haptic pops) stays off; tests pass true where they need it on.
constexpr bool IsMobilePlatform() {
    return false;
}

}  // namespace engine::platform
