#pragma once

#include <cstdint>

namespace engine {

// Single replaces every loaded scene (the persistent one stays); Additive adds beside them.
enum class LoadSceneMode : int32_t { Single = 0, Additive = 1 };

}  // namespace engine
