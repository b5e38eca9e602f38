/*
 * Turns plain distances and flags into a guard's next step and picks the enemy it goes after. Both
 * functions keep no state, so equal input gives an equal answer.
 */
#include "Game/GameModes/ChasingMoney/Guards/GuardDuty.h"

#include <glm/geometric.hpp>
#include <limits>

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

GuardDuty::Step GuardDuty::Decide(float distanceFromPlace, bool isFollowing, bool isPursuing,
                                  const Distances& distances) {
    if (distanceFromPlace > distances.maxDistanceFromCarrier && !isFollowing) {
        return Step::PullBack;
    }
    // The second bound counts only when the trigger distance exceeds the maximum: with 15 and 10,
    // a following guard 12 away gets None.
    if (distanceFromPlace < distances.maxTriggerDistanceFromCarrier &&
        distanceFromPlace <= distances.maxDistanceFromCarrier && !isPursuing) {
        return Step::SeekEnemy;
    }
    return Step::None;
}

std::optional<std::size_t> GuardDuty::ChooseEnemy(const glm::vec3& guardPosition,
                                                  const std::vector<Candidate>& candidates, float triggerDistance) {
    std::optional<std::size_t> chosen;
    // Starting from the largest float lets the first living candidate in range become the best so
    // far.
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!candidates[i].alive) {
            continue;
        }
        const float distance = glm::distance(candidates[i].position, guardPosition);
        if (distance < triggerDistance && distance < best) {
            best = distance;
            chosen = i;
        }
    }
    return chosen;
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
