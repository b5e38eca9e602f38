#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Level::Paths {

// One waypoint of a walking path: a child object of the path's WalkableArea. The path's order
// is the order of its waypoint objects among their parent's children. Main thread only.
class WalkingWaypoint : public engine::Component {
public:
    // The chance ChooseNext is given to never take an alternative link.
    static constexpr float NO_ALTERNATIVE = -1.0f;

    // The waypoints (of other paths, or of its own) a walker may switch to from here; may be
    // empty. Handles of destroyed waypoints read empty and are never chosen.
    const std::vector<engine::Ref<WalkingWaypoint>>& AlternativeTravels() const { return m_alternativeTravels; }
    void SetAlternativeTravels(std::vector<engine::Ref<WalkingWaypoint>> alternativeTravels);

    // The colour the path is shown in while editing; magenta unless its path sets another.
    const glm::vec4& Color() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }

    glm::vec3 Position() const;

    // The waypoint a walker heading `direction` (+1 or -1) takes after this one. With a chance
    // of `alternativeChance` (a draw r from [0, 1] that is not above it) a random one of its
    // alternative links other than itself; otherwise the next waypoint among its parent's
    // children in that direction, wrapping around and skipping children without a waypoint.
    // Never empty: a waypoint alone on its path, or without a parent, answers itself. Reuses
    // one buffer, so it allocates nothing after its first use.
    engine::Ref<WalkingWaypoint> ChooseNext(int32_t direction, float alternativeChance);

private:
    engine::Ref<WalkingWaypoint> StepAlongPath(int32_t direction);

    std::vector<engine::Ref<WalkingWaypoint>> m_alternativeTravels;
    glm::vec4 m_color{1.0f, 0.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<WalkingWaypoint>> m_buffer;
};

}  // namespace GRVN::Game::Level::Paths
