#pragma once

#include <string>
#include <string_view>

namespace engine {
class TemplateRegistry;
}
namespace engine::assets {
class AssetCatalog;
class Resources;
}  // namespace engine::assets

namespace GRVN::Game::Crates {

// The crate templates as content. The packaged resource LOOKS_RESOURCE lists the crate models
// (the configuration's crateMedkitModel and the weapons' CrateModel ids) with their kind, the
// colour of their box and its size; each becomes the template TEMPLATE_PREFIX + model id, loaded
// by the asset reference of that same id: a MedkitCrate or a WeaponCrate with a visual layer
// "Visual" holding the box (a renderer in the model's colour, bobbing while it is seen) and, for
// a weapon crate, a label above it that names the weapon and faces the camera. TABLE_ID is the
// game scene's crates table, an AssetReferenceTable asset from each model id to its template.
// A resource that is missing or does not read is logged and registers no crate.
class CrateTemplates {
public:
    static constexpr std::string_view LOOKS_RESOURCE = "Crates/CrateLooks";
    static constexpr std::string_view TABLE_ID = "GameScene/CratesTable";
    static constexpr std::string_view TEMPLATE_PREFIX = "Crates/";
    static constexpr const char* VISUAL_LAYER = "Visual";
    // How far the box bobs up while it is seen, and how long one way takes.
    static constexpr float BOB_HEIGHT = 0.15f;
    static constexpr float BOB_SECONDS = 0.8f;
    static constexpr float LABEL_GAP = 0.4f;

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                         const engine::assets::Resources& resources);
    static std::string TemplateName(std::string_view crateModel);
};

}  // namespace GRVN::Game::Crates
