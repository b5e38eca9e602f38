#pragma once

#include <glm/glm.hpp>
#include <utility>

#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::Characters::Attacks::Events {

// Sent once per bullet that leaves a weapon; police, civilians, markers and bots hear shots by it.
struct ProjectileFiredEvent : QModules::EventsManager::IEvent {
    ProjectileFiredEvent() = default;
    ProjectileFiredEvent(const glm::vec3& positionValue, Data::ShooterInformation shooterInformationValue)
        : position(positionValue), shooterInformation(std::move(shooterInformationValue)) {}

    // Where the projectile left the barrel.
    glm::vec3 position{0.0f};
    Data::ShooterInformation shooterInformation;
};

}  // namespace GRVN::Game::Characters::Attacks::Events
