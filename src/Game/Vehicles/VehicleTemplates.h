#pragma once

#include <array>
#include <string_view>

namespace engine {
class TemplateRegistry;
}
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::Vehicles {

// The traffic's vehicles as content: one template per model, "Vehicles/<Model>", each loaded
// by the asset reference of the same id, and the game scene's vehicles table, an
// AssetReferenceTable asset from each model id (the levels' vehiclesAvailable) to its
// template. A vehicle is a box on the vehicle layer moved as a kinematic body, with its body,
// cabin and four wheels drawn as meshes, a VehicleOnPredefinedPath and a
// VehicleDamageCharacters that hurts what it meets of the characters' movers and bullet bodies.
class VehicleTemplates {
public:
    static constexpr std::string_view VEHICLES_TABLE_ID = "GameScene/VehiclesTable";
    static constexpr std::string_view TEMPLATE_PREFIX = "Vehicles/";
    static constexpr std::array<std::string_view, 3> MODEL_IDS = {"sedan", "taxi", "van"};

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog);
};

}  // namespace GRVN::Game::Vehicles
