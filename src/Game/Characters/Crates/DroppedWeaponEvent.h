#pragma once

#include <memory>

#include "QModules/EventsManager/IEvent.h"
#include "Services/Weapons/Data/WeaponData.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::Crates {

// A collected weapon crate replaced a picked-up weapon; the crate spawner drops that weapon as
// a new crate next to the collector.
struct DroppedWeaponEvent : QModules::EventsManager::IEvent {
    // The weapon that the collected one replaced.
    std::shared_ptr<Services::Weapons::Data::WeaponData> weaponData;
    // The collector's transform.
    engine::TransformRef playerCollector;
};

}  // namespace GRVN::Game::Characters::Crates
