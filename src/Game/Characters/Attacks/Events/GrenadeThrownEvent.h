#pragma once

#include <utility>

#include "Game/Characters/Attacks/Projectiles/IRangedProjectile.h"
#include "QModules/EventsManager/IEvent.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::Attacks::Events {

// Sent once per grenade that leaves a hand. The handle reads empty once the grenade's object is
// gone; listeners that keep it check Alive() as well, since a pooled grenade outlives its flight.
struct GrenadeThrownEvent : QModules::EventsManager::IEvent {
    GrenadeThrownEvent() = default;
    explicit GrenadeThrownEvent(engine::Ref<Projectiles::IRangedProjectile> rangedProjectileValue)
        : rangedProjectile(std::move(rangedProjectileValue)) {}

    engine::Ref<Projectiles::IRangedProjectile> rangedProjectile;
};

}  // namespace GRVN::Game::Characters::Attacks::Events
