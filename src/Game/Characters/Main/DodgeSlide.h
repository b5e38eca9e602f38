#pragma once

#include <glm/glm.hpp>

namespace GRVN::Game::Characters::Main {

// The local player's dodge slide: straight toward a goal a dodge distance away, for as long as
// each frame brings the body nearer to it. It ends at the first frame whose distance did not
// shrink (the goal was passed, or something blocks the way) and makes no move in that frame.
struct DodgeSlide {
    bool resolving = false;
    glm::vec3 direction{0.0f};
    glm::vec3 goal{0.0f};
    float currentDistanceToGoal = 0.0f;

    // `slideDirection` of unit length (or zero). The first frame always moves: the remembered
    // distance starts a tenth above the whole distance. A speed of 0 or less would never get
    // anywhere, so such a slide is over at once.
    void Start(const glm::vec3& position, const glm::vec3& slideDirection, float distance, float speed) {
        direction = slideDirection;
        goal = position + slideDirection * distance;
        currentDistanceToGoal = distance * 1.1f;
        resolving = speed > 0.0f;
    }

    // This frame's step from `position`: true when the body is to move along `direction`,
    // false when the slide has just ended (or was not running).
    bool Step(const glm::vec3& position) {
        if (!resolving) {
            return false;
        }
        const float distance = glm::distance(position, goal);
        if (currentDistanceToGoal > distance) {
            currentDistanceToGoal = distance;
            return true;
        }
        resolving = false;
        return false;
    }
};

}  // namespace GRVN::Game::Characters::Main
