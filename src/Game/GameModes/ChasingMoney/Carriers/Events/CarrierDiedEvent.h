#pragma once

#include <utility>

#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/IEvent.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers::Events {

// A briefcase carrier of the money chase has died.
struct CarrierDiedEvent : QModules::EventsManager::IEvent {
    CarrierDiedEvent() = default;
    CarrierDiedEvent(engine::TransformRef carrierValue, Characters::Data::ShooterInformation shooterInformationValue)
        : carrier(std::move(carrierValue)), shooterInformation(std::move(shooterInformationValue)) {}

    // The carrier's root.
    engine::TransformRef carrier;
    // The killing hit, copied.
    Characters::Data::ShooterInformation shooterInformation;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers::Events
