/*
 * Pure arithmetic for choosing a wave and placing guards, without state.
 */
#include "Game/GameModes/ChasingMoney/Carriers/CarrierWaveRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

std::optional<std::size_t> CarrierWaveRules::WaveToPlay(int32_t waveIndex, std::size_t waveCount) {
    if (waveCount == 0) {
        return std::nullopt;
    }
    // Clamped before the cast, since a negative index would turn into a huge unsigned one: of
    // three waves, -1 plays 0 and 5 plays 2.
    return std::min(static_cast<std::size_t>(std::max(waveIndex, 0)), waveCount - 1);
}

glm::vec3 CarrierWaveRules::GuardPosition(const glm::vec3& carrierPosition, int32_t index, int32_t count,
                                          float distance) {
    if (count <= 0) {
        return carrierPosition;
    }
    // Guard 1 of 4 at distance 2 stands at +z 2.
    const double angle = static_cast<double>(index) * 2.0 * std::numbers::pi / static_cast<double>(count);
    return carrierPosition + glm::vec3(static_cast<float>(distance * std::cos(angle)), 0.0f,
                                       static_cast<float>(distance * std::sin(angle)));
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
