/*
 * Turns a level name into a level in the scene: the file is read first, then the navigation mesh
 * is loaded from it, then the physics world and the render system are resolved from the container
 * to build the level itself.
 */
#include "Game/Scene/GameLevelLoader.h"

#include <optional>
#include <utility>

#include "Game/Level/LevelBuilder.h"
#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Navigation/LevelNavMeshLoader.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"

namespace GRVN::Game::Scene {

GameLevelLoader::GameLevelLoader(engine::Scene& scene, std::string levelName)
    : m_scene(scene), m_levelName(std::move(levelName)) {}

void GameLevelLoader::InstallBindings(engine::di::Container& container) {
    const std::optional<Level::Data::LevelFile> level = Level::LevelFileReader().Read(m_levelName);
    if (!level) {
        return;
    }
    // Navigation is optional here: when the container yields no NavigationSystem the mesh is
    // skipped, and the level is still built.
    if (auto navigation = container.TryResolve<engine::navigation::NavigationSystem>()) {
        Level::Navigation::LevelNavMeshLoader(std::move(navigation)).Load(m_levelName, *level);
    }
    Level::LevelBuilder(container.Resolve<engine::physics::PhysicsWorld>(),
                        container.Resolve<engine::render::RenderSystem>())
        .Build(*level, m_scene);
}

}  // namespace GRVN::Game::Scene
