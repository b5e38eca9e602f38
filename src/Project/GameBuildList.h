#pragma once

namespace engine {
class Application;
}

namespace GRVN::Project {

// Registers the game's scenes in build-list order; the first, "Init", opens first.
class GameBuildList {
public:
    static void Register(engine::Application& application);
};

}  // namespace GRVN::Project
