#pragma once

#include <cstdint>
#include <utility>

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers::Events {

// A briefcase carrier of the money chase has spawned; the HUD marks it at the screen's edge.
struct CarrierSpawnedEvent : QModules::EventsManager::IEvent {
    CarrierSpawnedEvent() = default;
    CarrierSpawnedEvent(engine::TransformRef carrierValue, int32_t levelValue)
        : carrier(std::move(carrierValue)), level(levelValue) {}

    // The carrier's root.
    engine::TransformRef carrier;
    // The carrier's level, shown as the marker's level icons.
    int32_t level = 0;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers::Events
