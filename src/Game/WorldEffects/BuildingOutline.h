#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::physics {
class PhysicsWorld;
}
namespace engine::render {
class Material;
class RenderSystem;
}  // namespace engine::render

namespace GRVN::Game::WorldEffects {

class BuildingOcclusionHandler;

// What a level's building gets so that it is outlined while it hides the local player: an
// OutlineBuilding with the game's two outline materials and a BuildingOcclusionHandler that
// checks the building layer. The window draws the fill material as the building's silhouette
// pushed out by "_OutlineWidth" in "_OutlineColor", depth-tested by "_ZTest"; the mask material
// marks the building itself so that the silhouette shows only around it.
class BuildingOutline {
public:
    static constexpr const char* MASK_MATERIAL_NAME = "OutlineMask";
    static constexpr const char* FILL_MATERIAL_NAME = "OutlineFill";

    static std::shared_ptr<const engine::render::Material> MaskMaterialAsset();
    static std::shared_ptr<const engine::render::Material> FillMaterialAsset();

    // The handler takes its systems now (the render system gives it the main camera); the
    // outline may wake at once.
    static engine::Ref<BuildingOcclusionHandler> AddTo(engine::GameObject& building,
                                                       std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld,
                                                       std::shared_ptr<engine::render::RenderSystem> renderSystem);
};

}  // namespace GRVN::Game::WorldEffects
