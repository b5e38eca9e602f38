#pragma once

#include <utility>

#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/IEvent.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards::Events {

// A carrier's guard has died; its object stays until it is destroyed (GuardDespawnedEvent).
class GuardDiedEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;

    GuardDiedEvent(engine::TransformRef guardValue, Characters::Data::ShooterInformation shooterInformationValue)
        : guard(std::move(guardValue)), shooterInformation(std::move(shooterInformationValue)) {}

    // The guard's root.
    engine::TransformRef guard;
    // The killing hit, copied.
    Characters::Data::ShooterInformation shooterInformation;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards::Events
