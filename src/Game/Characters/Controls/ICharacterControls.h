#pragma once

#include <glm/glm.hpp>

namespace GRVN::Game::Characters::Controls {

// What a vehicle may do to a character it hit without killing it.
class ICharacterControls {
public:
    virtual ~ICharacterControls() = default;

    // Knocks the character into its ragdoll and returns at once; it gets up by itself.
    virtual void ApplyImpulseToRagdoll(const glm::vec3& impulseDirection, float ragdollImpulse) = 0;
};

}  // namespace GRVN::Game::Characters::Controls
