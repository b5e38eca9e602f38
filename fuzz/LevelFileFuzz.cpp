// Any text given as a level file is read or refused with a message, never a crash; what is
// read is built into a scene, where every walking path the level lists has waypoints and every
// waypoint answers a next one in both directions, with and without its links.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "Game/Level/GameLevel.h"
#include "Game/Level/LevelBuilder.h"
#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"

namespace {

using GRVN::Game::Level::GameLevel;
using GRVN::Game::Level::Paths::WalkableArea;
using GRVN::Game::Level::Paths::WalkingWaypoint;

struct FuzzWorld {
    engine::Application* application;
    std::shared_ptr<engine::physics::PhysicsWorld> physics;
    std::shared_ptr<engine::render::RenderSystem> render;
};

FuzzWorld& World() {
    static FuzzWorld world = [] {
        engine::Log::SetConsoleEnabled(false);
        auto* app = new engine::Application(std::make_unique<engine::SimulatedClock>());
        app->Scenes().RegisterScene("Fuzz", [](engine::Scene&) {});
        app->Start();
        app->RunFrame();
        return FuzzWorld{app, std::make_shared<engine::physics::PhysicsWorld>(*app),
                         std::make_shared<engine::render::RenderSystem>(*app)};
    }();
    return world;
}

void CheckPaths(const std::vector<engine::Ref<WalkableArea>>& areas) {
    for (const engine::Ref<WalkableArea>& area : areas) {
        if (!area || area->WalkingWayPoints().empty()) {
            std::abort();
        }
        for (const engine::Ref<WalkingWaypoint>& waypoint : area->WalkingWayPoints()) {
            for (const int32_t direction : {+1, -1}) {
                if (!waypoint->ChooseNext(direction, 1.0f) || !waypoint->ChooseNext(direction, -1.0f)) {
                    std::abort();
                }
            }
        }
        if (!area->GetRandomPositionAndWalkingPoint(false).waypoint) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = World();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<GRVN::Game::Level::Data::LevelFile> level =
        GRVN::Game::Level::LevelFileReader::Parse(text, "Fuzz");
    if (!level) {
        return 0;
    }
    engine::Scene& scene = *world.application->Scenes().ActiveScene();
    engine::Ref<engine::GameObject> root =
        GRVN::Game::Level::LevelBuilder(world.physics, world.render).Build(*level, scene);
    const engine::Ref<GameLevel> gameLevel = root->GetComponent<GameLevel>();
    if (!gameLevel) {
        std::abort();
    }
    CheckPaths(gameLevel->WalkableAreas());
    CheckPaths(gameLevel->BriefcaseCarrierWalkableAreas());
    world.physics->Step();
    world.application->Scenes().Destroy(*root);
    // Destroyed objects are released at the end of a frame.
    world.application->RunFrame();
    return 0;
}
