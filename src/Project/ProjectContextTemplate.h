#pragma once

namespace engine {
class TemplateRegistry;
}
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Project {

// The "ProjectContext" template: the project installer with the analytics tracker asset, and
// the popup manager with its canvas, background and popup parent. Its object survives every
// scene change. Also registers the popup templates the manager loads by asset reference.
class ProjectContextTemplate {
public:
    static constexpr const char* POPUP_MANAGER = "PopupManager";

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog);
};

}  // namespace GRVN::Project
