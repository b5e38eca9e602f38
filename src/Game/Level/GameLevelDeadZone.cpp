/*
 * Kills the character that touches a dead zone's trigger, going from the collider that entered to
 * the health above it.
 */
#include "Game/Level/GameLevelDeadZone.h"

#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace GRVN::Game::Level {

void GameLevelDeadZone::OnTriggerEnter(engine::physics::Collider& other) {
    using Characters::Health::ICharacterHealth;
    // Inactive objects are searched too, so a switched-off parent does not hide the health.
    if (engine::Ref<ICharacterHealth> health =
            other.GetGameObject().GetComponentInParent<ICharacterHealth>(/*includeInactive=*/true)) {
        health->Kill(Characters::Data::ShooterInformation(), Characters::Health::DeathReason::OutOfBounds);
    }
}

}  // namespace GRVN::Game::Level
