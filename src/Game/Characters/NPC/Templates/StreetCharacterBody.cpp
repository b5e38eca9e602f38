/*
 * Builds the shared character body first, then adds navigation and walking to the same root, so
 * the returned parts hold only what the body builder made.
 */
#include "Game/Characters/NPC/Templates/StreetCharacterBody.h"

#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"

namespace GRVN::Game::Characters::NPC::Templates {

Characters::Templates::CharacterBodyParts StreetCharacterBody::Build(engine::GameObject& root) {
    Characters::Templates::CharacterBodySettings settings;
    // The builder then leaves the root's layer as it was and returns an empty characterController
    // in the parts.
    settings.withCharacterController = false;
    Characters::Templates::CharacterBodyParts parts =
        Characters::Templates::CharacterBodyBuilder::Build(root, settings);
    engine::Ref<engine::navigation::NavMeshAgent> agent = root.AddComponent<engine::navigation::NavMeshAgent>();
    agent->SetRadius(AGENT_RADIUS);
    agent->SetHeight(Characters::Templates::CharacterBodyBuilder::HEIGHT);
    agent->SetAngularSpeed(ANGULAR_SPEED);
    root.AddComponent<Behaviours::WalkingAround>();
    return parts;
}

}  // namespace GRVN::Game::Characters::NPC::Templates
