#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

// The rules of a guard's turn, apart from the scene so they can be checked with plain numbers.
// The distance a turn starts from is how far the guard stands from its place next to its
// carrier, as that place was last computed while it followed.
class GuardDuty {
public:
    enum class Step : int32_t {
        // Neither of the two below; the guard only makes sure it follows or pursues.
        None = 0,
        // Strayed too far while not following: give up the pursuit and go back, nothing else
        // this turn.
        PullBack = 1,
        // Near enough to its place and not pursuing: look for an enemy.
        SeekEnemy = 2,
    };

    struct Distances {
        // Beyond it a guard that chases goes back to its place.
        float maxDistanceFromCarrier = 0.0f;
        // Below it a guard looks for enemies.
        float maxTriggerDistanceFromCarrier = 0.0f;
    };

    struct Candidate {
        glm::vec3 position{0.0f};
        bool alive = true;
    };

    static Step Decide(float distanceFromPlace, bool isFollowing, bool isPursuing, const Distances& distances);
    // The index of the nearest alive candidate strictly closer than `triggerDistance` to the guard;
    // of candidates at the same distance the first one listed. None when no one is that close.
    static std::optional<std::size_t> ChooseEnemy(const glm::vec3& guardPosition,
                                                  const std::vector<Candidate>& candidates, float triggerDistance);
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
