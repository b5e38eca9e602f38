#pragma once

namespace engine {
class TemplateRegistry;
}
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::Characters::Health {

// The heal effect's template "Characters/HealVFX", loaded by the asset reference ASSET: a
// hidden root with the HealVFX and its sound, and two particle systems (a burst and a glow)
// that play only when the effect plays.
class HealVFXTemplate {
public:
    static constexpr const char* NAME = "Characters/HealVFX";
    static constexpr const char* ASSET = "Characters/HealVFX";
    static constexpr float DURATION = 1.5f;

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog);
};

}  // namespace GRVN::Game::Characters::Health
