/*
 * Equips a building with an outline and the handler that turns it on and off. The two asset
 * functions build the mask and fill materials, which AddTo passes to OutlineBuilding, and the
 * handler is then given its layer mask and systems. OutlineBuilding copies the assets, so later
 * changes of mode, colour or width do not reach them.
 */
#include "Game/WorldEffects/BuildingOutline.h"

#include <glm/glm.hpp>
#include <utility>

#include "Auto-generated/Layers.h"
#include "Game/WorldEffects/BuildingOcclusionHandler.h"
#include "Game/WorldEffects/OutlineBuilding.h"
#include "Game/WorldEffects/OutlineMeshRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CompareFunction.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace GRVN::Game::WorldEffects {

namespace {

// Material properties are floats, so the comparison is stored as its enum number.
constexpr float ALWAYS = static_cast<float>(static_cast<int32_t>(engine::render::CompareFunction::Always));

}  // namespace

std::shared_ptr<const engine::render::Material> BuildingOutline::MaskMaterialAsset() {
    auto material = std::make_shared<engine::render::Material>(MASK_MATERIAL_NAME, glm::vec4(0.0f));
    material->SetFloat(OutlineBuilding::Z_TEST_ID, ALWAYS);
    return material;
}

// These values equal what OutlineBuilding writes for its defaults (OutlineAll, white, width 2), so
// a fresh copy is already right before its first Update.
std::shared_ptr<const engine::render::Material> BuildingOutline::FillMaterialAsset() {
    auto material = std::make_shared<engine::render::Material>(FILL_MATERIAL_NAME, glm::vec4(1.0f));
    material->SetFloat(OutlineBuilding::Z_TEST_ID, ALWAYS);
    material->SetFloat(OutlineBuilding::OUTLINE_WIDTH_ID, OutlineBuilding::DEFAULT_OUTLINE_WIDTH);
    material->SetVector(OutlineBuilding::OUTLINE_COLOR_ID, glm::vec4(1.0f));
    return material;
}

engine::Ref<BuildingOcclusionHandler> BuildingOutline::AddTo(
    engine::GameObject& building, std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld,
    std::shared_ptr<engine::render::RenderSystem> renderSystem) {
    // The assets go in through the constructor because the component may wake inside AddComponent,
    // too early for the setters.
    building.AddComponent<OutlineBuilding>(MaskMaterialAsset(), FillMaterialAsset());
    auto handler = building.AddComponent<BuildingOcclusionHandler>();
    handler->SetOcclusionCheckMask(1u << k::Layers::BUILDING);
    handler->Construct(std::move(physicsWorld), std::move(renderSystem));
    return handler;
}

}  // namespace GRVN::Game::WorldEffects
