#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "Game/UI/HUD/DamageSide.h"
#include "Game/UI/HUD/IDamageHUD.h"

namespace GRVN::Game::UI::HUD {

// The screen-edge damage flashes, as colours of the four edges over time: a hit flashes the
// four edges (or, without `showAllSides`, the edge toward the shot), each from its current
// colour to the damage colour over `damageDuration` and, for `colorLoops` above 0, back and
// forth 2 x `colorLoops` legs in all; when the flash ends the edge takes the default colour.
// An edge already flashing is not restarted. Colours move linearly. DamageEdgesView paints
// them on the edge images. Main thread only.
class DamageHUD : public IDamageHUD {
public:
    struct Settings {
        glm::vec4 defaultColor{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec4 damageColor{1.0f, 0.0f, 0.0f, 0.6f};
        float damageDuration = 0.5f;
        int32_t colorLoops = 1;
        bool showAllSides = true;
    };

    DamageHUD() : DamageHUD(Settings{}) {}
    explicit DamageHUD(const Settings& settings);

    void ShowDamage(const glm::vec3& shotDirection, const glm::vec3& mainCharacterForwardDirection) override;
    // Moves the running flashes on by `seconds`.
    void Advance(float seconds);

    const Settings& GetSettings() const { return m_settings; }
    void SetSettings(const Settings& settings) { m_settings = settings; }
    const glm::vec4& EdgeColor(DamageSide side) const { return m_edges[Index(side)].color; }
    bool IsFlashing(DamageSide side) const { return m_edges[Index(side)].flashing; }

    // The edge toward the last hit (the one flashed without `showAllSides`); empty before the
    // first.
    const std::optional<DamageSide>& LastSide() const { return m_lastSide; }
    int32_t FlashCount() const { return m_flashCount; }

    // The edge a shot travelling along `shotDirection` flashes, seen on the ground plane: the
    // signed angle from the facing to the shot, positive toward the character's right, strictly
    // within 45 degrees of the facing is Back (the shot came from behind), strictly between -135
    // and -45 Right, strictly between 45 and 135 Left, anything else (the boundaries too) Front.
    // A vector without horizontal part makes the angle 0.
    static DamageSide SideOf(const glm::vec3& shotDirection, const glm::vec3& forward);

private:
    struct Edge {
        glm::vec4 color{0.0f};
        glm::vec4 from{0.0f};
        float elapsed = 0.0f;
        bool flashing = false;
    };
    static std::size_t Index(DamageSide side) { return static_cast<std::size_t>(side); }
    void Flash(DamageSide side);

    Settings m_settings;
    std::array<Edge, 4> m_edges;
    std::optional<DamageSide> m_lastSide;
    int32_t m_flashCount = 0;
};

}  // namespace GRVN::Game::UI::HUD
