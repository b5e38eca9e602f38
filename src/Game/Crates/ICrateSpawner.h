#pragma once

#include <vector>

#include "Game/Crates/ICrate.h"
#include "engine/core/EventSource.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Crates {

// The level's crates. UpdateCratesSpawnedEvent is raised whenever SpawnedCrates changes; it is
// handed out as an EventSource that must not outlive the spawner. Main thread only.
class ICrateSpawner {
public:
    using Callback = engine::Delegate<>;
    using Notification = engine::EventSource<>;

    virtual ~ICrateSpawner() = default;

    // The live crates, in the spawner's order.
    virtual const std::vector<engine::Ref<ICrate>>& SpawnedCrates() const = 0;
    // True once the level's initial crates exist.
    virtual bool InitialCratesSpawned() const = 0;
    virtual Notification UpdateCratesSpawnedEvent() = 0;
};

}  // namespace GRVN::Game::Crates
