#pragma once

#include "Game/Crates/ICrate.h"
#include "QModules/EventsManager/IEvent.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::Crates {

// A dropped weapon crate is being disposed of because no camera sees it; the crate spawner
// forgets it and announces that its crate list changed.
struct DisposeNotVisibleWeaponCrateEvent : QModules::EventsManager::IEvent {
    engine::Ref<Game::Crates::ICrate> crate;
};

}  // namespace GRVN::Game::Characters::Crates
