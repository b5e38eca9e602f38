#pragma once

#include "engine/core/Component.h"

namespace GRVN::Game::Level {

// Kills every character that enters the trigger collider on its object: out of bounds, with
// no killer. The entering collider may be any of a character's colliders (its mover, its
// bullet body, a ragdoll bone), so the health is looked up on the collider's object and then
// on its ancestors; anything without a health is ignored. A dead character is killed again;
// its health decides what that does.
class GameLevelDeadZone : public engine::Component {
protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;
};

}  // namespace GRVN::Game::Level
