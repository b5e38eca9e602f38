#pragma once

#include <cstdint>
#include <optional>

#include "Game/UI/HUD/DamageSide.h"
#include "Game/UI/HUD/IDamageHUD.h"

namespace GRVN::Game::UI::HUD {

// The indicator as a plain object: it works out the side and keeps the last flash, for the
// real HUD to show and for tests to read.
class DamageHUD : public IDamageHUD {
public:
    void ShowDamage(const glm::vec3& shotDirection, const glm::vec3& mainCharacterForwardDirection) override;

    // The side of the last flash; empty before the first.
    const std::optional<DamageSide>& LastSide() const { return m_lastSide; }
    int32_t FlashCount() const { return m_flashCount; }

    // The side the shot came from, on the ground plane: the quarter around the facing that
    // holds the direction back along the shot. A shot without horizontal part counts as Front.
    static DamageSide SideOf(const glm::vec3& shotDirection, const glm::vec3& forward);

private:
    std::optional<DamageSide> m_lastSide;
    int32_t m_flashCount = 0;
};

}  // namespace GRVN::Game::UI::HUD
