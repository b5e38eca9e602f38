#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

// The numbers of the carrier waves, apart from the scene.
class CarrierWaveRules {
public:
    // The index of the wave played as wave `waveIndex` of a level of `waveCount` waves: past the
    // last wave the last one repeats (0, 1, 2, 2, ... for three). None for a level without waves.
    static std::optional<std::size_t> WaveToPlay(int32_t waveIndex, std::size_t waveCount);
    // Where guard `index` of the `count` guards of a carrier spawned at `carrierPosition` starts:
    // evenly spaced on the ground circle of radius `distance` about the carrier, guard k at the
    // angle k x 2 pi / count from the +x side, turning toward +z.
    static glm::vec3 GuardPosition(const glm::vec3& carrierPosition, int32_t index, int32_t count, float distance);
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
