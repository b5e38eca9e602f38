#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Game/Level/GameLevel.h"
#include "Game/Level/LevelBuilder.h"
#include "Game/Level/LevelFileReader.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"

namespace GRVN::Tests {

// A headless world of one physics step per frame with the physics and render systems a level
// is built with.
class LevelTestWorld {
public:
    LevelTestWorld()
        : world(engine::physics::PhysicsWorld::FIXED_DELTA),
          physics(std::make_shared<engine::physics::PhysicsWorld>(world.App())),
          render(std::make_shared<engine::render::RenderSystem>(world.App())) {
        // The first frame has no time to step; from here on each frame runs one step.
        world.StepFrames(1);
    }

    Game::Level::LevelBuilder Builder() const { return Game::Level::LevelBuilder(physics, render); }

    // Builds a level from its file's text; throws when the text is refused.
    engine::Ref<Game::Level::GameLevel> Build(std::string_view text) {
        const std::optional<Game::Level::Data::LevelFile> level = Game::Level::LevelFileReader::Parse(text, "Test");
        if (!level) {
            throw std::runtime_error("the test level was refused");
        }
        return Builder().Build(*level, world.ActiveScene())->GetComponent<Game::Level::GameLevel>();
    }

    engine::testing::World world;
    std::shared_ptr<engine::physics::PhysicsWorld> physics;
    std::shared_ptr<engine::render::RenderSystem> render;
};

}  // namespace GRVN::Tests
