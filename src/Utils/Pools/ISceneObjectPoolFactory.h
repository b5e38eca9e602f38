#pragma once

#include "Utils/Pools/IAPoolFactory.h"

namespace GRVN::Utils::Pools {

// The game scene's pool registry, as the game's components receive it.
class ISceneObjectPoolFactory : public virtual IAPoolFactory {};

}  // namespace GRVN::Utils::Pools
