#pragma once

#include <glm/vec3.hpp>

#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

// Sent once per explosion, after its damage was dealt.
struct ProjectileExplodedEvent : ::QModules::EventsManager::IEvent {
    // The blast centre.
    glm::vec3 position{0.0f};
    // The projectile's record after the blast: its shooting vector points to the last
    // character hurt, or is the shot's own when none was.
    Data::ShooterInformation shooterInformation;
    float explosionRadius = 0.0f;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
