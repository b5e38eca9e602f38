#pragma once

namespace engine {
class Scene;
}

namespace GRVN::Init {

// The contents of the "Init" scene: the scene context that runs InitInstaller.
class InitScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace GRVN::Init
