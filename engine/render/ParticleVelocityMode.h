#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::render {

// The space a particle system's start velocity is given in.
enum class ParticleVelocityMode : int32_t {
    // Along the emitter's own axes, turning with it.
    Local = 0,
    // Along the world's axes, whichever way the emitter faces.
    World = 1,
};

constexpr auto EnumEntries(ParticleVelocityMode) {
    return std::array{EnumEntry{ParticleVelocityMode::Local, "Local"}, EnumEntry{ParticleVelocityMode::World, "World"}};
}

}  // namespace engine::render
