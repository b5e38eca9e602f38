#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::render {

enum class ParticleSystemRequestKind : int32_t { Play = 0, Stop = 1, StopAndClear = 2, Clear = 3 };

constexpr auto EnumEntries(ParticleSystemRequestKind) {
    return std::array{EnumEntry{ParticleSystemRequestKind::Play, "Play"},
                      EnumEntry{ParticleSystemRequestKind::Stop, "Stop"},
                      EnumEntry{ParticleSystemRequestKind::StopAndClear, "StopAndClear"},
                      EnumEntry{ParticleSystemRequestKind::Clear, "Clear"}};
}

// One thing a particle system was asked to do, and the frame it was asked in.
struct ParticleSystemRequest {
    ParticleSystemRequestKind kind = ParticleSystemRequestKind::Play;
    int64_t frame = 0;

    bool operator==(const ParticleSystemRequest&) const = default;
};

}  // namespace engine::render
