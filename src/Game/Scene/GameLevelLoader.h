#pragma once

#include <string>

#include "engine/di/Installer.h"

namespace engine {
class Scene;
}

namespace GRVN::Game::Scene {

// The first installer of a game scene: it reads the scene's level file, builds the level at the
// scene's root and gives the navigation system the level's mesh, all before the scene's
// hierarchy is injected, so the GameInstaller after it finds the GameLevel in the scene. It
// binds nothing. A level that cannot be read is logged by the reader and the scene opens without
// a level; one without a navigation mesh is logged and built all the same.
class GameLevelLoader : public engine::di::Installer {
public:
    // `scene` is the scene whose context runs the loader; it outlives the loader.
    GameLevelLoader(engine::Scene& scene, std::string levelName);

    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Scene& m_scene;
    std::string m_levelName;
};

}  // namespace GRVN::Game::Scene
