#pragma once

#include <cstdint>

namespace GRVN::Services::GameModes::Common {

// Which parts of a character's outline are drawn.
enum class OutlineMode : int32_t {
    // The outline at all times, also where something hides the character.
    OutlineAll = 0,
    // The outline only where the character is visible.
    OutlineVisible = 1,
    // The outline only where something hides the character.
    OutlineHidden = 2,
    // The outline, and the character as a silhouette where something hides it.
    OutlineAndSilhouette = 3,
    SilhouetteOnly = 4,
};

}  // namespace GRVN::Services::GameModes::Common
