/*
 * Picks where a walker goes after a waypoint: first perhaps over an alternative link, otherwise to
 * a sibling under the same parent. The sibling order is read from the hierarchy on each call, so
 * no list has to be kept in step with it.
 */
#include "Game/Level/Paths/WalkingWaypoint.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Level::Paths {

void WalkingWaypoint::SetAlternativeTravels(std::vector<engine::Ref<WalkingWaypoint>> alternativeTravels) {
    m_alternativeTravels = std::move(alternativeTravels);
}

glm::vec3 WalkingWaypoint::Position() const {
    return GetTransform().Position();
}

engine::Ref<WalkingWaypoint> WalkingWaypoint::ChooseNext(int32_t direction, float alternativeChance) {
    engine::Random& random = App().GetRandom();
    // A chance of -1 is below any draw from [0, 1], so links are skipped; a chance of 0 would
    // still take one on a draw of exactly 0.
    if (!(alternativeChance < random.Value())) {
        m_buffer.clear();
        for (const engine::Ref<WalkingWaypoint>& alternative : m_alternativeTravels) {
            if (alternative && alternative.Get() != this) {
                m_buffer.push_back(alternative);
            }
        }
        // With no usable link left after the filter, the walker stays on the path even though the
        // draw chose a link.
        if (!m_buffer.empty()) {
            return m_buffer[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(m_buffer.size())))];
        }
    }
    return StepAlongPath(direction);
}

engine::Ref<WalkingWaypoint> WalkingWaypoint::StepAlongPath(int32_t direction) {
    engine::Transform* parent = GetTransform().Parent();
    if (parent == nullptr) {
        return GetRefAs<WalkingWaypoint>();
    }
    const auto count = static_cast<int64_t>(parent->ChildCount());
    int64_t index = static_cast<int64_t>(GetTransform().GetSiblingIndex());
    // At most one lap: this waypoint itself ends the search.
    for (int64_t step = 0; step < count; ++step) {
        // The remainder keeps the sign of the left side, so a step back from the first child needs
        // the correction: with 4 children, (0 - 1) % 4 is -1, and adding 4 gives 3. The signed
        // 64-bit index makes that negative value possible.
        index = (index + direction) % count;
        if (index < 0) {
            index += count;
        }
        engine::GameObject& child = parent->GetChild(static_cast<std::size_t>(index))->GetGameObject();
        if (engine::Ref<WalkingWaypoint> waypoint = child.GetComponent<WalkingWaypoint>()) {
            return waypoint;
        }
    }
    return GetRefAs<WalkingWaypoint>();
}

}  // namespace GRVN::Game::Level::Paths
