#pragma once

#include <tuple>

#include "Utils/Pools/APoolFactory.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "Utils/Pools/SceneObjectPool.h"

namespace GRVN::Utils::Pools {

// The game scene's pool registry; it lives as long as the game scene's container.
class SceneObjectPoolFactory final : public APoolFactory<SceneObjectPool>, public ISceneObjectPoolFactory {
public:
    using Interfaces = std::tuple<ISceneObjectPoolFactory, IAPoolFactory, engine::di::IInitializable,
                                  engine::di::IDisposable, engine::di::ITickable>;
    using APoolFactory::APoolFactory;
};

}  // namespace GRVN::Utils::Pools
