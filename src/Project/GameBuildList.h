#pragma once

namespace engine {
class Application;
}
namespace engine::assets {
class AssetCatalog;
class Resources;
}  // namespace engine::assets

namespace GRVN::Project {

// Registers the game's scenes in build-list order (the first, "Init", opens first), its
// object templates, and the assets the game loads by reference.
class GameBuildList {
public:
    static void Register(engine::Application& application, engine::assets::AssetCatalog& catalog,
                         const engine::assets::Resources& resources);
};

}  // namespace GRVN::Project
