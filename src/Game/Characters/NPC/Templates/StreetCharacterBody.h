#pragma once

#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "engine/core/Ref.h"

namespace engine::navigation {
class NavMeshAgent;
}

namespace GRVN::Game::Characters::NPC::Templates {

// The part the police and civilian templates share: the armed character's body without a
// character controller (the navigation agent moves it), its agent and WalkingAround.
class StreetCharacterBody {
public:
    static constexpr float AGENT_RADIUS = 0.4f;
    static constexpr float ANGULAR_SPEED = 360.0f;

    static Characters::Templates::CharacterBodyParts Build(engine::GameObject& root);
};

}  // namespace GRVN::Game::Characters::NPC::Templates
