#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Characters/Attacks/Projectiles/ProjectileViewSettings.h"
#include "engine/async/Task.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

// Finds projectile looks by id and sets up their pools. Main thread only.
class IProjectilesViewLoader {
public:
    virtual ~IProjectilesViewLoader() = default;

    // The look of the id with its pools set up (the first set-up of a template is kept); null
    // when the id is unknown (logged) or the look does not load.
    virtual engine::Task<std::shared_ptr<ProjectileViewSettings>> Load(std::string projectileViewSettingsId,
                                                                       int32_t defaultPoolSize,
                                                                       int32_t maxPoolSize) = 0;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
